#pragma once

// The three native plug-in services, each a library of its own beside the executable that
// exports one registration entry.

#include "engine/olvane_engine.h"

#ifdef OLVANE_PLUGIN_IMPLEMENTATION
#define OLVANE_PLUGIN_API __declspec(dllexport)
#else
#define OLVANE_PLUGIN_API __declspec(dllimport)
#endif

extern "C" {

OLVANE_PLUGIN_API void FileDialogsPluginRegisterWithRegistrar(OlvanePluginRegistrarRef registrar);
OLVANE_PLUGIN_API void ScreenInfoPluginRegisterWithRegistrar(OlvanePluginRegistrarRef registrar);
OLVANE_PLUGIN_API void WindowManagerPluginRegisterWithRegistrar(OlvanePluginRegistrarRef registrar);

}  // extern "C"
