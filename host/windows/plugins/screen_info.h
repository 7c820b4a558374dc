#pragma once

// What the screen-information plug-in tells the other plug-ins about the monitor a window is on.

#include <windows.h>

#ifdef OLVANE_SCREEN_INFO_IMPLEMENTATION
#define OLVANE_SCREEN_INFO_API __declspec(dllexport)
#else
#define OLVANE_SCREEN_INFO_API __declspec(dllimport)
#endif

struct ScreenInfo {
    // Dots per inch; 96 at 100 % scaling.
    UINT dpi;
    // The monitor's area without the taskbar, in physical pixels.
    RECT workArea;
};

extern "C" OLVANE_SCREEN_INFO_API ScreenInfo ScreenInfoForWindow(HWND window);
