#pragma once

#include "app/bootstrap/window_service.h"

#include <windows.h>

#include <functional>

// Window management on the host's top-level window: what startup asks for, in logical units
// scaled by the monitor's DPI.
class NativeWindowService : public olvane::WindowService {
public:
    // Finds the top-level window when it is needed: the host embeds the view only after the
    // plug-ins have registered.
    explicit NativeWindowService(std::function<HWND()> window) : _window(std::move(window)) {}

    QFuture<void> ensureInitialized() override;
    QFuture<void> waitUntilReadyToShow(const olvane::WindowOptions& options,
                                       std::function<void()> onReady) override;
    QFuture<void> show() override;
    QFuture<void> focus() override;

    // Keeps the window from being made smaller than the app's minimum size.
    bool handleMessage(UINT message, LPARAM lparam, LRESULT* result) const;

private:
    void apply(HWND window, const olvane::WindowOptions& options);

    std::function<HWND()> _window;
    olvane::WindowSize _minimumSize;
};
