#include "app/bootstrap/olvane_bootstrap.h"

#include "app/app_providers.h"
#include "app/bootstrap/data_folder.h"
#include "async/operation.h"
#include "services/settings/json_settings_service.h"

#include <QCoreApplication>
#include <QDir>

namespace olvane {

namespace {

// Show and focus once the window is ready; nobody waits for these, and their failures change
// nothing about the start.
void showAndFocus(WindowService* service) {
    try {
        service->show().then([service] { return service->focus(); }).unwrap().onFailed([] {});
    } catch (...) {
    }
}

// Never fails: a missing or failing window service leaves the window as the host made it.
QFuture<void> prepareWindow(WindowService* service, const WindowOptions& options) {
    if (!service) return completedOperation();
    try {
        return service->ensureInitialized()
            .then([service, options] {
                return service->waitUntilReadyToShow(options, [service] { showAndFocus(service); });
            })
            .unwrap()
            .onFailed([] {});
    } catch (...) {
        return completedOperation();
    }
}

}  // namespace

WindowOptions OlvaneBootstrap::windowOptions(const AppSpec& spec) {
    return {
        .size = spec.defaultWindowSize,
        .center = true,
        .minimumSize = spec.minWindowSize,
        .backgroundArgb = 0x00000000,
        .skipTaskbar = false,
        .title = spec.displayName,
        .titleBarStyle = TitleBarStyle::normal,
    };
}

QString OlvaneBootstrap::settingsDirectory(const AppSpec& spec) {
#ifdef Q_OS_WIN
    return windowsDataFolder(spec, QProcessEnvironment::systemEnvironment(), QDir::tempPath());
#else
    return linuxDataFolder(spec, QProcessEnvironment::systemEnvironment(), QDir::tempPath());
#endif
}

QFuture<std::shared_ptr<state::Scope>> OlvaneBootstrap::run(const AppSpec& spec, WindowService* windowService,
                                                            PresentRoot presentRoot,
                                                            std::vector<state::Override> extraOverrides) {
    // The settings store belongs to the UI thread, so it is made there whatever thread the
    // window service answered on.
    return prepareWindow(windowService, windowOptions(spec))
        .then(QCoreApplication::instance(), [spec, presentRoot, extraOverrides] {
            // Loaded synchronously: every saved choice is in memory before the first view.
            auto settings = std::make_shared<JsonSettingsService>(settingsDirectory(spec));
            std::vector<state::Override> overrides{
                appSpecProvider.overrideWithValue(spec),
                settingsServiceProvider.overrideWithValue(settings),
            };
            overrides.insert(overrides.end(), extraOverrides.begin(), extraOverrides.end());
            auto scope = std::make_shared<state::Scope>(std::move(overrides));
            if (presentRoot) presentRoot(scope);
            return scope;
        });
}

}  // namespace olvane
