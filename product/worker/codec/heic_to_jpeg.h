#pragma once

#include "codec/heif_picture.h"
#include "codec/jpeg_encoder.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace tulvio::worker {

struct CodecSettings {
    DecodeLimits limits;
    PixelRoute route = PixelRoute::planes_when_possible;
    // Threads that decode the tiles of a grid photo; 0: the calling thread does.
    int tile_threads = 0;
};

// A finished JPEG kept as the encoder's output plus the metadata segments, so that joining them
// costs no copy: they are written out as three consecutive parts.
class JpegFile {
public:
    JpegFile(JpegBuffer body, std::vector<std::uint8_t> segments);
    std::array<std::span<const std::uint8_t>, 3> parts() const;

private:
    JpegBuffer body_;
    std::vector<std::uint8_t> segments_;
    std::size_t split_ = 0;
};

// Decodes the primary picture of a HEIF file and encodes it as a baseline JPEG at `quality`
// (10..100), with the photo's Exif (orientation reset to upright, cut to what a JPEG can hold),
// XMP and colour profile.
JpegFile heic_to_jpeg(std::span<const std::uint8_t> heif, int quality,
                      const CodecSettings& settings);

}  // namespace tulvio::worker
