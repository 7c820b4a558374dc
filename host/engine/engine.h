#pragma once

#include "app/bootstrap/app_host.h"
#include "quick_window_service.h"

#include <QLibrary>
#include <QQmlEngine>
#include <QQuickView>
#include <QString>
#include <QStringList>

#include <optional>

namespace olvane::engine {

// Where the engine finds the app library and what it hands the app's entry.
struct EngineProject {
    QString dataFolder;
    QStringList entrypointArguments;

    QString appLibraryPath() const { return dataFolder + QStringLiteral("/app.so"); }
};

// The UI engine: one Qt Quick window, the QML engine behind it and the app library that fills it.
class Engine : public AppHost {
public:
    explicit Engine(EngineProject project);
    ~Engine() override;

    // Loads the app library and runs its entry; gives a one-line reason when it cannot.
    std::optional<QString> run();
    // The two halves of run(), for a host that must register its services in between: the
    // app's entry asks for them at once.
    std::optional<QString> load();
    void runEntry();

    // Replaces the engine's own window management, which handles a top-level Qt window; null
    // when nobody manages the window.
    void setWindowService(WindowService* service) { _windowService = service; }

    QQuickView& view() { return _view; }

    QQmlEngine& qmlEngine() override;
    WindowService* windowService() override;
    void setRootView(const QUrl& source, const QVariantMap& initialProperties) override;
    QStringList entrypointArguments() const override { return _project.entrypointArguments; }

private:
    EngineProject _project;
    QQuickView _view;
    QuickWindowService _quickWindowService;
    WindowService* _windowService = &_quickWindowService;
    QLibrary _appLibrary;
    AppEntry _entry = nullptr;
};

}  // namespace olvane::engine
