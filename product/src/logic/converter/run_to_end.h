#pragma once

#include "logic/converter/worker_command.h"

#include <QFuture>

namespace tulvio {

// Runs a program until it ends, without waiting on the UI thread. Its output and exit code are
// of no interest; the operation fails only when the program cannot be started.
QFuture<void> runToEnd(const WorkerCommand& command);

}  // namespace tulvio
