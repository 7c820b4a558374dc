#pragma once

#include <QString>

namespace olvane {

// Logical pixels (96 DPI units).
struct WindowSize {
    double width = 0;
    double height = 0;
    bool operator==(const WindowSize&) const = default;
};

// The product's identity: everything product-specific that the core needs to know.
struct AppSpec {
    QString id;
    QString displayName;
    QString version;
    QString vendor;
    QString websiteUrl;
    WindowSize defaultWindowSize;
    WindowSize minWindowSize;
    bool operator==(const AppSpec&) const = default;
};

}  // namespace olvane
