#include "root_presenter.h"

#include "scope_registry.h"
#include "toolkit_locale.h"

#include <QQmlEngine>
#include <QQuickStyle>

namespace olvane {

void presentRoot(AppHost& host, std::shared_ptr<state::Scope> scope, const QUrl& home) {
    // The views are drawn in Material; the toolkit's own dialogs (the file and folder pickers
    // where the desktop offers none) follow the same style. The style is fixed once the first
    // view of the process has loaded, so it is set only once.
    if (QQuickStyle::name() != QStringLiteral("Material"))
        QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlEngine& engine = host.qmlEngine();
    // Where the app library's QML modules live in its resources.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    attachRootScope(engine, scope);
    new ToolkitLocale(engine, *scope);
    host.setRootView(QUrl(QStringLiteral("qrc:/qt/qml/Olvane/OlvaneApp.qml")),
                     {{QStringLiteral("home"), home}});
}

}  // namespace olvane
