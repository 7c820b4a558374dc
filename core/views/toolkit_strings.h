#pragma once

#include "app/locale/olvane_locale.h"

#include <QString>

namespace olvane {

// The few texts of the toolkit's own parts that Qt does not translate for us: the about box's
// buttons, its licence page and the more menu's tooltip. Written for this program, one entry
// per interface language.
struct ToolkitStrings {
    QString close;
    QString viewLicences;
    QString licences;
    QString moreOptions;
};

const ToolkitStrings& toolkitStringsFor(OlvaneLocale locale);

}  // namespace olvane
