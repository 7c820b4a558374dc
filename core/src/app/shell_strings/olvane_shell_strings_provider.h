#pragma once

#include "app/shell_strings/olvane_shell_strings.h"
#include "state/provider.h"

#include <QString>

namespace olvane {

// The frame's texts in the current interface language; follows olvaneLocaleProvider. The value
// is the address of the language's constant record, so an unchanged language notifies nobody.
extern const state::Provider<const OlvaneShellStrings*> olvaneShellStringsProvider;

// The footer's feedback link text in the current language, around the host name of the
// product's website (AppSpec::websiteUrl).
extern const state::Provider<QString> olvaneFeedbackLabelProvider;

}  // namespace olvane
