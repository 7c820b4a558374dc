#pragma once

#include <QFuture>
#include <QPromise>
#include <QString>

#include <exception>
#include <stdexcept>

namespace olvane {

// The failure an asynchronous operation ends with; its message is meant for logs and tests.
class OperationError : public std::runtime_error {
public:
    explicit OperationError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

inline QFuture<void> completedOperation() { return QtFuture::makeReadyFuture(); }

inline QFuture<void> failedOperation(const QString& message) {
    QPromise<void> promise;
    promise.start();
    promise.setException(std::make_exception_ptr(OperationError(message)));
    promise.finish();
    return promise.future();
}

}  // namespace olvane
