#pragma once

#include "engine/olvane_engine.h"
#include "engine_project.h"
#include "win32_window.h"

#include <memory>

// The top-level window filled with the UI engine's view. It owns the engine (through the view
// controller), lets the engine see every window message first and shows itself once the engine
// has drawn, so the user never sees an empty frame.
class EngineWindow : public Win32Window {
public:
    explicit EngineWindow(const EngineProject& project);
    ~EngineWindow() override;

protected:
    LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) noexcept override;
    bool OnCreated() override;
    void OnDestroying() override;

private:
    struct ControllerDeleter {
        void operator()(OlvaneViewController* controller) const {
            OlvaneViewControllerDestroy(controller);
        }
    };
    using ViewController = std::unique_ptr<OlvaneViewController, ControllerDeleter>;

    void RegisterPlugins(OlvaneEngineRef engine);

    EngineProject project_;
    ViewController view_controller_;
};
