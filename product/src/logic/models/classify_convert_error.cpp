#include "logic/models/classify_convert_error.h"

#include "logic/models/heic_outcome.h"

#include <array>

namespace tulvio {

namespace {

// What the imaging stack says when no decoder is installed: the Windows imaging component's
// "component not found" code and name (the code may be printed in capitals), generic wording
// about codecs and image formats, and the Russian-language Windows phrase.
const std::array<QString, 6> kNoCodecMarkers = {
    QStringLiteral("0x88982f50"),
    QStringLiteral("componentnotfound"),
    QStringLiteral("codec"),
    QStringLiteral("image format"),
    QStringLiteral("imaging component"),
    QStringLiteral("не найден компонент"),
};

}  // namespace

QString classifyConvertError(const QString& message) {
    const QString folded = message.toLower();
    for (const QString& marker : kNoCodecMarkers) {
        if (folded.contains(marker)) return kErrorNoCodec;
    }
    return kErrorFailed;
}

}  // namespace tulvio
