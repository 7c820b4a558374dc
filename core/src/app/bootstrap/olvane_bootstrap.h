#pragma once

#include "app/app_spec.h"
#include "app/bootstrap/window_service.h"
#include "state/provider.h"
#include "state/scope.h"

#include <QFuture>
#include <QString>

#include <memory>
#include <vector>

namespace olvane {

// Starting the program: everything that is the same for every product of the maker.
class OlvaneBootstrap {
public:
    // Prepares the window (if there is a window service), opens the settings in the product's
    // data folder and gives the root scope holding the AppSpec, the settings store and the
    // product's own overrides. Fails only when the data folder cannot be created.
    static QFuture<std::shared_ptr<state::Scope>> run(const AppSpec& spec, WindowService* windowService,
                                                      std::vector<state::Override> extraOverrides = {});

    // The product's data folder by this platform's rule; reads the environment, touches no file.
    static QString settingsDirectory(const AppSpec& spec);

    static WindowOptions windowOptions(const AppSpec& spec);
};

}  // namespace olvane
