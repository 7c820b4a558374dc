#pragma once

#include "app/bootstrap/window_service.h"

#include <QStringList>
#include <QUrl>
#include <QVariantMap>

class QQmlEngine;

namespace olvane {

// What the UI engine offers the app library's entry: its QML engine, its window service (none
// when the host has no window management), the window the root view is shown in, and the
// arguments the program was started with (the files a file manager asks it to open).
class AppHost {
public:
    virtual ~AppHost() = default;

    virtual QQmlEngine& qmlEngine() = 0;
    virtual WindowService* windowService() = 0;
    virtual void setRootView(const QUrl& source, const QVariantMap& initialProperties) = 0;
    // The process's arguments after the program's own name, as the host handed them over.
    virtual QStringList entrypointArguments() const = 0;
};

// The app library exports its entry under this name; the engine resolves and calls it once.
inline constexpr char appEntrySymbol[] = "olvane_app_main";
using AppEntry = void (*)(AppHost& host);

}  // namespace olvane
