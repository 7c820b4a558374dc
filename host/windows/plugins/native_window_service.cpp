/*
 * Carries out the app's window requests on the host's top-level window, found through the callback
 * on each request, and each request fails as an operation while that window is not there yet.
 * waitUntilReadyToShow applies title, styles, size and position, remembers the minimum size and
 * schedules onReady on the event loop. handleMessage later turns that remembered minimum into
 * WM_GETMINMAXINFO limits for the window's monitor. Logical sizes become physical pixels by
 * scaling with dpi over 96.
 */
#include "native_window_service.h"

#include "async/operation.h"
#include "plugins/screen_info.h"

#include <QTimer>

#include <cmath>
#include <string>

namespace {

// Rounds to the nearest pixel: 800 logical at 144 dpi is 800 * 144 / 96 = 1200.
int physical(double logical, UINT dpi) {
    return static_cast<int>(std::lround(logical * dpi / 96.0));
}

QFuture<void> noWindow() {
    return olvane::failedOperation(QStringLiteral("the window is not there yet"));
}

}  // namespace

// There is nothing to prepare, so it completes at once.
QFuture<void> NativeWindowService::ensureInitialized() { return olvane::completedOperation(); }

QFuture<void> NativeWindowService::waitUntilReadyToShow(const olvane::WindowOptions& options,
                                                        std::function<void()> onReady) {
    HWND window = _window();
    if (window == nullptr) return noWindow();
    apply(window, options);
    // Showing happens from the event loop, so the caller's own continuation runs first.
    QTimer::singleShot(0, std::move(onReady));
    return olvane::completedOperation();
}

QFuture<void> NativeWindowService::show() {
    HWND window = _window();
    if (window == nullptr) return noWindow();
    ::ShowWindow(window, SW_SHOWNORMAL);
    return olvane::completedOperation();
}

QFuture<void> NativeWindowService::focus() {
    HWND window = _window();
    if (window == nullptr) return noWindow();
    ::SetForegroundWindow(window);
    return olvane::completedOperation();
}

bool NativeWindowService::handleMessage(UINT message, LPARAM lparam, LRESULT* result) const {
    // Without a positive minimum width the message is left to the host and the system's own limits
    // stand.
    if (message != WM_GETMINMAXINFO || _minimumSize.width <= 0) return false;
    HWND window = _window();
    if (window == nullptr) return false;
    const UINT dpi = ScreenInfoForWindow(window).dpi;
    // For this message lparam points to the MINMAXINFO the system fills in; only the minimum
    // tracking size changes.
    auto* limits = reinterpret_cast<MINMAXINFO*>(lparam);
    limits->ptMinTrackSize.x = physical(_minimumSize.width, dpi);
    limits->ptMinTrackSize.y = physical(_minimumSize.height, dpi);
    *result = 0;
    return true;
}

void NativeWindowService::apply(HWND window, const olvane::WindowOptions& options) {
    // Remembered first, for handleMessage to use on every later WM_GETMINMAXINFO.
    _minimumSize = options.minimumSize;
    ::SetWindowTextW(window, reinterpret_cast<const wchar_t*>(options.title.utf16()));

    LONG_PTR style = ::GetWindowLongPtrW(window, GWL_STYLE);
    // Hidden removes all of WS_CAPTION; any other style puts it back. SWP_FRAMECHANGED below makes
    // the new frame take effect.
    style = options.titleBarStyle == olvane::TitleBarStyle::hidden ? (style & ~WS_CAPTION)
                                                                   : (style | WS_CAPTION);
    ::SetWindowLongPtrW(window, GWL_STYLE, style);
    LONG_PTR extendedStyle = ::GetWindowLongPtrW(window, GWL_EXSTYLE);
    // A tool window is left out of the taskbar, so skipTaskbar maps to that extended style.
    extendedStyle = options.skipTaskbar ? (extendedStyle | WS_EX_TOOLWINDOW)
                                        : (extendedStyle & ~WS_EX_TOOLWINDOW);
    ::SetWindowLongPtrW(window, GWL_EXSTYLE, extendedStyle);

    // The size is the outer size, as the host's own placement is.
    const ScreenInfo screen = ScreenInfoForWindow(window);
    const int width = physical(options.size.width, screen.dpi);
    const int height = physical(options.size.height, screen.dpi);
    RECT frame;
    ::GetWindowRect(window, &frame);
    int left = frame.left;
    int top = frame.top;
    if (options.center) {
        const RECT& area = screen.workArea;
        // Centred in the work area: with an area from 0 to 1920 and a window 1200 wide, left is
        // (1920 - 1200) / 2 = 360.
        left = area.left + (area.right - area.left - width) / 2;
        top = area.top + (area.bottom - area.top - height) / 2;
    }
    ::SetWindowPos(window, nullptr, left, top, width, height,
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}
