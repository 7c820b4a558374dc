/*
 * Blends each pixel of an RGBA image over white in place, row by row at the given stride. A plain
 * colour becomes (colour·alpha + 255·(255 − alpha)) / 255, rounded. A premultiplied colour becomes
 * colour + 255 − alpha. Fully opaque pixels are left untouched.
 */
#include "codec/white_background.h"

namespace tulvio::worker {

void flatten_onto_white(unsigned char* rgba, int width, int height, int stride,
                        bool premultiplied) {
    for (int y = 0; y < height; ++y) {
        unsigned char* pixel = rgba + static_cast<long>(y) * stride;
        for (int x = 0; x < width; ++x, pixel += 4) {
            const unsigned alpha = pixel[3];
            if (alpha == 255) continue;
            const unsigned white = 255 - alpha;
            for (int c = 0; c < 3; ++c) {
                // Rounded division by 255; a premultiplied colour already carries its alpha.
                const unsigned colour = premultiplied ? pixel[c] * 255u : pixel[c] * alpha;
                // Example: a plain colour 0 with alpha 128 gives (0 + 127·255 + 127) / 255 = 127.
                const unsigned mixed = (colour + white * 255u + 127u) / 255u;
                // A premultiplied colour larger than its alpha would otherwise pass 255, for
                // example 200 with alpha 100 gives 355.
                pixel[c] = static_cast<unsigned char>(mixed > 255u ? 255u : mixed);
            }
        }
    }
}

}  // namespace tulvio::worker
