/*
 * Imitates the engine's C interface for the host's tests, writing one tab-separated log line per
 * notable call. The engine records the resolved app library path and the entry point arguments;
 * the view controller owns both engine and view, and makes the view's window only when the app
 * library file exists and view failure is not switched on. ForceRedraw posts a private message to
 * the view's window, whose procedure paints, runs and clears the one-shot frame callback and logs
 * whether the root window was visible before and after. Registrars are handed out only while the
 * engine runs and live in the engine's list.
 */
#define OLVANE_ENGINE_IMPLEMENTATION
#include "engine/olvane_engine.h"
#include "engine/program_folder.h"
#include "standin/olvane_plugin_registrar.h"
#include "standin/standin_log.h"

#include <memory>
#include <string>
#include <vector>

// A small engine of our own that behaves, towards the host, like the real one: it resolves the
// project, makes a child window that paints, produces frames on request, answers DPI queries and
// hands out one registrar per service. It records every call in the stand-in log.
//
// Switches: TULVIO_STANDIN_VIEW=fail makes view creation fail (as a missing app library does);
// TULVIO_STANDIN_FRAMES=none makes it never produce a frame; TULVIO_STANDIN_READY names an event
// that is set once the first frame has been handled, so a test can look at the window then.

struct OlvanePluginRegistrar {
    // Borrowed; the engine owns each registrar through its registrars list.
    OlvaneEngine* engine;
    std::string service_name;
};

struct OlvaneEngine {
    std::wstring app_library_path;
    std::vector<std::string> arguments;
    // One-shot: ProduceFrame clears it before calling it.
    OlvaneFrameCallback next_frame = nullptr;
    void* next_frame_data = nullptr;
    // Set only once a view exists; registrars are refused before that.
    bool running = false;
    // unique_ptr keeps each registrar's address fixed as the vector grows, since plug-ins hold
    // those pointers.
    std::vector<std::unique_ptr<OlvanePluginRegistrar>> registrars;
};

struct OlvaneView {
    HWND hwnd = nullptr;
    // Borrowed from the controller that owns both the engine and the view.
    OlvaneEngine* engine = nullptr;
};

struct OlvaneViewController {
    std::unique_ptr<OlvaneEngine> engine;
    std::unique_ptr<OlvaneView> view;
};

namespace {

// In the application range, so it cannot clash with system messages the view receives.
constexpr UINT kFrameMessage = WM_APP + 1;
constexpr wchar_t kViewClass[] = L"OLVANE_STANDIN_VIEW";

// Measures first, then converts; an empty input returns early because a zero length would make the
// measuring call fail.
std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int length = ::WideCharToMultiByte(
        CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string result(length, '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), result.data(),
                          length, nullptr, nullptr);
    return result;
}

// Whether the view's top-level ancestor, the host's window once embedded, is visible.
bool RootVisible(HWND view) { return ::IsWindowVisible(::GetAncestor(view, GA_ROOT)) != FALSE; }

void SignalReady() {
    wchar_t name[128];
    const DWORD length = ::GetEnvironmentVariableW(L"TULVIO_STANDIN_READY", name, 128);
    // Zero means the variable is unset and 128 or more means the name did not fit the buffer; both
    // skip the signal.
    if (length == 0 || length >= 128) return;
    // The event belongs to the test; a missing one is ignored.
    HANDLE event = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, name);
    if (event == nullptr) return;
    ::SetEvent(event);
    ::CloseHandle(event);
}

void ProduceFrame(OlvaneView* view) {
    // With frames switched off no callback runs, so nothing the host set up on the frame happens;
    // the log still notes visibility and the test is still signalled.
    if (StandInSwitch(L"TULVIO_STANDIN_FRAMES") == "none") {
        StandInLog("frame\tnone\t" + std::to_string(RootVisible(view->hwnd)));
        SignalReady();
        return;
    }
    ::InvalidateRect(view->hwnd, nullptr, TRUE);
    ::UpdateWindow(view->hwnd);
    OlvaneEngine* engine = view->engine;
    const bool visible_before = RootVisible(view->hwnd);
    // Copied before clearing, so a callback that sets a new one for the next frame keeps it.
    const OlvaneFrameCallback callback = engine->next_frame;
    void* data = engine->next_frame_data;
    // Once only: the next frame after this one needs a callback set anew.
    engine->next_frame = nullptr;
    if (callback != nullptr) callback(data);
    // Logs visibility before and after the callback, e.g. frame, 0, 1 when the callback showed a
    // hidden window.
    StandInLog("frame\t" + std::to_string(visible_before) + "\t" +
               std::to_string(RootVisible(view->hwnd)));
    SignalReady();
}

