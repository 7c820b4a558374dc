#pragma once

#include "codec/ycbcr_planes.h"

#include <libheif/heif.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace tulvio::worker {

// Refused before any pixel memory is allocated, so a small file that claims a huge picture
// (a decompression bomb) costs nothing.
struct DecodeLimits {
    std::uint64_t max_pixels = 0;
    int max_side = 0;
};

enum class PixelRoute {
    // Hand 8-bit 4:2:0 BT.601 full-range HEVC pictures to the JPEG encoder as they come out of
    // the decoder: JPEG stores exactly that, so a round trip through RGB only costs time and
    // memory.
    planes_when_possible,
    // Always go through interleaved RGB; kept so the benefit of the planes can be measured.
    rgb_only,
};

// The primary picture of a HEIF file, decoded with its rotation, mirroring and crop applied,
// together with the metadata that belongs in the JPEG.
class HeifPicture {
public:
    enum class Layout { ycbcr420, rgb, rgba, rgba_premultiplied };

    // `tile_threads`: 0 decodes in the calling thread; more shares the picture, or the tiles of
    // a grid, among that many threads.
    static HeifPicture decode(std::span<const std::uint8_t> file, const DecodeLimits& limits,
                              PixelRoute route, int tile_threads);

    int width() const { return width_; }
    int height() const { return height_; }
    Layout layout() const { return layout_; }

    // Y, Cb and Cr for ycbcr420; index 0 only, interleaved, for the RGB layouts.
    const unsigned char* plane(int index, int* stride) const;
    unsigned char* interleaved_pixels(int* stride);

    // The HEIF Exif item as stored: a four-byte offset, then the TIFF structure.
    const std::vector<std::uint8_t>& exif() const { return exif_; }
    // The stored ICC profile, or one made from the colour parameters when only those are given.
    const std::vector<std::uint8_t>& icc_profile() const { return icc_; }
    // The XMP packet, when the file carries one.
    const std::vector<std::uint8_t>& xmp() const { return xmp_; }

private:
    struct ImageRelease {
        void operator()(heif_image* image) const { heif_image_release(image); }
    };

    std::unique_ptr<heif_image, ImageRelease> image_;  // the RGB layouts
    std::optional<YcbcrPlanes> planes_;                // ycbcr420
    int width_ = 0;
    int height_ = 0;
    Layout layout_ = Layout::rgb;
    std::vector<std::uint8_t> exif_;
    std::vector<std::uint8_t> icc_;
    std::vector<std::uint8_t> xmp_;
};

}  // namespace tulvio::worker
