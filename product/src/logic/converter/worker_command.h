#pragma once

#include <QString>
#include <QStringList>

namespace tulvio {

// A program and its arguments, each passed as one argument; never a command line for a shell.
struct WorkerCommand {
    QString program;
    QStringList arguments;
};

}  // namespace tulvio
