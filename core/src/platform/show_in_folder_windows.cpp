#include "platform/show_in_folder.h"

#include "async/operation.h"
#include "platform/process_run.h"

#include <QDir>
#include <QPromise>
#include <QThreadPool>

#include <memory>

#include <windows.h>

namespace olvane {

QFuture<void> showInFolder(const QString& file) {
    // Explorer from the Windows folder, never a program of that name found elsewhere.
    wchar_t windows[MAX_PATH];
    const UINT length = ::GetWindowsDirectoryW(windows, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return failedOperation(QStringLiteral("no Windows folder"));
    std::u16string explorer(reinterpret_cast<const char16_t*>(windows), length);
    explorer += u"\\explorer.exe";
    // "/select," and the path as two arguments: Explorer reads them as one request, and the
    // path is quoted by the command line where it needs to be.
    const std::vector<std::u16string> arguments = {u"/select,",
                                                   QDir::toNativeSeparators(file).toStdU16String()};

    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    // Waiting for Explorer to hand the request on must not hold up the window.
    QThreadPool::globalInstance()->start([promise, explorer, arguments] {
        // Explorer's exit code says nothing about success; only a failed start counts.
        const ProcessExit exit = runToExit(explorer, arguments);
        if (!exit.exitCode) {
            promise->setException(
                std::make_exception_ptr(OperationError(QString::fromStdU16String(exit.failure))));
        }
        promise->finish();
    });
    return promise->future();
}

}  // namespace olvane
