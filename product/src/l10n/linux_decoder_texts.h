#pragma once

#include "app/locale/olvane_locale.h"

#include <QString>

namespace tulvio {

// The texts that say where the HEIF decoder comes from and how to get it when it is missing.
// They are the only texts that differ by platform: Windows borrows Microsoft's decoder from the
// Store, Linux converts with libheif from the distribution.
struct DecoderTexts {
    QString infoText;
    QString noCodecHint;
    QString openStore;
};

// The Linux texts of the language; English for a value the table does not know.
const DecoderTexts& linuxDecoderTexts(olvane::OlvaneLocale locale);

}  // namespace tulvio
