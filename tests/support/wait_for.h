#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFuture>

#include <stdexcept>

namespace testing_support {

// Runs the event loop until the operation settles; a test that would hang fails instead. The
// limit only guards against hangs, so it is generous enough for a loaded two-core machine.
template <typename T>
void waitFor(const QFuture<T>& future, int timeoutMs = 120000) {
    QDeadlineTimer deadline(timeoutMs);
    while (!future.isFinished()) {
        if (deadline.hasExpired()) throw std::runtime_error("operation did not finish in time");
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

// The message of the failure an operation ended with, or empty when it succeeded.
template <typename T>
std::string failureOf(QFuture<T> future) {
    waitFor(future);
    try {
        future.waitForFinished();
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

}  // namespace testing_support
