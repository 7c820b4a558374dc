/*
 * Decodes JPEG files with TurboJPEG into packed 8-bit RGB and lists their header markers, so tests
 * can compare pixels with the expected picture and check the segment layout. mean_around and
 * mean_difference average over many pixels to smooth out coding error.
 */
#include "support/jpeg_pixels.h"

#include "support/scratch_folder.h"

#include <turbojpeg.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace tulvio::worker::test {

Colour8 JpegPixels::mean_around(int x, int y, int r) const {
    long sums[3] = {0, 0, 0};
    long count = 0;
    // The window is clipped at the edges, so the divisor shrinks there: at (0, 0) with r = 2 only
    // 3 x 3 = 9 pixels count.
    for (int v = std::max(0, y - r); v <= std::min(height - 1, y + r); ++v) {
        for (int u = std::max(0, x - r); u <= std::min(width - 1, x + r); ++u) {
            for (int c = 0; c < 3; ++c)
                sums[c] += rgb[(static_cast<std::size_t>(v) * width + u) * 3 + c];
            ++count;
        }
    }
    return {static_cast<int>(sums[0] / count), static_cast<int>(sums[1] / count),
            static_cast<int>(sums[2] / count)};
}

JpegPixels decode_jpeg(const std::filesystem::path& file) {
    const std::string bytes = read_bytes(file);
    tjhandle decoder = tjInitDecompress();
    JpegPixels pixels;
    int subsampling = 0;
    int colourspace = 0;
    auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (tjDecompressHeader3(decoder, data, bytes.size(), &pixels.width, &pixels.height,
                            &subsampling, &colourspace) != 0) {
        tjDestroy(decoder);
        throw std::runtime_error("not a JPEG: " + file.string());
    }
    pixels.rgb.resize(static_cast<std::size_t>(pixels.width) * pixels.height * 3);
    // Pitch 0 means rows packed at width * 3 bytes, which matches the size of rgb; the decoder is
    // destroyed before any throw.
    const int failed = tjDecompress2(decoder, data, bytes.size(), pixels.rgb.data(), pixels.width,
                                     0, pixels.height, TJPF_RGB, TJFLAG_ACCURATEDCT);
    tjDestroy(decoder);
    if (failed) throw std::runtime_error("JPEG does not decode: " + file.string());
    pixels.markers = marker_sequence(bytes);
    return pixels;
}

std::vector<int> marker_sequence(const std::string& jpeg) {
    std::vector<int> markers;
    // Starts past the 2-byte SOI; a segment length counts its own two bytes but not the marker,
    // hence the step of 2 + length. Scanning stops at a byte that is not 0xFF or when too few
    // bytes remain.
    std::size_t at = 2;
    while (at + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg[at]) == 0xFF) {
        const int marker = static_cast<unsigned char>(jpeg[at + 1]);
        markers.push_back(marker);
        if (marker == 0xDA) break;  // entropy-coded data follows
        const std::size_t length =
            (static_cast<std::size_t>(static_cast<unsigned char>(jpeg[at + 2])) << 8) |
            static_cast<unsigned char>(jpeg[at + 3]);
        at += 2 + length;
    }
    return markers;
}

double mean_difference(const JpegPixels& jpeg, const std::function<int(int, int, int)>& expected) {
    double total = 0;
    for (int y = 0; y < jpeg.height; ++y) {
        for (int x = 0; x < jpeg.width; ++x) {
            for (int c = 0; c < 3; ++c) {
                total += std::abs(jpeg.rgb[(static_cast<std::size_t>(y) * jpeg.width + x) * 3 + c] -
                                  expected(x, y, c));
            }
        }
    }
    // Dividing by the number of samples gives the average error per channel value.
    return total / (3.0 * jpeg.width * jpeg.height);
}

}  // namespace tulvio::worker::test
