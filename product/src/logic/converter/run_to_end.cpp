/*
 * Starts a program with every standard stream tied to the null device and reports through a shared
 * promise when it ends. Two signal handlers share settle, which disconnects the process first so
 * that no later signal reaches the finished promise, then frees the process later from the event
 * loop. The future is returned at once, so the caller never blocks while the program runs.
 */
#include "logic/converter/run_to_end.h"

#include "async/operation.h"
#include "logic/converter/worker_process.h"

#include <QProcess>
#include <QPromise>

#include <exception>
#include <memory>

namespace tulvio {

QFuture<void> runToEnd(const WorkerCommand& command) {
    auto* process = new QProcess;
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    const auto settle = [process, promise](std::exception_ptr error) {
        process->disconnect();
        if (error) promise->setException(error);
        promise->finish();
        process->deleteLater();
    };
    QObject::connect(process, &QProcess::finished, process, [settle] { settle(nullptr); });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, settle](QProcess::ProcessError error) {
                         // Any other error is ignored here, and the operation waits for finished,
                         // which settles without an error.
                         if (error != QProcess::FailedToStart) return;
                         settle(std::make_exception_ptr(olvane::OperationError(
                             QStringLiteral("cannot start %1: %2")
                                 .arg(process->program(), process->errorString()))));
                     });
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // Program and arguments are set through prepareWorkerStart, so start is called without
    // arguments.
    prepareWorkerStart(*process, command);
    process->start();
    return promise->future();
}

}  // namespace tulvio
