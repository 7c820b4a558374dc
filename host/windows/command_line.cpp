#include "command_line.h"

#include <windows.h>

#include <shellapi.h>

#include <cwchar>

std::vector<std::string> CommandLineArguments() {
    int count = 0;
    wchar_t** arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (arguments == nullptr) return {};

    std::vector<std::string> result;
    // The first is the program path, which the engine has no use for.
    for (int i = 1; i < count; ++i) result.push_back(ToUtf8(arguments[i]));
    ::LocalFree(arguments);
    return result;
}

std::string ToUtf8(const wchar_t* text) {
    if (text == nullptr) return {};
    const int measured = ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, -1, nullptr, 0,
                                               nullptr, nullptr);
    // Checked before taking the terminator off: a failed measurement is 0, not a huge length.
    if (measured == 0) return {};
    const unsigned int length = static_cast<unsigned int>(measured) - 1;
    if (length == 0) return {};

    std::string result(length, '\0');
    const int written = ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text,
                                              static_cast<int>(std::wcslen(text)), result.data(),
                                              static_cast<int>(length), nullptr, nullptr);
    if (written == 0) return {};
    return result;
}
