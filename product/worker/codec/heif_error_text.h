#pragma once

#include <libheif/heif.h>

#include <string>

namespace tulvio::worker {

// The one place that turns a libheif error into the text of a result line. The program shows
// the missing-decoder help exactly when that text contains one of kMissingCodecMarkers, so only
// a missing decoder may produce those words; every other text is kept free of them.
std::string heif_error_text(const heif_error& error);

}  // namespace tulvio::worker
