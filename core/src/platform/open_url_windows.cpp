/*
 * Hands the URL to the shell at once and returns an already finished future, failed with the
 * shell's reason.
 */
#include "platform/open_url.h"

#include "async/operation.h"
#include "platform/shell_open.h"

namespace olvane {

QFuture<void> openUrl(const QString& url) {
    if (auto failure = shellOpen(url.toStdU16String())) {
        return failedOperation(QString::fromStdU16String(*failure));
    }
    return completedOperation();
}

}  // namespace olvane
