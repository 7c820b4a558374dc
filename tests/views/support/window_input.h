#pragma once

#include <QList>
#include <QUrl>

class QQuickWindow;

namespace views_testing {

// Drags the URLs from "a file manager" over the window and drops them in its middle, the way
// the desktop delivers a drop. Returns whether the window accepted the drop.
bool dropUrls(QQuickWindow& window, const QList<QUrl>& urls);

}  // namespace views_testing
