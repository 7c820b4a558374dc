#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tulvio::worker {

// The most TIFF structure one APP1 "Exif" segment can hold.
inline constexpr std::size_t kMaxExifTiff = 65535 - 2 - 6;

// APP1 "Exif", APP1 XMP and APP2 "ICC_PROFILE" marker segments, ready to be placed after the
// JPEG's JFIF header. The profile is split into as many numbered APP2 segments as the ICC rules
// for JPEG need (at most 65,519 bytes each). Metadata that cannot be stored in a JPEG this way
// (Exif beyond kMaxExifTiff, which fit_exif() makes fit first; XMP beyond one segment, which
// would need the extended XMP scheme; a profile beyond 255 segments) is left out rather than
// written damaged.
std::vector<std::uint8_t> metadata_segments(std::span<const std::uint8_t> exif_tiff,
                                            std::span<const std::uint8_t> xmp,
                                            std::span<const std::uint8_t> icc_profile);

// Where the metadata segments go: after SOI and, when present, the JFIF APP0 segment.
std::size_t metadata_position(std::span<const unsigned char> jpeg);

}  // namespace tulvio::worker
