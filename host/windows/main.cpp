#include "command_line.h"
#include "console.h"
#include "engine_project.h"
#include "engine_window.h"

#include <objbase.h>
#include <windows.h>

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
    // A start from a command prompt writes there; a start under a debugger gets a console of its
    // own so the engine's diagnostics can be read. A start from the shell has none.
    if (!::AttachConsole(ATTACH_PARENT_PROCESS) && ::IsDebuggerPresent()) OpenDebugConsole();

    // The plug-ins' dialogs and shell calls expect a single-threaded apartment.
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    // Relative on purpose: the engine resolves it against the executable's folder, not the
    // working directory.
    EngineProject project(L"data");
    project.SetEntrypointArguments(CommandLineArguments());

    EngineWindow window(project);
    if (!window.Create(L"tulvio", {10, 10}, {1280, 720})) return 1;
    window.SetQuitWhenClosed(true);

    MSG message;
    // -1 is an error, not a message: it must end the loop rather than spin.
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }

    ::CoUninitialize();
    return 0;
}
