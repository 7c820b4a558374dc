#define OLVANE_ENGINE_IMPLEMENTATION
#include "engine/olvane_engine.h"
#include "engine/olvane_registrar.h"
#include "engine/program_folder.h"

#include "engine.h"
#include "scene_dump.h"
#include "view_window.h"

#include <qpa/qplatformfontdatabase.h>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The engine of the Windows program: Qt Quick behind the operations the host declares. It runs on
// the host's thread and in the host's message loop, which dispatches Qt's own window messages.

struct OlvanePluginRegistrar {
    OlvaneEngine* engine;
    std::string serviceName;
};

struct OlvaneEngine {
    // Qt's application object outlives everything below it.
    std::unique_ptr<QGuiApplication> application;
    QString appLibraryPath;
    QStringList arguments;
    std::unique_ptr<ViewWindow> viewWindow;
    std::unique_ptr<olvane::WindowService> windowService;
    std::vector<std::unique_ptr<OlvanePluginRegistrar>> registrars;
    std::vector<std::pair<OlvaneTopLevelWindowProc, void*>> windowProcs;
    OlvaneFrameCallback nextFrame = nullptr;
    void* nextFrameData = nullptr;
    bool frameWanted = false;
    // Last, so the app's views go before the services and windows they use.
    std::unique_ptr<olvane::engine::Engine> engine;
};

struct OlvaneView {
    OlvaneEngine* engine = nullptr;
};

struct OlvaneViewController {
    std::unique_ptr<OlvaneEngine> engine;
    OlvaneView view;
};

