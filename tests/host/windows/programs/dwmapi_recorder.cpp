#include "standin/standin_log.h"

#include <windows.h>

// Takes the place of dwmapi.dll beside the program under test (loaded instead of Wine's through
// WINEDLLOVERRIDES), so the test can read which title-bar attribute the host set, and to what.
extern "C" __declspec(dllexport) HRESULT WINAPI
    DwmSetWindowAttribute(HWND, DWORD attribute, LPCVOID value, DWORD size) {
    std::string text = "dwm\t" + std::to_string(attribute) + "\t";
    if (size == sizeof(BOOL) && value != nullptr) {
        text += std::to_string(*static_cast<const BOOL*>(value));
    } else {
        text += "size " + std::to_string(size);
    }
    StandInLog(text);
    return S_OK;
}
