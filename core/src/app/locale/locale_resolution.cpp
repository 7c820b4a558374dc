/*
 * Turns free-form language texts into an OlvaneLocale and picks the first recognisable one among
 * four sources in a fixed priority.
 */
#include "app/locale/locale_resolution.h"

#include <QRegularExpression>

namespace olvane {

std::optional<OlvaneLocale> _parse(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    const QString normalized = text->trimmed().toLower();
    if (normalized.isEmpty()) return std::nullopt;
    static const QRegularExpression separators(QStringLiteral("[-_]"));
    // Only the text before the first "-" or "_" counts: " PT_br " becomes "pt_br", then "pt". A
    // text of just "-" gives an empty first piece, which matches nothing.
    const QString language = normalized.split(separators).first();
    if (language == u"english") return OlvaneLocale::en;
    if (language == u"russian") return OlvaneLocale::ru;
    for (OlvaneLocale locale : allOlvaneLocales) {
        if (localeCode(locale) == language) return locale;
    }
    return std::nullopt;
}

OlvaneLocale resolveLocale(const std::optional<QString>& environmentText,
                           const std::optional<QString>& savedText,
                           const std::optional<QString>& installerText,
                           const std::optional<QString>& systemLocaleName) {
    // A source that is present but unknown, such as "xx", falls through to the next source rather
    // than straight to English.
    for (const auto* source : {&environmentText, &savedText, &installerText, &systemLocaleName}) {
        if (const auto locale = _parse(*source)) return *locale;
    }
    return OlvaneLocale::en;
}

}  // namespace olvane
