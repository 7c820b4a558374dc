/*
 * Stores a picture as three 8-bit planes, with Y at full size and Cb and Cr halved and rounded up,
 * and turns it anticlockwise by quarter turns. turned() turns each plane on its own through
 * turned_plane. For no turn it copies the rows, and for half a turn it reverses each row and their
 * order. For one or three quarter turns it swaps width and height and fills the new plane square
 * by square.
 */
#include "codec/ycbcr_planes.h"

#include <algorithm>
#include <utility>

namespace tulvio::worker {
namespace {

// Walks the turned plane in small squares so that the columns read from the source stay in
// the cache; a plain row-by-row walk is several times slower on a 12-megapixel picture.
template <typename SourceOf>
void fill_by_squares(Plane& target, SourceOf source_of) {
    constexpr int kSquare = 64;
    for (int top = 0; top < target.height(); top += kSquare) {
        const int bottom = std::min(top + kSquare, target.height());
        for (int left = 0; left < target.width(); left += kSquare) {
            const int right = std::min(left + kSquare, target.width());
            for (int y = top; y < bottom; ++y) {
                std::uint8_t* out = target.row(y);
                for (int x = left; x < right; ++x) out[x] = source_of(x, y);
            }
        }
    }
}

Plane turned_plane(const Plane& source, int quarter_turns) {
    const int w = source.width();
    const int h = source.height();
    if (quarter_turns % 4 == 0) {
        Plane target(w, h);
        for (int y = 0; y < h; ++y) std::copy(source.row(y), source.row(y) + w, target.row(y));
        return target;
    }
    if (quarter_turns % 4 == 2) {
        Plane target(w, h);
        for (int y = 0; y < h; ++y) {
            const std::uint8_t* in = source.row(h - 1 - y);
            std::reverse_copy(in, in + w, target.row(y));
        }
        return target;
    }
    Plane target(h, w);
    if (quarter_turns % 4 == 1) {
        // One quarter turn: target (x, y) takes source row x, column w − 1 − y, so the source's
        // top-right corner lands at the top left.
        fill_by_squares(target, [&](int x, int y) { return source.row(x)[w - 1 - y]; });
    } else {
        // Three quarter turns: target (x, y) takes source row h − 1 − x, column y, so the source's
        // bottom-left corner lands at the top left.
        fill_by_squares(target, [&](int x, int y) { return source.row(h - 1 - x)[y]; });
    }
    return target;
}

}  // namespace

// The size is computed in size_t so that width × height cannot overflow int. The bytes start
// uninitialised, so every caller must fill the plane.
Plane::Plane(int width, int height)
    : width_(width),
      height_(height),
      bytes_(std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(width) *
                                                            static_cast<std::size_t>(height))) {}

// Rounding up keeps the last column and row covered: a width of 5 gives chroma planes 3 wide.
YcbcrPlanes::YcbcrPlanes(int width, int height)
    : planes_{Plane(width, height), Plane((width + 1) / 2, (height + 1) / 2),
              Plane((width + 1) / 2, (height + 1) / 2)} {}

YcbcrPlanes::YcbcrPlanes(Plane y, Plane cb, Plane cr)
    : planes_{std::move(y), std::move(cb), std::move(cr)} {}

YcbcrPlanes YcbcrPlanes::turned(int quarter_turns) const {
    return YcbcrPlanes(turned_plane(planes_[0], quarter_turns),
                       turned_plane(planes_[1], quarter_turns),
                       turned_plane(planes_[2], quarter_turns));
}

}  // namespace tulvio::worker
