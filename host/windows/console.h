#pragma once

#include <cstdio>

// Opens a console of the process's own (for a start under a debugger without a parent console)
// and points standard output and error at it.
void OpenDebugConsole();

// Re-opens the stream on the device for writing. When that fails, the descriptor is made a copy
// of the fallback stream's descriptor, so output still goes somewhere it can be seen; when the
// fallback has no descriptor either, the stream is left as it is. True when the re-opening worked.
bool ReopenStream(std::FILE* stream, int descriptor, const char* device, std::FILE* fallback);
