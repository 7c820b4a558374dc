/*
 * Classifies a worker's error message by a substring search for each missing-codec marker.
 */
#include "logic/models/classify_convert_error.h"

#include "logic/models/heic_outcome.h"
#include "missing_codec_markers.h"

namespace tulvio {

QString classifyConvertError(const QString& message) {
    // Lower-cased once, so a marker matches the message whatever its case, provided the marker
    // itself is stored in lower case.
    const QString folded = message.toLower();
    for (std::string_view marker : kMissingCodecMarkers) {
        if (folded.contains(
                QString::fromUtf8(marker.data(), static_cast<qsizetype>(marker.size())))) {
            return kErrorNoCodec;
        }
    }
    return kErrorFailed;
}

}  // namespace tulvio
