/*
 * Tests that the startup run asks a WindowService to prepare the window in a fixed order. The
 * scope it returns must hold the app spec and the settings loaded from the data folder, and
 * startup must go on when the window service fails, throws or is missing. A fixture points the
 * data-folder variable at a temporary folder whose settings file sets the locale to ja, so every
 * test can tell that the settings were really loaded.
 */
#include "app/app_providers.h"
#include "app/bootstrap/olvane_bootstrap.h"
#include "async/operation.h"
#include "state/unimplemented_error.h"
#include "wait_for.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace olvane;
using testing_support::failureOf;
using testing_support::waitFor;

namespace {

const AppSpec spec{.id = "tulvio",
                   .displayName = "Tulvio",
                   .version = "0.1.0",
                   .vendor = "Olvane",
                   .websiteUrl = "https://www.olvane.example/",
                   .defaultWindowSize = {1100, 760},
                   .minWindowSize = {680, 480}};

// throwAtOnce throws synchronously, before any future exists, unlike fail, which returns a failed
// future.
enum class Behaviour { succeed, fail, throwAtOnce };

QFuture<void> respond(Behaviour behaviour, const char* request) {
    switch (behaviour) {
        case Behaviour::succeed:
            return completedOperation();
        case Behaviour::fail:
            return failedOperation(QString(request) + " failed");
        case Behaviour::throwAtOnce:
            break;
    }
    // Reached only for throwAtOnce; the switch breaks out to this throw.
    throw std::runtime_error(request);
}

// Records what startup asks and answers as told.
class RecordingWindowService : public WindowService {
public:
    // Set by each test before the run to choose how each step answers.
    Behaviour onInitialise = Behaviour::succeed, onReady = Behaviour::succeed, onShow = Behaviour::succeed;
    QStringList requests;
    std::optional<WindowOptions> options;

    QFuture<void> ensureInitialized() override {
        requests << "initialise";
        return respond(onInitialise, "initialise");
    }
    // The options are kept for inspection. On success whenReady runs synchronously before the
    // completed future is returned; on any other behaviour it is never called.
    QFuture<void> waitUntilReadyToShow(const WindowOptions& given, std::function<void()> whenReady) override {
        requests << "waitUntilReadyToShow";
        options = given;
        if (onReady != Behaviour::succeed) return respond(onReady, "ready");
        whenReady();
        return completedOperation();
    }
    QFuture<void> show() override {
        requests << "show";
        return respond(onShow, "show");
    }
    // Always succeeds, so the cases vary only the first three steps.
    QFuture<void> focus() override {
        requests << "focus";
        return completedOperation();
    }
};

class BootstrapTest : public ::testing::Test {
protected:
    // The settings file goes in a subfolder named after the spec id, because that is where the
    // data folder resolves under the override variable.
    void SetUp() override {
        qputenv("OLVANE_DATA_DIR", data.path().toUtf8());
        ASSERT_TRUE(QDir().mkpath(data.filePath("tulvio")));
        QFile file(data.filePath("tulvio/settings.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"locale": "ja"})");
    }
    // Unsetting keeps the override from reaching later tests in the same process.
    void TearDown() override { qunsetenv("OLVANE_DATA_DIR"); }

    // Waits for the run and also checks that the scope handed to the presentation callback is the
    // very one the future yields.
    std::shared_ptr<state::Scope> runToEnd(WindowService* service) {
        std::shared_ptr<state::Scope> presented;
        auto started = OlvaneBootstrap::run(spec, service, [&](auto scope) { presented = scope; });
        waitFor(started);
        EXPECT_EQ(presented, started.result());
        return started.result();
    }

    QTemporaryDir data;
};

}  // namespace

// The expected options mirror the spec: its two sizes and its display name as the title, with a
// zero background colour.
TEST_F(BootstrapTest, PreparesTheWindowAndInstallsSpecAndLoadedSettings) {
    RecordingWindowService service;
    auto scope = runToEnd(&service);
    EXPECT_EQ(service.requests, (QStringList{"initialise", "waitUntilReadyToShow", "show", "focus"}));
    ASSERT_TRUE(service.options);
    EXPECT_EQ(service.options->size, (WindowSize{1100, 760}));
    EXPECT_EQ(service.options->minimumSize, (WindowSize{680, 480}));
    EXPECT_TRUE(service.options->center);
    EXPECT_EQ(service.options->backgroundArgb, 0x00000000u);
    EXPECT_FALSE(service.options->skipTaskbar);
    EXPECT_EQ(service.options->title, "Tulvio");
    EXPECT_EQ(service.options->titleBarStyle, TitleBarStyle::normal);

    EXPECT_EQ(scope->read(appSpecProvider), spec);
    EXPECT_EQ(scope->read(settingsServiceProvider)->getString("locale"), "ja");
}

// In every case the recorded requests stop at the failing step, yet the settings are still loaded.
// A null service also starts.
TEST_F(BootstrapTest, AMissingOrFailingWindowServiceDoesNotStopTheStart) {
    const struct {
        const char* what;
        Behaviour initialise, ready, show;
        QStringList requests;
    } cases[] = {
        {"initialise fails", Behaviour::fail, Behaviour::succeed, Behaviour::succeed, {"initialise"}},
        {"initialise throws", Behaviour::throwAtOnce, Behaviour::succeed, Behaviour::succeed, {"initialise"}},
        {"options rejected", Behaviour::succeed, Behaviour::fail, Behaviour::succeed,
         {"initialise", "waitUntilReadyToShow"}},
        {"ready throws", Behaviour::succeed, Behaviour::throwAtOnce, Behaviour::succeed,
         {"initialise", "waitUntilReadyToShow"}},
        {"show fails", Behaviour::succeed, Behaviour::succeed, Behaviour::fail,
         {"initialise", "waitUntilReadyToShow", "show"}},
        {"show throws", Behaviour::succeed, Behaviour::succeed, Behaviour::throwAtOnce,
         {"initialise", "waitUntilReadyToShow", "show"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingWindowService service;
        service.onInitialise = c.initialise;
        service.onReady = c.ready;
        service.onShow = c.show;
        auto scope = runToEnd(&service);
        EXPECT_EQ(service.requests, c.requests);
        EXPECT_EQ(scope->read(settingsServiceProvider)->getString("locale"), "ja");
    }
    auto withoutService = runToEnd(nullptr);
    EXPECT_EQ(withoutService->read(settingsServiceProvider)->getString("locale"), "ja");
}

// A plain file sits where the data folder would be, so the folder cannot be created and the run's
// future must fail with a non-empty message.
TEST_F(BootstrapTest, ADataFolderThatCannotBeMadeFailsTheStart) {
    QFile blocker(data.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    qputenv("OLVANE_DATA_DIR", data.filePath("blocker").toUtf8());
    EXPECT_NE(failureOf(OlvaneBootstrap::run(spec, nullptr, {})), "");
}

// Without startup's overrides, reading either provider throws an UnimplementedError whose text
// names that provider.
TEST(AppProviders, ReadingWithoutStartupFailsWithAMessageNamingTheEntry) {
    state::Scope scope;
    try {
        scope.read(appSpecProvider);
        FAIL();
    } catch (const state::UnimplementedError& error) {
        EXPECT_STREQ(error.what(), "appSpecProvider must be overridden by OlvaneBootstrap.run");
    }
    try {
        scope.read(settingsServiceProvider);
        FAIL();
    } catch (const state::UnimplementedError& error) {
        EXPECT_STREQ(error.what(), "settingsServiceProvider must be overridden by OlvaneBootstrap.run");
    }
}
