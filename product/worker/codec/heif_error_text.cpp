#include "codec/heif_error_text.h"

#include "missing_codec_markers.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace tulvio::worker {
namespace {

std::string lower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

// libheif's own wording is useful for a bug report, but must not turn an ordinary failure
// into a "missing decoder" one.
std::string with_detail(std::string text, const heif_error& error) {
    const std::string_view detail = error.message ? error.message : "";
    if (detail.empty()) return text;
    const std::string lowered = lower(detail);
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
