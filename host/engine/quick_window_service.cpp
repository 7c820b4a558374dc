/*
 * Drives one QQuickWindow that it refers to but does not own. Every call finishes at once and
 * returns an already completed future. waitUntilReadyToShow applies the options, then queues
 * onReady on the event loop.
 */
#include "quick_window_service.h"

#include "async/operation.h"

#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

#include <cmath>

namespace olvane::engine {

namespace {

// lround rounds halves away from zero: a width of 799.5 gives 800.
QSize logicalSize(const WindowSize& size) {
    return {static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height))};
}

}  // namespace

QFuture<void> QuickWindowService::ensureInitialized() { return completedOperation(); }

QFuture<void> QuickWindowService::waitUntilReadyToShow(const WindowOptions& options,
                                                       std::function<void()> onReady) {
    apply(options);
    // The window is ready as soon as its options are in place; showing happens from the event
    // loop so that the caller's own continuation runs first.
    QTimer::singleShot(0, &_window, std::move(onReady));
    return completedOperation();
}

QFuture<void> QuickWindowService::show() {
    _window.show();
    _window.raise();
    return completedOperation();
}

QFuture<void> QuickWindowService::focus() {
    _window.requestActivate();
    return completedOperation();
}

void QuickWindowService::apply(const WindowOptions& options) {
    _window.setTitle(options.title);
    _window.setMinimumSize(logicalSize(options.minimumSize));
    const QSize size = logicalSize(options.size);
    _window.resize(size);
    if (options.center) {
        // With no screen the window keeps its position.
        if (QScreen* screen = _window.screen()) {
            // Available geometry of 1920×1040 from the origin has its centre at (960,520). An
            // 800×600 frame then starts at (560,220).
            QRect frame(QPoint(), size);
            frame.moveCenter(screen->availableGeometry().center());
            _window.setPosition(frame.topLeft());
        }
    }
    _window.setColor(QColor::fromRgba(options.backgroundArgb));
    // Starting from the current flags keeps every flag that is not set below.
    Qt::WindowFlags flags = _window.flags();
    flags.setFlag(Qt::Tool, options.skipTaskbar);
    flags.setFlag(Qt::FramelessWindowHint, options.titleBarStyle == TitleBarStyle::hidden);
    _window.setFlags(flags);
}

}  // namespace olvane::engine
