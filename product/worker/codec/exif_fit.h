#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tulvio::worker {

// A JPEG holds Exif in one APP1 segment, so at most 65,527 bytes of TIFF structure. Phones
// sometimes store more (a long maker note, a large preview picture). Rather than dropping all
// of it, the structure is cut at `limit`: every directory entry whose value, directory or
// preview picture lies beyond the cut is taken out of its directory, and everything before the
// cut keeps its place, so every offset that remains stays valid. Returns the tag numbers that
// were taken out (the preview picture counts as its tag 0x0201), in the order they were met;
// a structure that fits, or is not TIFF, is left alone.
std::vector<std::uint16_t> fit_exif(std::vector<std::uint8_t>& tiff, std::size_t limit);

}  // namespace tulvio::worker
