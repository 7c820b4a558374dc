#pragma once

// The UI engine as the host sees it: exactly the operations the host window and the process
// entry ask of it. The engine is a library of its own beside the executable; everything behind
// these handles is the engine's business.

#include <windows.h>

#include <stdint.h>

#ifdef OLVANE_ENGINE_IMPLEMENTATION
#define OLVANE_ENGINE_API __declspec(dllexport)
#else
#define OLVANE_ENGINE_API __declspec(dllimport)
#endif

extern "C" {

typedef struct OlvaneEngine* OlvaneEngineRef;
typedef struct OlvaneViewController* OlvaneViewControllerRef;
typedef struct OlvaneView* OlvaneViewRef;
typedef struct OlvanePluginRegistrar* OlvanePluginRegistrarRef;

// What the engine is to load. Paths may be relative; the engine resolves them against the folder
// of the executable, so the program starts the same from any working directory.
typedef struct {
    const wchar_t* assets_path;
    const wchar_t* icu_data_path;
    const wchar_t* app_library_path;
    // Empty or null: the app library's default entry point.
    const char* entrypoint;
    int entrypoint_argc;
    const char** entrypoint_argv;
    // 0 is the engine's default for both.
    int32_t graphics_option;
    int32_t thread_option;
} OlvaneEngineProperties;

typedef void (*OlvaneFrameCallback)(void* user_data);

// Null when the engine cannot be set up at all.
OLVANE_ENGINE_API OlvaneEngineRef OlvaneEngineCreate(const OlvaneEngineProperties* properties);

// Takes ownership of the engine, starts it and makes its view of the given physical size. When
// that fails the controller holds neither engine nor view (the engine is then already gone).
OLVANE_ENGINE_API OlvaneViewControllerRef OlvaneViewControllerCreate(int width, int height,
                                                                     OlvaneEngineRef engine);
OLVANE_ENGINE_API OlvaneEngineRef OlvaneViewControllerGetEngine(OlvaneViewControllerRef controller);
OLVANE_ENGINE_API OlvaneViewRef OlvaneViewControllerGetView(OlvaneViewControllerRef controller);
// Shuts the view and the engine down.
OLVANE_ENGINE_API void OlvaneViewControllerDestroy(OlvaneViewControllerRef controller);
// Schedules a frame.
OLVANE_ENGINE_API void OlvaneViewControllerForceRedraw(OlvaneViewControllerRef controller);
// Offers a message of the top-level window to the engine and its plug-ins first. True when
// handled, with the result in *result.
OLVANE_ENGINE_API bool OlvaneViewControllerHandleTopLevelWindowProc(
    OlvaneViewControllerRef controller, HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam,
    LRESULT* result);

// The child window to embed.
OLVANE_ENGINE_API HWND OlvaneViewGetHWND(OlvaneViewRef view);

// Runs the callback once, when the next frame is ready.
OLVANE_ENGINE_API void OlvaneEngineSetNextFrameCallback(OlvaneEngineRef engine,
                                                        OlvaneFrameCallback callback,
                                                        void* user_data);
OLVANE_ENGINE_API void OlvaneEngineReloadSystemFonts(OlvaneEngineRef engine);
// The registrar of the named plug-in service; null when the engine is not running.
OLVANE_ENGINE_API OlvanePluginRegistrarRef OlvaneEngineGetPluginRegistrar(OlvaneEngineRef engine,
                                                                          const char* service_name);

// Dots per inch of the monitor; 96 at 100 % scaling.
OLVANE_ENGINE_API UINT OlvaneGetDpiForMonitor(HMONITOR monitor);

// Makes the engine's own output follow a console opened after it was loaded.
OLVANE_ENGINE_API void OlvaneResyncOutputStreams(void);

}  // extern "C"
