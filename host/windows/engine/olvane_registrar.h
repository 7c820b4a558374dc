#pragma once

// What the Qt Quick engine offers its plug-ins beyond the host's operations. The plug-ins are
// built with the same compiler and Qt as the engine, so a C++ service may cross this line.

#include "engine/olvane_engine.h"

namespace olvane {
class WindowService;
}

extern "C" {

// Offered every message of the top-level window before the host handles it; true when the
// message is handled, with the result in *result.
typedef bool (*OlvaneTopLevelWindowProc)(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
                                         LRESULT* result, void* user_data);

// The host's top-level window, which holds the engine's view.
OLVANE_ENGINE_API HWND OlvanePluginRegistrarGetTopLevelWindow(OlvanePluginRegistrarRef registrar);
OLVANE_ENGINE_API void OlvanePluginRegistrarAddTopLevelWindowProc(
    OlvanePluginRegistrarRef registrar, OlvaneTopLevelWindowProc procedure, void* user_data);

}  // extern "C"

// Hands the app library the window management the plug-in provides; the engine keeps the
// service until it shuts down.
OLVANE_ENGINE_API void OlvanePluginRegistrarSetWindowService(OlvanePluginRegistrarRef registrar,
                                                             olvane::WindowService* service);
