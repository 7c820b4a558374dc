#define OLVANE_PLUGIN_IMPLEMENTATION
#define OLVANE_SCREEN_INFO_IMPLEMENTATION
#include "engine/olvane_plugins.h"
#include "plugins/screen_info.h"

// The monitor that holds the larger part of the window, as the window manager places by it.
ScreenInfo ScreenInfoForWindow(HWND window) {
    HMONITOR monitor = ::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    ::GetMonitorInfoW(monitor, &info);
    return {OlvaneGetDpiForMonitor(monitor), info.rcWork};
}

// The service answers other plug-ins directly; the engine holds nothing for it.
void ScreenInfoPluginRegisterWithRegistrar(OlvanePluginRegistrarRef) {}
