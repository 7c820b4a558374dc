/*
 * Decodes the primary picture of a HEIF file held in memory, either into three YCbCr planes or
 * into an interleaved 8-bit RGB or RGBA image, together with its Exif, ICC and XMP data.
 * HeifPicture::decode works in a fixed order: it checks the file's first bytes, sets limits on a
 * libheif context, takes the primary handle and checks its size before any pixels are decoded,
 * then reads metadata and finally pixels. For pixels it first tries find_hevc_layout() and
 * decode_hevc_planes(), which bypass libheif, and falls back to libheif's RGB decoding when either
 * gives nothing. Every libheif error goes through check(), so its text names the coded item type.
 */
#include "codec/heif_picture.h"

#include "codec/heif_boxes.h"
#include "codec/heif_error_text.h"
#include "codec/hevc_decoder.h"
#include "codec/hevc_layout.h"
#include "codec/nclx_profile.h"
#include "conversion_error.h"

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

namespace tulvio::worker {
namespace {

// Deleters for std::unique_ptr, so each libheif object is freed on every path out of decode(),
// including the throws.
struct ContextFree {
    void operator()(heif_context* context) const { heif_context_free(context); }
};
struct HandleRelease {
    void operator()(heif_image_handle* handle) const { heif_image_handle_release(handle); }
};
struct OptionsFree {
    void operator()(heif_decoding_options* options) const { heif_decoding_options_free(options); }
};
struct NclxFree {
    void operator()(heif_color_profile_nclx* nclx) const { heif_nclx_color_profile_free(nclx); }
};

using Context = std::unique_ptr<heif_context, ContextFree>;
using Handle = std::unique_ptr<heif_image_handle, HandleRelease>;

// The file is searched for its coded item type only when an error is thrown, so calls that succeed
// cost nothing extra.
void check(const heif_error& error, std::span<const std::uint8_t> file) {
    if (error.code != heif_error_Ok) {
        throw ConversionError(heif_error_text(error, coded_item_type(file)));
    }
}

// A file shorter than the magic never matches, so a two-byte file just gets the plain "not a HEIF
// picture".
bool starts_with(std::span<const std::uint8_t> file, std::initializer_list<std::uint8_t> magic) {
    return file.size() >= magic.size() && std::equal(magic.begin(), magic.end(), file.begin());
}

// People rename files; saying what the file really is saves them a puzzle.
std::string not_heif_text(std::span<const std::uint8_t> file) {
    if (starts_with(file, {0xFF, 0xD8, 0xFF})) return "not a HEIF picture: the file is a JPEG";
    if (starts_with(file, {0x89, 'P', 'N', 'G'})) return "not a HEIF picture: the file is a PNG";
    return "not a HEIF picture";
}

// These checks run before a libheif context exists, so an empty or foreign file is refused without
// one.
void check_is_heif(std::span<const std::uint8_t> file) {
    if (file.empty()) throw ConversionError("the file is empty");
    if (is_image_sequence_only(file))
        throw ConversionError("an image sequence, not a still picture");
    // heif_check_filetype takes an int length, so a file larger than INT_MAX bytes is probed by
    // its first INT_MAX bytes.
    const int probe = static_cast<int>(std::min<std::size_t>(file.size(), INT_MAX));
    if (heif_check_filetype(file.data(), probe) == heif_filetype_no) {
        throw ConversionError(not_heif_text(file));
    }
}

// Takes the larger of the displayed size and the ispe (coded) size, so a crop cannot hide a huge
// coded picture: ispe 8000 x 6000 cropped to 100 x 100 still counts as 48 million pixels. The
// product of two values below 2^31 stays below 2^62, so it cannot overflow.
void check_size(const heif_image_handle* handle, const DecodeLimits& limits) {
    const auto width = static_cast<std::uint64_t>(
        std::max(heif_image_handle_get_width(handle), heif_image_handle_get_ispe_width(handle)));
    const auto height = static_cast<std::uint64_t>(
        std::max(heif_image_handle_get_height(handle), heif_image_handle_get_ispe_height(handle)));
    if (width == 0 || height == 0) throw ConversionError("the file declares an empty picture");
    if (width * height > limits.max_pixels || width > static_cast<std::uint64_t>(limits.max_side) ||
        height > static_cast<std::uint64_t>(limits.max_side)) {
        // The megapixel figure is rounded down: a max_pixels of 50'500'000 is shown as 50.
        throw ConversionError("the picture is too large (" + std::to_string(width) + " x " +
                              std::to_string(height) + " pixels; the limit is " +
                              std::to_string(limits.max_pixels / 1'000'000) + " megapixels and " +
                              std::to_string(limits.max_side) + " pixels a side)");
    }
}

// Only the first Exif block is read. An empty vector means "no Exif", and a zero-sized block gives
// the same.
std::vector<std::uint8_t> read_exif(const heif_image_handle* handle) {
    heif_item_id id = 0;
    if (heif_image_handle_get_list_of_metadata_block_IDs(handle, "Exif", &id, 1) < 1) return {};
    std::vector<std::uint8_t> exif(heif_image_handle_get_metadata_size(handle, id));
    if (exif.empty()) return {};
    // A damaged Exif item must not cost the picture: the JPEG is simply written without it.
    if (heif_image_handle_get_metadata(handle, id, exif.data()).code != heif_error_Ok) return {};
    return exif;
}

// The first "mime" block whose content type is XMP, that is not empty and that reads without error
// wins. A negative count is treated as none.
std::vector<std::uint8_t> read_xmp(const heif_image_handle* handle) {
    const int count = heif_image_handle_get_number_of_metadata_blocks(handle, "mime");
    std::vector<heif_item_id> ids(static_cast<std::size_t>(std::max(count, 0)));
    heif_image_handle_get_list_of_metadata_block_IDs(handle, "mime", ids.data(), count);
    for (heif_item_id id : ids) {
        const char* type = heif_image_handle_get_metadata_content_type(handle, id);
        if (type == nullptr || std::string_view(type) != "application/rdf+xml") continue;
        std::vector<std::uint8_t> xmp(heif_image_handle_get_metadata_size(handle, id));
        if (xmp.empty()) continue;
        // As with Exif: damaged XMP costs the XMP, never the picture.
        if (heif_image_handle_get_metadata(handle, id, xmp.data()).code != heif_error_Ok) continue;
        return xmp;
    }
    return {};
}

// The ICC profile is built from the nclx primaries and transfer characteristics. If libheif cannot
// give the nclx data, there is simply no profile.
std::vector<std::uint8_t> profile_for_colour_parameters(const heif_image_handle* handle) {
    heif_color_profile_nclx* raw = nullptr;
    if (heif_image_handle_get_nclx_color_profile(handle, &raw).code != heif_error_Ok) return {};
    const std::unique_ptr<heif_color_profile_nclx, NclxFree> nclx(raw);
    return icc_profile_for_nclx(nclx->color_primaries, nclx->transfer_characteristics);
}

// A stored profile ("prof" or "rICC") is copied byte for byte. nclx gets a profile built from it,
// and any other type gets none.
std::vector<std::uint8_t> read_icc(const heif_image_handle* handle) {
    const auto type = heif_image_handle_get_color_profile_type(handle);
    if (type == heif_color_profile_type_nclx) return profile_for_colour_parameters(handle);
    if (type != heif_color_profile_type_prof && type != heif_color_profile_type_rICC) return {};
    std::vector<std::uint8_t> icc(heif_image_handle_get_raw_color_profile_size(handle));
    if (icc.empty()) return {};
    if (heif_image_handle_get_raw_color_profile(handle, icc.data()).code != heif_error_Ok) {
        return {};
    }
    return icc;
}

// What libheif tells before decoding; the colours and the layout of the coded pictures are
// checked by decode_hevc_planes().
bool may_suit_planes(const heif_image_handle* handle) {
    // A cheap pre-check only; decode_hevc_planes() may still refuse.
    return !heif_image_handle_has_alpha_channel(handle) &&
           heif_image_handle_get_luma_bits_per_pixel(handle) == 8 &&
           heif_image_handle_get_chroma_bits_per_pixel(handle) == 8;
}

// find_hevc_layout() parses the file itself, independently of the libheif context.
std::optional<YcbcrPlanes> decode_planes(std::span<const std::uint8_t> file,
                                         const heif_image_handle* handle, int threads) {
    const auto layout = find_hevc_layout(file);
    if (!layout) return std::nullopt;
    // libheif gives the size after the turn; the coded pictures hold it before.
    const bool sideways = layout->quarter_turns % 2 != 0;
    const int width = heif_image_handle_get_width(handle);
    const int height = heif_image_handle_get_height(handle);
    return decode_hevc_planes(*layout, sideways ? height : width, sideways ? width : height,
                              threads);
}

// The options are freed when this returns, after heif_decode_image has used them.
heif_error decode_rgb(const heif_image_handle* handle, heif_chroma chroma, heif_image** image) {
    const std::unique_ptr<heif_decoding_options, OptionsFree> options(
        heif_decoding_options_alloc());
    // 10- and 12-bit pictures end up in an 8-bit JPEG; libheif rounds them on the way.
    options->convert_hdr_to_8bit = 1;
    return heif_decode_image(handle, image, heif_colorspace_RGB, chroma, options.get());
}

}  // namespace

HeifPicture HeifPicture::decode(std::span<const std::uint8_t> file, const DecodeLimits& limits,
                                PixelRoute route, int tile_threads) {
    check_is_heif(file);

    const Context context(heif_context_alloc());
    if (!context) throw ConversionError("not enough memory to read the file");
    // libheif then refuses over-long sides on its own as well, on top of check_size().
    heif_context_set_maximum_image_size_limit(context.get(), limits.max_side);
    // libheif's default of four threads per grid would crowd the other converting processes.
    heif_context_set_max_decoding_threads(context.get(), tile_threads);
    // Decodes straight from the caller's bytes, so `file` must stay valid while the context lives,
    // which is until decode() returns.
    check(heif_context_read_from_memory_without_copy(context.get(), file.data(), file.size(),
                                                     nullptr),
          file);
    heif_image_handle* raw_handle = nullptr;
    check(heif_context_get_primary_image_handle(context.get(), &raw_handle), file);
    // Declared after `context`, so the handle is released before the context is freed.
    const Handle handle(raw_handle);
    // Runs before any pixel memory is allocated; this is what makes DecodeLimits effective.
    check_size(handle.get(), limits);

    HeifPicture picture;
    // Metadata readers never throw; damage in them leaves the matching vector empty.
    picture.exif_ = read_exif(handle.get());
    picture.icc_ = read_icc(handle.get());
    picture.xmp_ = read_xmp(handle.get());

    // When decode_planes gives nothing, planes_ stays empty and the RGB path below runs instead.
    if (route == PixelRoute::planes_when_possible && may_suit_planes(handle.get())) {
        picture.planes_ = decode_planes(file, handle.get(), tile_threads);
    }
    if (picture.planes_) {
        picture.layout_ = Layout::ycbcr420;
        // The size comes from the planes, which have already been turned.
        picture.width_ = picture.planes_->width();
        picture.height_ = picture.planes_->height();
        return picture;
    }
    const bool alpha = heif_image_handle_has_alpha_channel(handle.get()) != 0;
    heif_image* image = nullptr;
    const heif_error error = decode_rgb(
        handle.get(), alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &image);
    // Ownership is taken before check() can throw, so an image that libheif did return is still
    // released.
    picture.image_.reset(image);
    check(error, file);
    // convert_hdr_to_8bit is meant to give 8 bits; any other depth is refused rather than passed
    // to the encoder.
    if (heif_image_get_bits_per_pixel_range(picture.image_.get(), heif_channel_interleaved) != 8) {
        throw ConversionError("the picture could not be reduced to 8 bits per colour");
    }
    picture.layout_ = !alpha ? Layout::rgb
                      : heif_image_handle_is_premultiplied_alpha(handle.get())
                          ? Layout::rgba_premultiplied
                          : Layout::rgba;
    // These are the primary dimensions, after libheif's rotation, mirroring and crop.
    picture.width_ = heif_image_get_primary_width(picture.image_.get());
    picture.height_ = heif_image_get_primary_height(picture.image_.get());
    return picture;
}

const unsigned char* HeifPicture::plane(int index, int* stride) const {
    const Plane& plane = planes_->plane(index);
    *stride = plane.width();
    return plane.row(0);
}

// Meaningful only for the RGB layouts; libheif writes the row stride through `stride`.
unsigned char* HeifPicture::interleaved_pixels(int* stride) {
    return heif_image_get_plane(image_.get(), heif_channel_interleaved, stride);
}

}  // namespace tulvio::worker
