// Stands in for powershell.exe and cmd.exe: records its own path and the arguments it received,
// split by the system's rules (CommandLineToArgvW), in UTF-8, each followed by a NUL, into the
// file named by TULVIO_FIXTURE_RECORD. Exits with 7 so the caller's exit code can be checked.

#include <windows.h>

#include <shellapi.h>

#include <string>

namespace {

std::string utf8(const wchar_t* text) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1) return {};
    std::string result(length - 1, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, result.data(), length, nullptr, nullptr);
    return result;
}

}  // namespace

int wmain() {
    wchar_t recordPath[MAX_PATH];
    const DWORD length = GetEnvironmentVariableW(L"TULVIO_FIXTURE_RECORD", recordPath, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return 2;

    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::string record = utf8(self) + '\0';
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr) return 3;
    for (int i = 1; i < count; ++i) record += utf8(arguments[i]) + '\0';
    LocalFree(arguments);

    HANDLE file = CreateFileW(recordPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 4;
    DWORD written = 0;
    WriteFile(file, record.data(), static_cast<DWORD>(record.size()), &written, nullptr);
    CloseHandle(file);
    return 7;
}
