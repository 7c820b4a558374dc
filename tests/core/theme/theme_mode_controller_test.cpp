/*
 * Tests the theme-mode controller against a real JsonSettingsService in a temporary folder. Each
 * start writes a settings.json and then builds a Scope whose settingsServiceProvider is overridden
 * with that service, so themeModeProvider loads from and saves to the file. The tests cover the
 * mode read at start, the light, dark, system toggle cycle, and the exact file written. They also
 * cover immediate notification to listeners and a failed save. failureOf gives a message compared
 * with "" for a successful save.
 */
#include "ui/theme/theme_mode_controller.h"
#include "app/app_providers.h"
#include "services/settings/json_settings_service.h"
#include "wait_for.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace olvane;
using testing_support::failureOf;

namespace {

class ThemeModeTest : public ::testing::Test {
protected:
    std::unique_ptr<state::Scope> start(const QByteArray& savedFile) {
        // The file is written before the service is constructed, so the service finds it at start.
        QFile file(folder.filePath("settings.json"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(savedFile);
        file.close();
        settings = std::make_shared<JsonSettingsService>(folder.path());
        return std::make_unique<state::Scope>(
            std::vector<state::Override>{settingsServiceProvider.overrideWithValue(settings)});
    }

    QByteArray fileOnDisk() const {
        QFile file(folder.filePath("settings.json"));
        // An unreadable or missing file reads as an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    std::shared_ptr<JsonSettingsService> settings;
};

}  // namespace

// Only the exact lowercase strings "light" and "dark" count. A different case, a leading space,
// "system" or a number all give the system mode.
TEST_F(ThemeModeTest, OnlyExactlyLightOrDarkLeaveTheSystemMode) {
    const struct {
        QByteArray file;
        ThemeMode expected;
    } cases[] = {
        {"{}", ThemeMode::system},
        {R"({"themeMode": "light"})", ThemeMode::light},
        {R"({"themeMode": "dark"})", ThemeMode::dark},
        {R"({"themeMode": "Dark"})", ThemeMode::system},
        {R"({"themeMode": " dark"})", ThemeMode::system},
        {R"({"themeMode": "system"})", ThemeMode::system},
        {R"({"themeMode": 2})", ThemeMode::system},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        auto scope = start(c.file);
        EXPECT_EQ(scope->read(themeModeProvider), c.expected);
        // Reading the mode must leave the file byte for byte as written.
        EXPECT_EQ(fileOnDisk(), c.file);  // nothing is written at start
    }
}

TEST_F(ThemeModeTest, ToggleCyclesAndSavesEachMode) {
    // The unrelated "locale" key must survive each save. The expected text shows two-space
    // indentation, with locale before themeMode.
    auto scope = start(R"({"locale": "de"})");
    auto& controller = scope->controller(themeModeProvider);
    const struct {
        ThemeMode mode;
        const char* saved;
    } cycle[] = {
        {ThemeMode::light, "light"}, {ThemeMode::dark, "dark"}, {ThemeMode::system, "system"}};
    for (const auto& step : cycle) {
        ASSERT_EQ(failureOf(controller.toggle()), "");
        EXPECT_EQ(scope->read(themeModeProvider), step.mode);
        EXPECT_EQ(fileOnDisk(), QByteArray("{\n  \"locale\": \"de\",\n  \"themeMode\": \"") +
                                    step.saved + "\"\n}");
    }
}

// From system, three toggles publish light, dark and system at once. Only the last result is
// awaited, and the file then holds the final mode.
TEST_F(ThemeModeTest, QuickTogglesEachPublishAtOnceAndTheFileEndsWithTheLast) {
    auto scope = start("{}");
    std::vector<ThemeMode> seen;
    auto subscription =
        scope->listen(themeModeProvider, [&](const ThemeMode& mode) { seen.push_back(mode); });
    auto& controller = scope->controller(themeModeProvider);
    controller.toggle();
    controller.toggle();
    auto last = controller.toggle();
    EXPECT_EQ(seen, (std::vector{ThemeMode::light, ThemeMode::dark, ThemeMode::system}));
    ASSERT_EQ(failureOf(last), "");
    EXPECT_EQ(fileOnDisk(), QByteArray("{\n  \"themeMode\": \"system\"\n}"));
}

TEST_F(ThemeModeTest, AFailedSaveKeepsTheNewMode) {
    auto scope = start("{}");
    // Removing the folder makes the save fail, and the mode in the Scope must still change to
    // dark.
    ASSERT_TRUE(QDir(folder.path()).removeRecursively());
    EXPECT_NE(failureOf(scope->controller(themeModeProvider).set(ThemeMode::dark)), "");
    EXPECT_EQ(scope->read(themeModeProvider), ThemeMode::dark);
}
