/*
 * Converts a mode to the text stored in the settings, and to the next step of the scheme button's
 * cycle.
 */
#include "ui/theme/theme_mode.h"

namespace olvane {

QString themeModeName(ThemeMode mode) {
    switch (mode) {
        case ThemeMode::light:
            return QStringLiteral("light");
        case ThemeMode::dark:
            return QStringLiteral("dark");
        case ThemeMode::system:
            // Breaking out instead of returning here also sends any value outside the enum to
            // "system".
            break;
    }
    return QStringLiteral("system");
}

ThemeMode nextThemeMode(ThemeMode mode) {
    switch (mode) {
        case ThemeMode::system:
            return ThemeMode::light;
        case ThemeMode::light:
            return ThemeMode::dark;
        case ThemeMode::dark:
            break;
    }
    return ThemeMode::system;
}

}  // namespace olvane