LRESULT CALLBACK ViewProcedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    auto* view = reinterpret_cast<OlvaneView*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    switch (message) {
        case kFrameMessage:
            // Messages that arrive before the user data is set find no view and produce no frame.
            if (view != nullptr) ProduceFrame(view);
            return 0;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = ::BeginPaint(hwnd, &paint);
            HBRUSH brush = ::CreateSolidBrush(RGB(0x00, 0x6A, 0x6A));
            ::FillRect(dc, &paint.rcPaint, brush);
            ::DeleteObject(brush);
            ::EndPaint(hwnd, &paint);
            return 0;
        }
        case WM_ERASEBKGND:
            // WM_PAINT fills every invalid area, so erasing first is skipped.
            return 1;
    }
    return ::DefWindowProcW(hwnd, message, wparam, lparam);
}

HMODULE ThisModule() {
    HMODULE module = nullptr;
    ::GetModuleHandleExW(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<LPCWSTR>(&ViewProcedure), &module);
    return module;
}

HWND MakeViewWindow(int width, int height) {
    // Registration is tried again on each call until it succeeds.
    static bool registered = false;
    if (!registered) {
        WNDCLASSW description{};
        description.lpfnWndProc = ViewProcedure;
        description.hInstance = ThisModule();
        description.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        description.lpszClassName = kViewClass;
        registered = ::RegisterClassW(&description) != 0;
    }
    // Parked under the message-only parent until the host embeds it.
    return ::CreateWindowExW(0, kViewClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, width, height,
                             HWND_MESSAGE, nullptr, ThisModule(), nullptr);
}

}  // namespace

OlvaneEngineRef OlvaneEngineCreate(const OlvaneEngineProperties* properties) {
    if (properties == nullptr) return nullptr;
    auto engine = std::make_unique<OlvaneEngine>();
    // A relative path resolves under the program folder, so data\app.so becomes the program
    // folder, a backslash and data\app.so.
    engine->app_library_path = olvane::engine::inProgramFolder(properties->app_library_path);
    for (int i = 0; i < properties->entrypoint_argc; ++i) {
        // Copies each argument, so the host's pointers need to live only during this call.
        engine->arguments.emplace_back(properties->entrypoint_argv[i]);
    }
    StandInLog("project\t" + Utf8(engine->app_library_path));
    StandInLog("entrypoint\t" + std::string(properties->entrypoint ? properties->entrypoint : ""));
    StandInLog("options\t" + std::to_string(properties->graphics_option) + "\t" +
               std::to_string(properties->thread_option));
    StandInLog("arguments\t" + std::to_string(engine->arguments.size()));
    for (const std::string& argument : engine->arguments) StandInLog("argument\t" + argument);
    // Logs 1 when the process has a console window or a console input code page.
    StandInLog("console\t" +
               std::to_string(::GetConsoleWindow() != nullptr || ::GetConsoleCP() != 0));
    return engine.release();
}

OlvaneViewControllerRef OlvaneViewControllerCreate(int width, int height, OlvaneEngineRef engine) {
    auto controller = std::make_unique<OlvaneViewController>();
    // Takes the engine over at once, so each early return below deletes it and hands back a
    // controller with no engine and no view.
    std::unique_ptr<OlvaneEngine> owned(engine);
    if (!owned) return controller.release();

    // The app library is what the view shows; without it there is nothing to run.
    const DWORD attributes = ::GetFileAttributesW(owned->app_library_path.c_str());
    const bool app_library_found =
        attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    // Either case logs one failure line and yields that empty controller, whose getters then
    // answer null.
    if (!app_library_found || StandInSwitch(L"TULVIO_STANDIN_VIEW") == "fail") {
        StandInLog("view\tfailed");
        return controller.release();
    }
    auto view = std::make_unique<OlvaneView>();
    view->hwnd = MakeViewWindow(width, height);
    if (view->hwnd == nullptr) {
        StandInLog("view\tfailed");
        return controller.release();
    }
    // The window reaches its view through GWLP_USERDATA, which ViewProcedure reads back.
    view->engine = owned.get();
    ::SetWindowLongPtrW(view->hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view.get()));
    // Only from here may plug-ins get registrars.
    owned->running = true;
    StandInLog("view\tcreated\t" + std::to_string(width) + "\t" + std::to_string(height));
    controller->engine = std::move(owned);
    controller->view = std::move(view);
    return controller.release();
}

