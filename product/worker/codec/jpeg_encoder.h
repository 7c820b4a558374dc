#pragma once

#include <cstddef>
#include <memory>
#include <span>

namespace tulvio::worker {

// A baseline JPEG held in TurboJPEG's own buffer.
class JpegBuffer {
public:
    JpegBuffer(unsigned char* data, std::size_t size);
    std::span<const unsigned char> bytes() const { return {data_.get(), size_}; }

private:
    struct Free {
        void operator()(unsigned char* data) const;
    };
    std::unique_ptr<unsigned char, Free> data_;
    std::size_t size_ = 0;
};

// Y, Cb and Cr planes of a 4:2:0 picture, fed to the encoder without any colour conversion.
JpegBuffer encode_ycbcr420(const unsigned char* const planes[3], const int strides[3], int width,
                           int height, int quality);

// Interleaved 8-bit pixels, three or four bytes each (the fourth is ignored).
JpegBuffer encode_rgb(const unsigned char* pixels, int bytes_per_pixel, int stride, int width,
                      int height, int quality);

}  // namespace tulvio::worker