namespace {

// Direct3D under Wine draws nothing but the clear colour; the software scene graph draws all.
bool runsUnderWine() {
    HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

void runNextFrameCallback(OlvaneEngine& engine) {
    engine.frameWanted = false;
    const OlvaneFrameCallback callback = std::exchange(engine.nextFrame, nullptr);
    if (callback != nullptr) callback(engine.nextFrameData);
}

// A frame needs the app's content, which arrives from the event loop after the entry has run.
// While the host keeps its window hidden Qt does not draw on screen, so the first frame is drawn
// off screen; later ones are the frames Qt shows.
void produceFrame(OlvaneEngine& engine) {
    if (!engine.frameWanted || !engine.engine) return;
    QQuickView& view = engine.engine->view();
    if (view.rootObject() == nullptr) return;
    if (view.isExposed()) {
        QObject::connect(
            &view, &QQuickWindow::frameSwapped, &view, [&engine] { runNextFrameCallback(engine); },
            Qt::SingleShotConnection);
        view.update();
    } else {
        view.grabWindow();
        runNextFrameCallback(engine);
    }
}

void scheduleFrame(OlvaneEngine& engine) {
    if (!engine.engine) return;
    QTimer::singleShot(0, &engine.engine->view(), [&engine] { produceFrame(engine); });
}

}  // namespace

OlvaneEngineRef OlvaneEngineCreate(const OlvaneEngineProperties* properties) {
    if (properties == nullptr) return nullptr;
    auto engine = std::make_unique<OlvaneEngine>();
    engine->appLibraryPath =
        QString::fromStdWString(olvane::engine::inProgramFolder(properties->app_library_path));
    for (int i = 0; i < properties->entrypoint_argc; ++i) {
        engine->arguments.append(QString::fromUtf8(properties->entrypoint_argv[i]));
    }
    if (QGuiApplication::instance() == nullptr) {
        if (runsUnderWine()) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // Qt keeps references to these for the life of the application object.
        static int argc = 1;
        static char name[] = "tulvio";
        static char* argv[] = {name, nullptr};
        engine->application = std::make_unique<QGuiApplication>(argc, argv);
    }
    return engine.release();
}

OlvaneViewControllerRef OlvaneViewControllerCreate(int width, int height, OlvaneEngineRef engine) {
    auto controller = std::make_unique<OlvaneViewController>();
    std::unique_ptr<OlvaneEngine> owned(engine);
    if (!owned) return controller.release();

    owned->viewWindow = std::make_unique<ViewWindow>(width, height);
    if (owned->viewWindow->hwnd() == nullptr) {
        std::fprintf(stderr, "tulvio: cannot create the engine's view window\n");
        return controller.release();
    }
    owned->engine = std::make_unique<olvane::engine::Engine>(olvane::engine::EngineProject{
        .dataFolder = QFileInfo(owned->appLibraryPath).absolutePath(),
        .entrypointArguments = owned->arguments,
    });
    olvane::engine::Engine& quick = *owned->engine;
    // The window-management plug-in brings the service when it registers.
    quick.setWindowService(nullptr);
    if (const auto failure = quick.load()) {
        std::fprintf(stderr, "tulvio: %s\n", qUtf8Printable(*failure));
        return controller.release();
    }
    quick.view().setParent(owned->viewWindow->container());
    owned->viewWindow->setContent(reinterpret_cast<HWND>(quick.view().winId()));

    SceneDump::attachIfAsked(quick.view());
    OlvaneEngine* running = owned.get();
    QObject::connect(&quick.view(), &QQuickView::statusChanged, &quick.view(),
                     [running] { scheduleFrame(*running); });
    // The entry asks for the plug-in services at once, and the host registers them only after
    // the controller exists: so the entry runs from the message loop.
    QTimer::singleShot(0, &quick.view(), [running] { running->engine->runEntry(); });
    controller->view.engine = running;
    controller->engine = std::move(owned);
    return controller.release();
}

OlvaneEngineRef OlvaneViewControllerGetEngine(OlvaneViewControllerRef controller) {
    return controller ? controller->engine.get() : nullptr;
}

OlvaneViewRef OlvaneViewControllerGetView(OlvaneViewControllerRef controller) {
    return controller && controller->engine ? &controller->view : nullptr;
}

void OlvaneViewControllerDestroy(OlvaneViewControllerRef controller) { delete controller; }

void OlvaneViewControllerForceRedraw(OlvaneViewControllerRef controller) {
    if (controller == nullptr || !controller->engine) return;
    controller->engine->frameWanted = true;
    scheduleFrame(*controller->engine);
}

bool OlvaneViewControllerHandleTopLevelWindowProc(OlvaneViewControllerRef controller, HWND hwnd,
                                                  UINT message, WPARAM wparam, LPARAM lparam,
                                                  LRESULT* result) {
    if (controller == nullptr || !controller->engine) return false;
    for (const auto& [procedure, data] : controller->engine->windowProcs) {
        if (procedure(hwnd, message, wparam, lparam, result, data)) return true;
    }
    return false;
}

HWND OlvaneViewGetHWND(OlvaneViewRef view) {
    if (view == nullptr) return nullptr;
    return view->engine->viewWindow->hwnd();
}

void OlvaneEngineSetNextFrameCallback(OlvaneEngineRef engine, OlvaneFrameCallback callback,
                                      void* user_data) {
    if (engine == nullptr) return;
    engine->nextFrame = callback;
    engine->nextFrameData = user_data;
}

void OlvaneEngineReloadSystemFonts(OlvaneEngineRef engine) {
    if (engine != nullptr && QGuiApplication::instance() != nullptr) {
        QPlatformFontDatabase::repopulateFontDatabase();
    }
}

OlvanePluginRegistrarRef OlvaneEngineGetPluginRegistrar(OlvaneEngineRef engine,
                                                        const char* service_name) {
    if (engine == nullptr || !engine->engine || service_name == nullptr) return nullptr;
    engine->registrars.push_back(
        std::make_unique<OlvanePluginRegistrar>(OlvanePluginRegistrar{engine, service_name}));
    return engine->registrars.back().get();
}

HWND OlvanePluginRegistrarGetTopLevelWindow(OlvanePluginRegistrarRef registrar) {
    if (registrar == nullptr || !registrar->engine->viewWindow) return nullptr;
    return ::GetAncestor(registrar->engine->viewWindow->hwnd(), GA_ROOT);
}

void OlvanePluginRegistrarAddTopLevelWindowProc(OlvanePluginRegistrarRef registrar,
                                                OlvaneTopLevelWindowProc procedure,
                                                void* user_data) {
    if (registrar == nullptr || procedure == nullptr) return;
    registrar->engine->windowProcs.emplace_back(procedure, user_data);
}

void OlvanePluginRegistrarSetWindowService(OlvanePluginRegistrarRef registrar,
                                           olvane::WindowService* service) {
    if (registrar == nullptr) return;
    registrar->engine->windowService.reset(service);
    registrar->engine->engine->setWindowService(service);
}

UINT OlvaneGetDpiForMonitor(HMONITOR monitor) {
    UINT dpi = 0;
    if (HMODULE shcore = ::LoadLibraryW(L"shcore.dll")) {
        using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
        const auto query = reinterpret_cast<GetDpiForMonitorFunction>(
            reinterpret_cast<void*>(::GetProcAddress(shcore, "GetDpiForMonitor")));
        UINT dpiY = 0;
        // 0 is the effective DPI, the one the user's scaling setting gives.
        if (query == nullptr || FAILED(query(monitor, 0, &dpi, &dpiY))) dpi = 0;
        ::FreeLibrary(shcore);
    }
    if (dpi == 0) {
        HDC screen = ::GetDC(nullptr);
        dpi = static_cast<UINT>(::GetDeviceCaps(screen, LOGPIXELSX));
        ::ReleaseDC(nullptr, screen);
    }
    return dpi;
}

void OlvaneResyncOutputStreams() {
    // The C run time bound its streams when the engine was loaded, before the console existed.
    if (::GetConsoleWindow() == nullptr) return;
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
}
