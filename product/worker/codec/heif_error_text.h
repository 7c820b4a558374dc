#pragma once

#include <libheif/heif.h>

#include <string>
#include <string_view>

namespace tulvio::worker {

// The one place that turns a libheif error into the text of a result line. The program shows
// the missing-decoder help exactly when that text contains one of kMissingCodecMarkers, so only
// a missing decoder may produce those words; every other text is kept free of them.
std::string heif_error_text(const heif_error& error);

// The same, for a picture whose pixels are coded as items of `item_type` ("hvc1", "avc1",
// "jpeg", ...; "" when unknown). libheif refuses such a picture in several ways (a grid of AVC
// tiles, for one, is "damaged" to it), so a codec without a decoder here is named whatever
// the error was: people then know what to look for.
std::string heif_error_text(const heif_error& error, std::string_view item_type);

}  // namespace tulvio::worker
