#pragma once

#include "state/controller.h"
#include "state/scope.h"
#include "ui/theme/theme_mode.h"

#include <QFuture>

namespace olvane {

// The colour-scheme mode: loaded once from the settings, changed by the scheme button.
class ThemeModeController : public state::Controller<ThemeMode> {
public:
    explicit ThemeModeController(state::Ref& ref);

    // Publishes the mode at once, then saves it; fails with the settings write's error.
    QFuture<void> set(ThemeMode mode);
    QFuture<void> toggle();

private:
    static ThemeMode build(state::Ref& ref);

    state::Ref _ref;
};

extern const state::ControllerProvider<ThemeModeController> themeModeProvider;

}  // namespace olvane
