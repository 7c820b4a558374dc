#pragma once

#include "app/app_spec.h"
#include "app/locale/olvane_locale.h"

#include <QString>

namespace olvane {

// The URL with the product, the link's place (medium) and the version appended as utm_ parameters.
QString olvaneTrackedUrl(const QString& url, const QString& medium, const AppSpec& spec);

// The vendor website's feedback page in the given language; English has no language segment.
QString olvaneFeedbackUrl(OlvaneLocale locale, const AppSpec& spec);

}  // namespace olvane
