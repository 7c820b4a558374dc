/*
 * Builds a quoted command line, starts the program without a window and blocks until it ends, then
 * reads its exit code. Each failure comes back as text instead of a code.
 */
#include "platform/process_run.h"

#include "platform/windows_command_line.h"

#include <windows.h>

namespace olvane {

namespace {

// Only decimal digits pass through here, so widening each byte is exact.
std::u16string toU16(const std::string& text) { return std::u16string(text.begin(), text.end()); }

}  // namespace

ProcessExit runToExit(const std::u16string& program, const std::vector<std::u16string>& arguments) {
    // CreateProcessW may write into the command line, so it gets a buffer of its own.
    std::wstring commandLine;
    for (const char16_t c : windowsCommandLine(program, arguments)) commandLine += wchar_t(c);

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    // With no application name given, the first token of the command line names the program, and
    // that name is searched for.
    if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE,
                          CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT, nullptr, nullptr, &startup,
                          &process)) {
        const DWORD error = ::GetLastError();
        return {std::nullopt,
                u"cannot start " + program + u" (code " + toU16(std::to_string(error)) + u")"};
    }
    ::CloseHandle(process.hThread);
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    const bool known = ::GetExitCodeProcess(process.hProcess, &exitCode) != FALSE;
    ::CloseHandle(process.hProcess);
    if (!known) return {std::nullopt, u"the exit code of " + program + u" cannot be read"};
    return {exitCode, {}};
}

}  // namespace olvane
