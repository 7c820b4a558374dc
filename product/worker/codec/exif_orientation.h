#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tulvio::worker {

// The TIFF structure inside a HEIF Exif item (which starts with a four-byte offset to it), or
// nothing when the item is malformed.
std::vector<std::uint8_t> tiff_from_heif_exif(std::span<const std::uint8_t> item);

// The pixels leave the decoder already turned the way the camera was held. An Orientation tag
// left at its old value would make viewers turn them a second time, so it is set to 1 (upright).
// Returns false when the TIFF structure has no Orientation tag in its first directory.
bool set_orientation_upright(std::span<std::uint8_t> tiff);

}  // namespace tulvio::worker
