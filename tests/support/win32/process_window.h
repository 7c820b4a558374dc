#pragma once

// Finding a test's program on the screen: the top-level windows that belong to its process.

#include <windows.h>

#include <string>

namespace wintest {

enum class Visibility { any, visible };

// The first top-level window of the process, of that window class when one is given.
inline HWND windowOfProcess(DWORD processId, const wchar_t* className = nullptr,
                            Visibility visibility = Visibility::visible) {
    struct Search {
        DWORD processId;
        const wchar_t* className;
        Visibility visibility;
        HWND found;
    } search{processId, className, visibility, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* search = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t windowClass[64] = {};
            GetClassNameW(window, windowClass, 64);
            if (owner != search->processId ||
                (search->visibility == Visibility::visible && !IsWindowVisible(window)) ||
                (search->className != nullptr && std::wstring(windowClass) != search->className)) {
                return TRUE;
            }
            search->found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace wintest
