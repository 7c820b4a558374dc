#pragma once

#include "app/locale/olvane_locale.h"

#include <QString>

namespace olvane {

// The footer's feedback link text: fixed words before and after the vendor website's host name.
// Kept as the two pieces so that the host follows the product's website setting instead of
// being written into every language.
struct OlvaneFeedbackLabel {
    QString beforeHost;
    QString afterHost;

    QString withHost(const QString& host) const { return beforeHost + host + afterHost; }
    bool operator==(const OlvaneFeedbackLabel&) const = default;
};

// The application frame's own texts in one interface language.
struct OlvaneShellStrings {
    // Tooltips of the colour-scheme button, each naming the mode a press switches to: shown while
    // the mode is light, dark and system respectively.
    QString switchToDark;
    QString switchToSystem;
    QString switchToLight;
    QString languageTooltip;
    QString aboutLabel;
    QString aboutText;
    // Shown after the vendor name and a dash, so most languages start it with a small letter.
    QString tagline;
    OlvaneFeedbackLabel feedbackLabel;

    bool operator==(const OlvaneShellStrings&) const = default;
};

// The frame's texts in the language; the English record for a value the table does not know.
// The record lives for the whole process, so one language always gives the same object.
const OlvaneShellStrings& olvaneShellStringsFor(OlvaneLocale locale);

// The host name of a website address ("https://www.example.org/x" gives "www.example.org"); an
// address typed without a scheme is read as a web address too. Empty when there is no host.
QString olvaneWebsiteHost(const QString& websiteUrl);

}  // namespace olvane
