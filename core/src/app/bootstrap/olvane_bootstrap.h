#pragma once

#include "app/app_spec.h"
#include "app/bootstrap/window_service.h"
#include "state/provider.h"
#include "state/scope.h"

#include <QFuture>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace olvane {

// Starting the program: everything that is the same for every product of the maker.
class OlvaneBootstrap {
public:
    // Hands the root scope to the toolkit (which builds the application root in it).
    using PresentRoot = std::function<void(std::shared_ptr<state::Scope>)>;

    // Prepares the window (if there is a window service), opens the settings in the product's
    // data folder, builds the root scope holding the AppSpec, the settings store and the
    // product's own overrides, and presents it. Fails only when the data folder cannot be made.
    static QFuture<std::shared_ptr<state::Scope>> run(const AppSpec& spec, WindowService* windowService,
                                                      PresentRoot presentRoot,
                                                      std::vector<state::Override> extraOverrides = {});

    // The product's data folder by this platform's rule; reads the environment, touches no file.
    static QString settingsDirectory(const AppSpec& spec);

    static WindowOptions windowOptions(const AppSpec& spec);
};

}  // namespace olvane
