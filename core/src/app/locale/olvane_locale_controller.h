#pragma once

#include "app/locale/olvane_locale.h"
#include "state/controller.h"
#include "state/scope.h"

#include <QFuture>

namespace olvane {

// The current interface language: resolved once at the first read, changed by the language menu.
class OlvaneLocaleController : public state::Controller<OlvaneLocale> {
public:
    explicit OlvaneLocaleController(state::Ref& ref);

    // Publishes the language at once, then saves it; fails with the settings write's error.
    QFuture<void> set(OlvaneLocale locale);

private:
    static OlvaneLocale build(state::Ref& ref);

    state::Ref _ref;
};

extern const state::ControllerProvider<OlvaneLocaleController> olvaneLocaleProvider;

}  // namespace olvane
