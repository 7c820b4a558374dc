#pragma once

#include <QFuture>
#include <QString>

namespace olvane {

// Opens the URL in the user's default browser. Completes once the desktop has taken the request
// and fails with "<opener> failed for "<url>" (code N)" when it refuses. The URL is handed over
// as one argument, never through a shell.
QFuture<void> openUrl(const QString& url);

}  // namespace olvane
