/*
 * Converts between the UTF-16 strings the Windows API uses and UTF-8 byte strings. The first call
 * to the Win32 converter only measures the output length, and the second call fills a buffer of
 * exactly that size.
 */
#pragma once

// Windows speaks UTF-16; the tests' logs, expectations and files are UTF-8.

#include <windows.h>

#include <string>

namespace wintest {

inline std::string utf8(const std::wstring& text) {
    // Empty input returns at once, so the converter is never called with a zero length.
    if (text.empty()) return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string result(length, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), result.data(), length, nullptr,
                        nullptr);
    return result;
}

inline std::wstring wide(const std::string& text) {
    if (text.empty()) return {};
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0);
    std::wstring result(length, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), int(text.size()), result.data(), length);
    return result;
}

}  // namespace wintest
