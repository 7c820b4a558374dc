#pragma once

#include "app/app_spec.h"

#include <QFuture>
#include <QString>

#include <functional>

namespace olvane {

enum class TitleBarStyle { normal, hidden };

// What startup asks of the top-level window.
struct WindowOptions {
    WindowSize size;
    bool center = true;
    WindowSize minimumSize;
    quint32 backgroundArgb = 0x00000000;  // fully transparent
    bool skipTaskbar = false;
    QString title;
    TitleBarStyle titleBarStyle = TitleBarStyle::normal;
};

// The host's window-management service. Any request may fail (or the service may be missing):
// startup then leaves the window as the host made it.
class WindowService {
public:
    virtual ~WindowService() = default;

    virtual QFuture<void> ensureInitialized() = 0;
    // Applies the options once the window can be shown, then calls onReady; completes as soon as
    // onReady has been started.
    virtual QFuture<void> waitUntilReadyToShow(const WindowOptions& options,
                                               std::function<void()> onReady) = 0;
    virtual QFuture<void> show() = 0;
    virtual QFuture<void> focus() = 0;
};

}  // namespace olvane
