#pragma once

#include "logic/converter/worker_command.h"

class QProcess;

namespace tulvio {

// Readies the process to start exactly the command's program with its arguments. On Windows,
// CreateProcessW is given the program's own path and a command line quoted by
// windowsCommandLine, so a program of the same name on the search path or in the working folder
// can never stand in for it.
void prepareWorkerStart(QProcess& process, const WorkerCommand& command);

}  // namespace tulvio
