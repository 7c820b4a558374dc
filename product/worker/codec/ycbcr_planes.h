#pragma once

#include <cstdint>
#include <memory>

namespace tulvio::worker {

// One plane of 8-bit samples, rows one after the other without padding.
class Plane {
public:
    Plane() = default;
    Plane(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint8_t* row(int y) { return bytes_.get() + static_cast<std::size_t>(y) * width_; }
    const std::uint8_t* row(int y) const {
        return bytes_.get() + static_cast<std::size_t>(y) * width_;
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<std::uint8_t[]> bytes_;
};

// A picture as a JPEG stores it: Y at full size, Cb and Cr halved both ways (rounded up).
class YcbcrPlanes {
public:
    YcbcrPlanes(int width, int height);

    int width() const { return planes_[0].width(); }
    int height() const { return planes_[0].height(); }
    Plane& plane(int index) { return planes_[index]; }
    const Plane& plane(int index) const { return planes_[index]; }

    // The picture turned anticlockwise by `quarter_turns` quarter turns. A picture with an odd
    // side cannot be turned by its planes alone: the halved colour would slip by a pixel.
    YcbcrPlanes turned(int quarter_turns) const;

private:
    YcbcrPlanes(Plane y, Plane cb, Plane cr);

    Plane planes_[3];
};

}  // namespace tulvio::worker
