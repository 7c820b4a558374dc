#include "logic/converter/worker_process.h"

#include <QProcess>

#ifdef Q_OS_WIN
#include "platform/windows_command_line.h"

#include <QDir>

#include <memory>
#include <string>
#include <vector>
#endif

namespace tulvio {

void prepareWorkerStart(QProcess& process, const WorkerCommand& command) {
    process.setProgram(command.program);
    process.setArguments(command.arguments);
#ifdef Q_OS_WIN
    const std::u16string program = QDir::toNativeSeparators(command.program).toStdU16String();
    std::vector<std::u16string> arguments;
    for (const QString& argument : command.arguments)
        arguments.push_back(argument.toStdU16String());
    // CreateProcessW may write into the command line, so it gets a buffer of its own that lives
    // as long as the process object.
    auto commandLine = std::make_shared<std::wstring>();
    for (const char16_t c : olvane::windowsCommandLine(program, arguments)) {
        *commandLine += static_cast<wchar_t>(c);
    }
    auto application = std::make_shared<std::wstring>(program.begin(), program.end());
    process.setCreateProcessArgumentsModifier(
        [commandLine, application](QProcess::CreateProcessArguments* start) {
            start->applicationName = application->c_str();
            start->arguments = commandLine->data();
        });
#endif
}

}  // namespace tulvio
