#pragma once

#include <QFuture>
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
    return QtFuture::makeExceptionalFuture(std::make_exception_ptr(OperationError(message)));
}

}  // namespace olvane
