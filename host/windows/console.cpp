#include "console.h"

#include "engine/olvane_engine.h"

#include <io.h>
#include <windows.h>

#include <iostream>

bool ReopenStream(std::FILE* stream, int descriptor, const char* device, std::FILE* fallback) {
    if (std::freopen(device, "w", stream) != nullptr) return true;
    // A failed re-opening may have closed the fallback too (it may be the very same stream). A
    // stream without a descriptor reports a negative one, and handing that to _dup2 would stop
    // the process through the run time's invalid-parameter handler.
    const int source = _fileno(fallback);
    if (source >= 0 && source != descriptor) _dup2(source, descriptor);
    return false;
}

void OpenDebugConsole() {
    if (!::AllocConsole()) return;
    ReopenStream(stdout, 1, "CONOUT$", stdout);
    ReopenStream(stderr, 2, "CONOUT$", stdout);
    // The iostream objects keep their own buffers; re-synchronising makes them write through the
    // re-opened C streams.
    std::ios::sync_with_stdio();
    OlvaneResyncOutputStreams();
}
