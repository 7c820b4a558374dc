#define OLVANE_PLUGIN_IMPLEMENTATION
#include "engine/olvane_plugins.h"
#include "standin/olvane_plugin_registrar.h"

// Stand-in for the native screen information service: it only attaches to the registrar it is
// given.
void ScreenInfoPluginRegisterWithRegistrar(OlvanePluginRegistrarRef registrar) {
    OlvanePluginRegistrarAttach(registrar, "screen information");
}
