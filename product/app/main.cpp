#include "app/bootstrap/olvane_bootstrap.h"
#include "root_presenter.h"
#include "tulvio_app_spec.h"
#include "ui/home_view/opened_files.h"

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(OlvanePlugin)
Q_IMPORT_QML_PLUGIN(TulvioPlugin)

// The app library's entry: the engine calls it once, on the UI thread. Everything else about
// starting is the core's; the product brings its identity, its home view and the files it was
// asked to open, which are listed before the first view is drawn.
extern "C" Q_DECL_EXPORT void olvane_app_main(olvane::AppHost& host) {
    olvane::OlvaneBootstrap::run(
        tulvio::tulvioAppSpec(), host.windowService(), [&host](auto scope) {
            tulvio::addOpenedFiles(*scope, host.entrypointArguments());
            olvane::presentRoot(host, std::move(scope),
                                QUrl(QStringLiteral("qrc:/qt/qml/Tulvio/TulvioHome.qml")));
        });
}
