#define OLVANE_PLUGIN_IMPLEMENTATION
#include "engine/olvane_plugins.h"
#include "standin/olvane_plugin_registrar.h"

// Stand-in for the native file dialogs service: it only attaches to the registrar it is given.
void FileDialogsPluginRegisterWithRegistrar(OlvanePluginRegistrarRef registrar) {
    OlvanePluginRegistrarAttach(registrar, "file dialogs");
}
