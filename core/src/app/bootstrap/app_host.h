#pragma once

#include "app/bootstrap/window_service.h"

#include <QUrl>
#include <QVariantMap>

class QQmlEngine;

namespace olvane {

// What the UI engine offers the app library's entry: its QML engine, its window service (none
// when the host has no window management) and the window the root view is shown in.
class AppHost {
public:
    virtual ~AppHost() = default;

    virtual QQmlEngine& qmlEngine() = 0;
    virtual WindowService* windowService() = 0;
    virtual void setRootView(const QUrl& source, const QVariantMap& initialProperties) = 0;
};

// The app library exports its entry under this name; the engine resolves and calls it once.
inline constexpr char appEntrySymbol[] = "olvane_app_main";
using AppEntry = void (*)(AppHost& host);

}  // namespace olvane
