#pragma once

// Both engines (the Qt Quick one and the tests' stand-in) find the project's files the same way.

#include <windows.h>

#include <string>

namespace olvane::engine {

// The folder of the running program.
inline std::wstring programFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return path.substr(0, path.find_last_of(L"\\/"));
}

// Relative project paths belong to the program's install folder, not the working directory,
// which is wherever the user started the program from.
inline std::wstring inProgramFolder(const wchar_t* path) {
    const std::wstring text = path ? path : L"";
    const bool fromDrive =
        text.size() >= 3 && text[1] == L':' && (text[2] == L'\\' || text[2] == L'/');
    const bool network = text.size() >= 2 && text[0] == L'\\' && text[1] == L'\\';
    return fromDrive || network ? text : programFolder() + L"\\" + text;
}

}  // namespace olvane::engine
