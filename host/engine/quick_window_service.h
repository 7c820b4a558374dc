/*
 * Declares the service that drives a window it holds by reference. The window must outlive it,
 * which Engine keeps by declaring its view before this service.
 */
#pragma once

#include "app/bootstrap/window_service.h"

class QQuickWindow;

namespace olvane::engine {

// Window management for the engine's one top-level Qt Quick window.
class QuickWindowService : public WindowService {
public:
    explicit QuickWindowService(QQuickWindow& window) : _window(window) {}

    QFuture<void> ensureInitialized() override;
    QFuture<void> waitUntilReadyToShow(const WindowOptions& options,
                                       std::function<void()> onReady) override;
    QFuture<void> show() override;
    QFuture<void> focus() override;

private:
    void apply(const WindowOptions& options);

    QQuickWindow& _window;
};

}  // namespace olvane::engine
