/*
 * Builds HEIF test inputs: write_phone_style_heif has libheif code one picture as a single HEVC
 * image, with the orientation passed through encoding options and an optional ICC profile and Exif
 * item, while exif_tiff builds the little-endian TIFF block such Exif items carry. Each libheif
 * object is released by hand both after success and on the rethrowing error path.
 */
#include "support/heif_fixture_builder.h"

#include <libheif/heif.h>

#include <stdexcept>

namespace tulvio::worker::test {
namespace {

void check(const heif_error& error, const char* what) {
    if (error.code != heif_error_Ok) {
        throw std::runtime_error(std::string(what) + ": " + error.message);
    }
}

void put_le(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

// One 12-byte IFD entry: tag, TIFF type, count, then the value or an offset to it.
void put_entry(std::string& out, std::uint16_t tag, std::uint16_t type, std::uint32_t count,
               std::uint32_t value) {
    put_le(out, tag, 2);
    put_le(out, type, 2);
    put_le(out, count, 4);
    put_le(out, value, 4);
}

}  // namespace

std::string exif_tiff(int orientation, const std::string& date_time_original,
                      std::size_t maker_note_bytes) {
    // Offsets are fixed in advance: IFD0 at 8 with two entries puts the Exif IFD at 8 + 2 + 24 + 4
    // = 38. With one Exif entry the date sits at 38 + 2 + 12 + 4 = 56; with two it sits at 68, and
    // a 19-character date takes 20 bytes, so the maker note starts at 88.
    const std::uint32_t exif_entries = maker_note_bytes > 0 ? 2 : 1;
    constexpr std::uint32_t kIfd0 = 8;
    constexpr std::uint32_t kExifIfd = kIfd0 + 2 + 2 * 12 + 4;
    const std::uint32_t date = kExifIfd + 2 + exif_entries * 12 + 4;
    const std::uint32_t maker_note =
        date + static_cast<std::uint32_t>(date_time_original.size() + 1);
    std::string tiff = "II";
    put_le(tiff, 42, 2);
    put_le(tiff, kIfd0, 4);
    // IFD0 holds Orientation as a SHORT and the Exif IFD pointer as a LONG; the four zero bytes
    // after them end the IFD chain.
    put_le(tiff, 2, 2);
    put_entry(tiff, 0x0112, 3, 1, static_cast<std::uint32_t>(orientation));
    put_entry(tiff, 0x8769, 4, 1, kExifIfd);
    put_le(tiff, 0, 4);
    put_le(tiff, exif_entries, 2);
    put_entry(tiff, 0x9003, 2, static_cast<std::uint32_t>(date_time_original.size() + 1), date);
    if (maker_note_bytes > 0) {
        put_entry(tiff, 0x927C, 7, static_cast<std::uint32_t>(maker_note_bytes), maker_note);
    }
    put_le(tiff, 0, 4);
    tiff += date_time_original;
    tiff.push_back('\0');
    // The filler varies with position so the maker note is not a run of one value.
    for (std::size_t i = 0; i < maker_note_bytes; ++i) tiff.push_back(static_cast<char>(i * 13));
    return tiff;
}

void write_phone_style_heif(const std::filesystem::path& file, const Picture& stored,
                            const PhoneStyleHeif& options) {
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    heif_image* image = nullptr;
    heif_image_handle* handle = nullptr;
    heif_encoding_options* encoding = heif_encoding_options_alloc();
    try {
        check(heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder),
              "no HEVC encoder");
        check(heif_encoder_set_lossy_quality(encoder, 90), "quality");
        check(heif_image_create(stored.width, stored.height, heif_colorspace_RGB,
                                heif_chroma_interleaved_RGB, &image),
              "image");
        check(heif_image_add_plane(image, heif_channel_interleaved, stored.width, stored.height, 8),
              "plane");
        int stride = 0;
        std::uint8_t* pixels = heif_image_get_plane(image, heif_channel_interleaved, &stride);
        for (int y = 0; y < stored.height; ++y) {
            for (int x = 0; x < stored.width; ++x) {
                for (int c = 0; c < 3; ++c) {
                    pixels[y * stride + 3 * x + c] =
                        static_cast<std::uint8_t>(stored.value8(x, y, c));
                }
            }
        }
        if (!options.icc_profile.empty()) {
            check(heif_image_set_raw_color_profile(image, "prof", options.icc_profile.data(),
                                                   options.icc_profile.size()),
                  "profile");
        }
        // heif_orientation follows Exif numbering, so the value passes straight through.
        encoding->image_orientation = static_cast<heif_orientation>(options.orientation);
        check(heif_context_encode_image(context, image, encoder, encoding, &handle), "encode");
        // The Exif item needs the handle of the coded image, so it is added only after encoding.
        if (!options.exif_tiff.empty()) {
            check(heif_context_add_exif_metadata(context, handle, options.exif_tiff.data(),
                                                 static_cast<int>(options.exif_tiff.size())),
                  "exif");
        }
        check(heif_context_write_to_file(context, file.c_str()), "write");
    } catch (...) {
        heif_encoding_options_free(encoding);
        if (handle) heif_image_handle_release(handle);
        if (image) heif_image_release(image);
        if (encoder) heif_encoder_release(encoder);
        heif_context_free(context);
        throw;
    }
    heif_encoding_options_free(encoding);
    heif_image_handle_release(handle);
    heif_image_release(image);
    heif_encoder_release(encoder);
    heif_context_free(context);
}

}  // namespace tulvio::worker::test
