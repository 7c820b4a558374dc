/*
 * Wraps TurboJPEG compression for two kinds of input, ready-made Y, Cb and Cr planes and
 * interleaved RGB pixels, and both produce 4:2:0 output. Each call starts its own compressor,
 * which CompressorFree destroys on every exit path. The output stays in TurboJPEG's buffer, and
 * JpegBuffer frees it with tjFree. A failed call frees any partial buffer and throws a
 * ConversionError that carries TurboJPEG's message.
 */
#include "codec/jpeg_encoder.h"

#include "conversion_error.h"

#include <turbojpeg.h>

#include <string>

namespace tulvio::worker {
namespace {

struct CompressorFree {
    void operator()(void* handle) const { tjDestroy(handle); }
};
using Compressor = std::unique_ptr<void, CompressorFree>;

Compressor make_compressor() {
    Compressor compressor(tjInitCompress());
    if (!compressor) throw ConversionError("the JPEG encoder could not be started");
    return compressor;
}

[[noreturn]] void fail(void* compressor) {
    throw ConversionError(std::string("the JPEG encoder failed: ") + tjGetErrorStr2(compressor));
}

}  // namespace

JpegBuffer::JpegBuffer(unsigned char* data, std::size_t size) : data_(data), size_(size) {}

void JpegBuffer::Free::operator()(unsigned char* data) const { tjFree(data); }

JpegBuffer encode_ycbcr420(const unsigned char* const planes[3], const int strides[3], int width,
                           int height, int quality) {
    const Compressor compressor = make_compressor();
    unsigned char* data = nullptr;
    unsigned long size = 0;
    // Copied into a local array because the TurboJPEG call takes the plane pointers as a non-const
    // array.
    const unsigned char* plane_list[3] = {planes[0], planes[1], planes[2]};
    if (tjCompressFromYUVPlanes(compressor.get(), plane_list, width, strides, height, TJSAMP_420,
                                &data, &size, quality, 0) != 0) {
        // Frees whatever output buffer TurboJPEG allocated before it failed, since the throw below
        // leaves nothing else to own it.
        tjFree(data);
        fail(compressor.get());
    }
    return JpegBuffer(data, size);
}

JpegBuffer encode_rgb(const unsigned char* pixels, int bytes_per_pixel, int stride, int width,
                      int height, int quality) {
    const Compressor compressor = make_compressor();
    unsigned char* data = nullptr;
    unsigned long size = 0;
    // Four bytes per pixel are read as RGBX so the fourth byte is skipped; any other value is read
    // as three-byte RGB.
    const int format = bytes_per_pixel == 4 ? TJPF_RGBX : TJPF_RGB;
    if (tjCompress2(compressor.get(), pixels, width, stride, height, format, &data, &size,
                    TJSAMP_420, quality, 0) != 0) {
        tjFree(data);
        fail(compressor.get());
    }
    return JpegBuffer(data, size);
}

}  // namespace tulvio::worker
