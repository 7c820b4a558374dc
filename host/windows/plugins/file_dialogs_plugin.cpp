#define OLVANE_PLUGIN_IMPLEMENTATION
#include "engine/olvane_plugins.h"

#include <QCoreApplication>

// The app's dialogs are QtQuick.Dialogs; on the Windows platform plug-in they are Windows' own
// file dialogs as long as native dialogs are allowed, which this service makes sure of. The
// dialogs need the single-threaded apartment the host entered.
void FileDialogsPluginRegisterWithRegistrar(OlvanePluginRegistrarRef registrar) {
    if (registrar == nullptr) return;
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false);
}
