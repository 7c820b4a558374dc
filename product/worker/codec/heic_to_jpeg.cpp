/*
 * Decodes a HEIF picture, prepares its Exif and encodes the pixels to JPEG, keeping the metadata
 * segments apart from the encoded body. JpegFile records where in the body the segments belong, so
 * they can be written between its two halves.
 */
#include "codec/heic_to_jpeg.h"

#include "codec/exif_fit.h"
#include "codec/exif_orientation.h"
#include "codec/jpeg_metadata.h"
#include "codec/white_background.h"

#include <utility>

namespace tulvio::worker {
namespace {

JpegBuffer encode(HeifPicture& picture, int quality) {
    using Layout = HeifPicture::Layout;
    // 4:2:0 YCbCr planes go to the encoder as they are; every other layout is read as interleaved
    // pixels.
    if (picture.layout() == Layout::ycbcr420) {
        const unsigned char* planes[3];
        int strides[3];
        for (int i = 0; i < 3; ++i) planes[i] = picture.plane(i, &strides[i]);
        return encode_ycbcr420(planes, strides, picture.width(), picture.height(), quality);
    }
    int stride = 0;
    unsigned char* pixels = picture.interleaved_pixels(&stride);
    if (picture.layout() == Layout::rgb) {
        return encode_rgb(pixels, 3, stride, picture.width(), picture.height(), quality);
    }
    // Pixels with alpha are flattened in place onto white and then encoded at four bytes per
    // pixel; the call is told whether the alpha is premultiplied.
    flatten_onto_white(pixels, picture.width(), picture.height(), stride,
                       picture.layout() == Layout::rgba_premultiplied);
    return encode_rgb(pixels, 4, stride, picture.width(), picture.height(), quality);
}

}  // namespace

JpegFile::JpegFile(JpegBuffer body, std::vector<std::uint8_t> segments)
    : body_(std::move(body)), segments_(std::move(segments)) {
    split_ = metadata_position(body_.bytes());
}

std::array<std::span<const std::uint8_t>, 3> JpegFile::parts() const {
    const auto body = body_.bytes();
    return {body.first(split_), std::span<const std::uint8_t>(segments_), body.subspan(split_)};
}

JpegFile heic_to_jpeg(std::span<const std::uint8_t> heif, int quality,
                      const CodecSettings& settings) {
    HeifPicture picture =
        HeifPicture::decode(heif, settings.limits, settings.route, settings.tile_threads);
    std::vector<std::uint8_t> tiff = tiff_from_heif_exif(picture.exif());
    // Neither result is checked: a structure without an Orientation tag, or one that already fits,
    // is simply left as it is.
    set_orientation_upright(tiff);
    fit_exif(tiff, kMaxExifTiff);
    JpegBuffer body = encode(picture, quality);
    return JpegFile(std::move(body), metadata_segments(tiff, picture.xmp(), picture.icc_profile()));
}

}  // namespace tulvio::worker
