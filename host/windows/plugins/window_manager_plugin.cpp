#define OLVANE_PLUGIN_IMPLEMENTATION
#include "engine/olvane_plugins.h"
#include "engine/olvane_registrar.h"
#include "plugins/native_window_service.h"

// Gives the app library window management of the host's top-level window and keeps the window
// at least as large as the app asked.
void WindowManagerPluginRegisterWithRegistrar(OlvanePluginRegistrarRef registrar) {
    if (registrar == nullptr) return;
    auto* service = new NativeWindowService(
        [registrar] { return OlvanePluginRegistrarGetTopLevelWindow(registrar); });
    OlvanePluginRegistrarAddTopLevelWindowProc(
        registrar,
        [](HWND, UINT message, WPARAM, LPARAM lparam, LRESULT* result, void* data) {
            return static_cast<NativeWindowService*>(data)->handleMessage(message, lparam, result);
        },
        service);
    // The engine owns the service from here on.
    OlvanePluginRegistrarSetWindowService(registrar, service);
}
