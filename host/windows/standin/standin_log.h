#pragma once

// The stand-ins record what the host asked of them, one line per call, in the UTF-8 file named by
// TULVIO_STANDIN_LOG, so a test can read back what happened inside the program. Without the
// variable they record nothing.

#include <windows.h>

#include <string>

inline void StandInLog(const std::string& line) {
    wchar_t path[MAX_PATH];
    const DWORD length = ::GetEnvironmentVariableW(L"TULVIO_STANDIN_LOG", path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;
    // Appending through FILE_APPEND_DATA keeps each line whole even when several libraries of
    // the process write to the same file.
    HANDLE file = ::CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    const std::string text = line + "\n";
    DWORD written = 0;
    ::WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    ::CloseHandle(file);
}

inline std::string StandInSwitch(const wchar_t* name) {
    wchar_t value[64];
    const DWORD length = ::GetEnvironmentVariableW(name, value, 64);
    if (length == 0 || length >= 64) return {};
    return std::string(value, value + length);
}
