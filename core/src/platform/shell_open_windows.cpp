/*
 * Loads ShellExecuteW from shell32 for a single call, runs the open verb on the URL and frees the
 * library on every path after it has loaded. Refusals come back as readable text.
 */
#include "platform/shell_open.h"

#include <windows.h>

namespace olvane {

namespace {

using ShellExecuteWFunction = INT_PTR(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);

// Widens the ASCII digits of a number one unit at a time.
std::u16string toU16(const std::string& text) { return std::u16string(text.begin(), text.end()); }

}  // namespace

std::optional<std::u16string> shellOpen(const std::u16string& url) {
    // Loaded per call, so a system without the shell still runs everything else.
    HMODULE shell32 = LoadLibraryW(L"shell32.dll");
    if (!shell32) return u"shell32.dll could not be loaded (code " + toU16(std::to_string(GetLastError())) + u")";
    const auto shellExecute = reinterpret_cast<ShellExecuteWFunction>(
        reinterpret_cast<void*>(GetProcAddress(shell32, "ShellExecuteW")));
    if (!shellExecute) {
        // Freed before returning, since the load itself succeeded.
        FreeLibrary(shell32);
        return u"ShellExecuteW is missing from shell32.dll";
    }
    const std::wstring operation = L"open";
    const std::wstring file(url.begin(), url.end());
    const INT_PTR result =
        shellExecute(nullptr, operation.c_str(), file.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    FreeLibrary(shell32);
    // Results of 32 and below are error codes; for example, 2 gives "... (code 2)".
    if (result > 32) return std::nullopt;
    return u"ShellExecuteW failed for \"" + url + u"\" (code " + toU16(std::to_string(result)) + u")";
}

}  // namespace olvane
