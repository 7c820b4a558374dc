/*
 * Turns a libheif error into a sentence for the user. The two-argument form first uses the item
 * type read from the file to check whether a decoder for that coding is missing, and if so names
 * the coding. Otherwise, and in the one-argument form, the error code and subcode pick a fixed
 * text, to which with_detail may add libheif's own message.
 */
#include "codec/heif_error_text.h"

#include "missing_codec_markers.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace tulvio::worker {
namespace {

struct Codec {
    std::string_view item_type;
    heif_compression_format format;
    std::string_view name;
};

// Pairs each item type with the libheif compression format used to ask for a decoder and with the
// name shown to the user.
constexpr Codec kCodecs[] = {
    {"hvc1", heif_compression_HEVC, "HEVC (H.265)"},
    {"avc1", heif_compression_AVC, "AVC (H.264)"},
    {"jpeg", heif_compression_JPEG, "JPEG"},
    {"av01", heif_compression_AV1, "AV1"},
    {"vvc1", heif_compression_VVC, "VVC (H.266)"},
    {"j2k1", heif_compression_JPEG2000, "JPEG 2000"},
};

bool missing_decoder(const heif_error& error) {
    // Both subcodes are how libheif reports a coding it cannot decode.
    return error.code == heif_error_Unsupported_feature &&
           (error.subcode == heif_suberror_Unsupported_codec ||
            error.subcode == heif_suberror_Unsupported_image_type);
}

std::string lower(std::string_view text) {
    std::string result(text);
    // tolower is given the char as unsigned char, since a negative char value would be out of its
    // range.
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// libheif's own wording is useful for a bug report, but must not turn an ordinary failure
// into a "missing decoder" one.
std::string with_detail(std::string text, const heif_error& error) {
    // A null message counts as no detail.
    const std::string_view detail = error.message ? error.message : "";
    if (detail.empty()) return text;
    const std::string lowered = lower(detail);
    // Any marker found in the lowered message drops the whole detail, leaving only the plain text.
    for (std::string_view marker : kMissingCodecMarkers) {
        if (lowered.find(marker) != std::string::npos) return text;
    }
    return text + " (" + std::string(detail) + ")";
}

std::string invalid_input_text(const heif_error& error) {
    switch (error.subcode) {
        case heif_suberror_End_of_data:
            return "the file is truncated or damaged: its data ends too early";
        case heif_suberror_Invalid_image_size:
            return with_detail("the file declares an impossible image size", error);
        case heif_suberror_No_or_invalid_primary_item:
            return "the file holds no main picture";
        default:
            return with_detail("the file is damaged", error);
    }
}

std::string unsupported_feature_text(const heif_error& error) {
    switch (error.subcode) {
        // libheif calls a picture coded in a format it has no decoder for (VVC, AVC, ...) an
        // unsupported image type: for the user that is the same missing decoder.
        case heif_suberror_Unsupported_codec:
        case heif_suberror_Unsupported_image_type:
            return "no decoder for the codec of this picture is installed";
        case heif_suberror_Unsupported_color_conversion:
            return "the colours of this picture are stored in a form that cannot be converted";
        default:
            return with_detail("the picture uses a HEIF feature that cannot be converted", error);
    }
}

}  // namespace

std::string heif_error_text(const heif_error& error, std::string_view item_type) {
    if (error.code == heif_error_Ok) return {};
    // An unknown or empty item type matches no entry and falls through to the code-based text.
    for (const Codec& codec : kCodecs) {
        if (codec.item_type != item_type) continue;
        // A missing decoder wins over the error itself: for example, an "avc1" file on a system
        // without an AVC decoder gets the missing-decoder text even when the error is
        // Invalid_input.
        if (!heif_have_decoder_for_format(codec.format) || missing_decoder(error)) {
            return "the picture is coded with " + std::string(codec.name) +
                   ", and no decoder for this codec is installed";
        }
    }
    return heif_error_text(error);
}

std::string heif_error_text(const heif_error& error) {
    switch (error.code) {
        case heif_error_Ok:
            return {};
        case heif_error_Input_does_not_exist:
            return "the file does not exist";
        case heif_error_Invalid_input:
            return invalid_input_text(error);
        case heif_error_Unsupported_filetype:
            return "not a HEIF picture that can be read";
        case heif_error_Unsupported_feature:
            return unsupported_feature_text(error);
        case heif_error_Memory_allocation_error:
            // Going over libheif's security limits is reported under the memory-allocation code,
            // so it is split off here with its own text.
            if (error.subcode == heif_suberror_Security_limit_exceeded) {
                return with_detail("the picture exceeds the decoder's safety limits", error);
            }
            return "not enough memory to decode the picture";
        case heif_error_Decoder_plugin_error:
            return with_detail("the picture data is damaged and cannot be decoded", error);
        default:
            return with_detail("the picture cannot be decoded", error);
    }
}

}  // namespace tulvio::worker
