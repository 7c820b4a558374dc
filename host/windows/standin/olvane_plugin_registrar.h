#pragma once

// What the stand-in engine offers its plug-ins: a plug-in attaches itself to the registrar it
// was given, and the engine records which plug-in took which service.

#include "engine/olvane_engine.h"

extern "C" OLVANE_ENGINE_API void OlvanePluginRegistrarAttach(OlvanePluginRegistrarRef registrar,
                                                              const char* plugin_name);
