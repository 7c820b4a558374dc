/*
 * Builds the engine from the project, fills the window with its view and tears the engine down
 * before the window goes. OnCreated makes the view controller, which owns the engine, registers
 * the plug-ins, embeds the view's native window and asks for a frame whose callback shows the
 * window. HandleMessage offers each message to the controller before the base class, and reloads
 * fonts on WM_FONTCHANGE. view_controller_ is the shared state: it is empty before creation and
 * after OnDestroying, and each handler checks it first.
 */
#include "engine_window.h"

#include "engine/olvane_plugins.h"

#include <vector>

namespace {

// The pointers placed in arguments and properties point into the project's strings and into this
// local vector, so they stay valid only until this function returns.
OlvaneViewController* MakeViewController(const EngineProject& project, int width, int height) {
    std::vector<const char*> arguments;
    for (const std::string& argument : project.EntrypointArguments()) {
        arguments.push_back(argument.c_str());
    }
    OlvaneEngineProperties properties{};
    properties.assets_path = project.AssetsPath().c_str();
    properties.icu_data_path = project.IcuDataPath().c_str();
    properties.app_library_path = project.AppLibraryPath().c_str();
    properties.entrypoint = project.Entrypoint().c_str();
    properties.entrypoint_argc = static_cast<int>(arguments.size());
    properties.entrypoint_argv = arguments.data();
    properties.graphics_option = project.GraphicsOption();
    properties.thread_option = project.ThreadOption();

    // The controller takes the engine over, even when it then fails to start it.
    return OlvaneViewControllerCreate(width, height, OlvaneEngineCreate(&properties));
}

}  // namespace

EngineWindow::EngineWindow(const EngineProject& project) : project_(project) {}

// Destroys the controller, and with it the engine, first thing in destruction; after OnDestroying
// it is already empty and this does nothing.
EngineWindow::~EngineWindow() { view_controller_.reset(); }

bool EngineWindow::OnCreated() {
    if (!Win32Window::OnCreated()) return false;

    // The view starts at the client area's size, right minus left by bottom minus top.
    const RECT frame = ClientArea();
    view_controller_.reset(
        MakeViewController(project_, frame.right - frame.left, frame.bottom - frame.top));
    OlvaneEngineRef engine =
        view_controller_ ? OlvaneViewControllerGetEngine(view_controller_.get()) : nullptr;
    OlvaneViewRef view =
        view_controller_ ? OlvaneViewControllerGetView(view_controller_.get()) : nullptr;
    // A missing engine or view means the engine did not start; returning false reports the failure
    // to the base class, and the controller is still released later by OnDestroying or the
    // destructor.
    if (engine == nullptr || view == nullptr) return false;

    RegisterPlugins(engine);
    EmbedChild(OlvaneViewGetHWND(view));

    // The lambda captures nothing: the window travels as user data, so it must stay alive until
    // that frame arrives.
    OlvaneEngineSetNextFrameCallback(
        engine, [](void* window) { static_cast<EngineWindow*>(window)->Show(); }, this);
    // The callback is in place first, so the frame this asks for is the one that shows us.
    OlvaneViewControllerForceRedraw(view_controller_.get());
    return true;
}

// The engine may answer null for a service name, for example when it is not running; the
// file-dialog and window-manager registrations then do nothing.
void EngineWindow::RegisterPlugins(OlvaneEngineRef engine) {
    FileDialogsPluginRegisterWithRegistrar(
        OlvaneEngineGetPluginRegistrar(engine, "olvane_file_dialogs"));
    ScreenInfoPluginRegisterWithRegistrar(
        OlvaneEngineGetPluginRegistrar(engine, "olvane_screen_info"));
    WindowManagerPluginRegisterWithRegistrar(
        OlvaneEngineGetPluginRegistrar(engine, "olvane_window_manager"));
}

void EngineWindow::OnDestroying() {
    if (view_controller_) {
        // Emptied before the engine goes, so messages sent during its shutdown find no engine.
        ViewController controller = std::move(view_controller_);
        controller.reset();
    }
    Win32Window::OnDestroying();
}

LRESULT EngineWindow::HandleMessage(HWND hwnd, UINT message, WPARAM wparam,
                                    LPARAM lparam) noexcept {
    if (view_controller_) {
        LRESULT result = 0;
        // A true answer ends handling here with the controller's result, so neither the font
        // reload nor the base class sees the message.
        if (OlvaneViewControllerHandleTopLevelWindowProc(view_controller_.get(), hwnd, message,
                                                         wparam, lparam, &result)) {
            return result;
        }
    }
    // Fonts reload only after the controller declined the message, and the base class still
    // handles it.
    if (message == WM_FONTCHANGE && view_controller_) {
        OlvaneEngineReloadSystemFonts(OlvaneViewControllerGetEngine(view_controller_.get()));
    }
    return Win32Window::HandleMessage(hwnd, message, wparam, lparam);
}