OlvaneEngineRef OlvaneViewControllerGetEngine(OlvaneViewControllerRef controller) {
    return controller ? controller->engine.get() : nullptr;
}

OlvaneViewRef OlvaneViewControllerGetView(OlvaneViewControllerRef controller) {
    return controller ? controller->view.get() : nullptr;
}

void OlvaneViewControllerDestroy(OlvaneViewControllerRef controller) {
    if (controller == nullptr) return;
    if (controller->view) {
        // Whether the host has already asked its message loop to end when the engine goes.
        MSG quit;
        // Peeks without removing, so the host's loop still sees WM_QUIT and ends.
        const bool quit_pending = ::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE);
        StandInLog("shutdown\t" + std::to_string(quit_pending));
        // IsWindow guards against a view window already destroyed along with the host's window.
        if (::IsWindow(controller->view->hwnd)) ::DestroyWindow(controller->view->hwnd);
    }
    // Members go in reverse order: the view first, then the engine with its registrars.
    delete controller;
}

void OlvaneViewControllerForceRedraw(OlvaneViewControllerRef controller) {
    if (controller == nullptr || !controller->view) return;
    // Frames come from the engine's own schedule, never from inside the caller.
    ::PostMessageW(controller->view->hwnd, kFrameMessage, 0, 0);
}

bool OlvaneViewControllerHandleTopLevelWindowProc(OlvaneViewControllerRef, HWND, UINT, WPARAM,
                                                  LPARAM, LRESULT*) {
    // Declines every message, so the host always handles them itself.
    return false;
}

HWND OlvaneViewGetHWND(OlvaneViewRef view) { return view ? view->hwnd : nullptr; }

void OlvaneEngineSetNextFrameCallback(OlvaneEngineRef engine, OlvaneFrameCallback callback,
                                      void* user_data) {
    if (engine == nullptr) return;
    engine->next_frame = callback;
    engine->next_frame_data = user_data;
}

void OlvaneEngineReloadSystemFonts(OlvaneEngineRef engine) {
    if (engine != nullptr) StandInLog("fonts\treloaded");
}

OlvanePluginRegistrarRef OlvaneEngineGetPluginRegistrar(OlvaneEngineRef engine,
                                                        const char* service_name) {
    // Every call adds a new registrar, even for a name already given out.
    if (engine == nullptr || !engine->running || service_name == nullptr) return nullptr;
    engine->registrars.push_back(
        std::make_unique<OlvanePluginRegistrar>(OlvanePluginRegistrar{engine, service_name}));
    return engine->registrars.back().get();
}

void OlvanePluginRegistrarAttach(OlvanePluginRegistrarRef registrar, const char* plugin_name) {
    StandInLog("plugin\t" + (registrar ? registrar->service_name : std::string("(none)")) + "\t" +
               plugin_name);
}

UINT OlvaneGetDpiForMonitor(HMONITOR monitor) {
    UINT dpi = 0;
    // Looked up at run time, so a system without shcore.dll or GetDpiForMonitor still gets an
    // answer.
    if (HMODULE shcore = ::LoadLibraryW(L"shcore.dll")) {
        using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
        const auto query = reinterpret_cast<GetDpiForMonitorFunction>(
            reinterpret_cast<void*>(::GetProcAddress(shcore, "GetDpiForMonitor")));
        UINT dpi_y = 0;
        // 0 is the effective DPI, the one the user's scaling setting gives.
        if (query != nullptr && FAILED(query(monitor, 0, &dpi, &dpi_y))) dpi = 0;
        ::FreeLibrary(shcore);
    }
    // Fallback: the screen device context's horizontal DPI, the same for every monitor.
    if (dpi == 0) {
        HDC screen = ::GetDC(nullptr);
        dpi = static_cast<UINT>(::GetDeviceCaps(screen, LOGPIXELSX));
        ::ReleaseDC(nullptr, screen);
    }
    StandInLog("dpi\t" + std::to_string(dpi));
    return dpi;
}

void OlvaneResyncOutputStreams() { StandInLog("resync"); }
