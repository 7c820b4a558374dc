#pragma once

#include "app/locale/olvane_locale.h"

#include <QString>

#include <optional>

namespace olvane {

// The language a text names: a code such as "pt", "PT_br" or " pt-BR ", or the words english and
// russian, each optionally followed by "-" or "_" and anything; none for everything else.
std::optional<OlvaneLocale> _parse(const std::optional<QString>& text);

// The first source that names a language wins, in this order; English when none does.
OlvaneLocale resolveLocale(const std::optional<QString>& environmentText,
                           const std::optional<QString>& savedText,
                           const std::optional<QString>& installerText,
                           const std::optional<QString>& systemLocaleName);

}  // namespace olvane
