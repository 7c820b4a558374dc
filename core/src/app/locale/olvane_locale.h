#pragma once

#include <QString>

#include <array>

namespace olvane {

// The interface languages, in the order the language menu lists them. The first is the default.
enum class OlvaneLocale { en, ru, id, cs, de, es, fr, it, nl, pl, pt, sv, tr, zh, ja, ko };

inline constexpr std::array<OlvaneLocale, 16> allOlvaneLocales{
    OlvaneLocale::en, OlvaneLocale::ru, OlvaneLocale::id, OlvaneLocale::cs,
    OlvaneLocale::de, OlvaneLocale::es, OlvaneLocale::fr, OlvaneLocale::it,
    OlvaneLocale::nl, OlvaneLocale::pl, OlvaneLocale::pt, OlvaneLocale::sv,
    OlvaneLocale::tr, OlvaneLocale::zh, OlvaneLocale::ja, OlvaneLocale::ko,
};

// The language code: saved under "locale", given to the toolkit, and the feedback link's path segment.
QString localeCode(OlvaneLocale locale);

// The language's own name for itself, as the language menu shows it.
QString localeDisplayName(OlvaneLocale locale);

}  // namespace olvane
