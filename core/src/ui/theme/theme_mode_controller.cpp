/*
 * Holds the scheme mode as controller state. build reads it from the settings once, at
 * construction; set publishes a new mode and then writes it back under the same key; toggle steps
 * through the cycle.
 */
#include "ui/theme/theme_mode_controller.h"

#include "app/app_providers.h"

namespace olvane {

namespace {

const QString themeModeKey = QStringLiteral("themeMode");

}  // namespace

// build is static and runs before _ref is initialised, so it reads through the constructor's
// parameter.
ThemeModeController::ThemeModeController(state::Ref& ref) : Controller(build(ref)), _ref(ref) {}

ThemeMode ThemeModeController::build(state::Ref& ref) {
    // Exact comparison: anything but "light" or "dark", whatever its case, follows the system.
    const auto saved = ref.read(settingsServiceProvider)->getString(themeModeKey);
    if (saved == themeModeName(ThemeMode::light)) return ThemeMode::light;
    if (saved == themeModeName(ThemeMode::dark)) return ThemeMode::dark;
    return ThemeMode::system;
}

QFuture<void> ThemeModeController::set(ThemeMode mode) {
    setState(mode);
    return _ref.read(settingsServiceProvider)->setString(themeModeKey, themeModeName(mode));
}

QFuture<void> ThemeModeController::toggle() { return set(nextThemeMode(state())); }

const state::ControllerProvider<ThemeModeController> themeModeProvider("themeModeProvider");

}  // namespace olvane
