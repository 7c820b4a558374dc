#define OLVANE_PLUGIN_IMPLEMENTATION
#include "engine/olvane_plugins.h"
#include "standin/olvane_plugin_registrar.h"

// Stand-in for the native window management service: it only attaches to the registrar it is given.
void WindowManagerPluginRegisterWithRegistrar(OlvanePluginRegistrarRef registrar) {
    OlvanePluginRegistrarAttach(registrar, "window management");
}
