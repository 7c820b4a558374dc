#include "engine.h"

namespace olvane::engine {

Engine::Engine(EngineProject project)
    : _project(std::move(project)),
      _quickWindowService(_view),
      _appLibrary(_project.appLibraryPath()) {
    _view.setResizeMode(QQuickView::SizeRootObjectToView);
}

Engine::~Engine() {
    // The app's QML objects must go before the library whose code they run.
    _view.setSource({});
    _view.engine()->clearComponentCache();
}

std::optional<QString> Engine::run() {
    if (auto failure = load()) return failure;
    runEntry();
    return std::nullopt;
}

std::optional<QString> Engine::load() {
    if (!_appLibrary.load()) {
        return QStringLiteral("cannot load the app library: %1").arg(_appLibrary.errorString());
    }
    _entry = reinterpret_cast<AppEntry>(_appLibrary.resolve(appEntrySymbol));
    if (!_entry) {
        return QStringLiteral("the app library %1 has no entry %2")
            .arg(_project.appLibraryPath(), QString::fromLatin1(appEntrySymbol));
    }
    return std::nullopt;
}

void Engine::runEntry() {
    if (_entry) _entry(*this);
}

QQmlEngine& Engine::qmlEngine() { return *_view.engine(); }

WindowService* Engine::windowService() { return _windowService; }

void Engine::setRootView(const QUrl& source, const QVariantMap& initialProperties) {
    _view.setInitialProperties(initialProperties);
    _view.setSource(source);
    // Without a window service nobody else shows the window; with one, it already has.
    if (!_view.isVisible()) _view.show();
}

}  // namespace olvane::engine
