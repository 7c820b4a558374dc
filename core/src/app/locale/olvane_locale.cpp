/*
 * Maps each interface language to its code and its native name through one table indexed by the
 * enum's value.
 */
#include "app/locale/olvane_locale.h"

namespace olvane {

namespace {

struct LocaleNames {
    const char* code;
    const char* displayName;
};

// Rows must follow the enum's order, because namesOf indexes by the enumerator's integer; the size
// is taken from allOlvaneLocales.
constexpr std::array<LocaleNames, allOlvaneLocales.size()> names{{
    {"en", "English"},
    {"ru", "Русский"},
    {"id", "Bahasa Indonesia"},
    {"cs", "Čeština"},
    {"de", "Deutsch"},
    {"es", "Español"},
    {"fr", "Français"},
    {"it", "Italiano"},
    {"nl", "Nederlands"},
    {"pl", "Polski"},
    {"pt", "Português"},
    {"sv", "Svenska"},
    {"tr", "Türkçe"},
    {"zh", "中文"},
    {"ja", "日本語"},
    {"ko", "한국어"},
}};

const LocaleNames& namesOf(OlvaneLocale locale) { return names[static_cast<std::size_t>(locale)]; }

}  // namespace

QString localeCode(OlvaneLocale locale) { return QString::fromLatin1(namesOf(locale).code); }

QString localeDisplayName(OlvaneLocale locale) {
    return QString::fromUtf8(namesOf(locale).displayName);
}

}  // namespace olvane
