/*
 * Runs xdg-open on the URL as a background process and settles a promise from its signals. A
 * normal exit with code 0 completes the operation; any other end, or a failed start, fails it with
 * the reason.
 */
#include "platform/open_url.h"

#include "async/operation.h"

#include <QProcess>

#include <memory>

namespace olvane {

namespace {

const QString opener = QStringLiteral("xdg-open");

QString refusal(const QString& url, const QString& reason) {
    return QStringLiteral("%1 failed for \"%2\" (%3)").arg(opener, url, reason);
}

}  // namespace

QFuture<void> openUrl(const QString& url) {
    // Shared by both signal handlers, since either one may settle the operation.
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    auto* process = new QProcess;
    process->setProgram(opener);
    process->setArguments({url});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());

    auto settle = [promise, process](const std::optional<QString>& failure) {
        if (failure) promise->setException(std::make_exception_ptr(OperationError(*failure)));
        promise->finish();
        // Deferred, because settle runs inside a signal of this same process.
        process->deleteLater();
    };
    QObject::connect(process, &QProcess::finished, process,
                     [settle, url](int exitCode, QProcess::ExitStatus status) {
                         // A crash is not a normal exit, so it fails even when the code reads 0.
                         if (status == QProcess::NormalExit && exitCode == 0) return settle(std::nullopt);
                         settle(refusal(url, QStringLiteral("code %1").arg(exitCode)));
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [settle, url, process](QProcess::ProcessError error) {
                         // Other errors are followed by finished, which settles; a failed start
                         // never emits finished.
                         if (error != QProcess::FailedToStart) return;
                         settle(refusal(url, process->errorString()));
                     });
    process->start();
    return promise->future();
}

}  // namespace olvane
