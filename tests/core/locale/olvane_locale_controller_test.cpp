/*
 * Tests the locale controller behind olvaneLocaleProvider. On its first read it resolves a
 * language from the environment, the saved setting, the installer record and the system locale,
 * and saves that result unless the rows say otherwise; set() notifies listeners before writing.
 * Each start builds a fresh scope that overrides the spec, a JSON settings service over a
 * temporary folder, and locale sources taken from a Start.
 */
#include "app/app_providers.h"
#include "app/locale/locale_sources.h"
#include "app/locale/olvane_locale_controller.h"
#include "services/settings/json_settings_service.h"
#include "wait_for.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace olvane;
using testing_support::failureOf;
using testing_support::waitFor;

namespace {

const AppSpec spec{.id = "tulvio", .displayName = "Tulvio", .version = "0.1.0", .vendor = "Olvane"};

// A first start on a machine with the given saved file and sources.
struct Start {
    // Raw contents written as settings.json before the service is created; with nullopt no file is
    // written.
    std::optional<QByteArray> savedFile;
    std::optional<QString> environment;
    std::optional<QString> installer;  // what the registry gives (per user, else per machine)
    std::optional<QString> system;
};

class LocaleControllerTest : public ::testing::Test {
protected:
    // A new settings service is created on every call, so it loads whatever file is on disk at
    // that moment, as a fresh start would.
    std::unique_ptr<state::Scope> start(const Start& setup) {
        if (setup.savedFile) {
            QFile file(folder.filePath("settings.json"));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(*setup.savedFile);
        }
        settings = std::make_shared<JsonSettingsService>(folder.path());
        LocaleSources sources{
            .environmentText = [=] { return setup.environment; },
            .installerText =
                [this, setup](const AppSpec& asked) {
                    // Records the spec each registry read was asked for, so tests can check
                    // whether it happened and for which id.
                    installerReadsFor.push_back(asked.id);
                    return setup.installer;
                },
            .systemLocaleName = [=] { return setup.system; },
        };
        return std::make_unique<state::Scope>(std::vector<state::Override>{
            appSpecProvider.overrideWithValue(spec),
            settingsServiceProvider.overrideWithValue(settings),
            localeSourcesProvider.overrideWithValue(sources),
        });
    }

    // Spinning the event loop and then awaiting a probe write of its own gives the start's
    // unobserved save time to reach disk. The file read afterwards also holds a "probe" key.
    QByteArray fileOnDisk() {
        // Let the first start's unobserved write land before looking.
        for (int spin = 0; spin < 50; ++spin) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        waitFor(settings->setString("probe", "x"));
        QFile file(folder.filePath("settings.json"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    std::shared_ptr<JsonSettingsService> settings;
    std::vector<QString> installerReadsFor;
};

}  // namespace

// A valid saved choice means the registry is never read, and the environment overrides it only for
// this run. Saved text that does not parse also skips the registry and is left as it is. A saved
// value that is not a string counts as absent.
TEST_F(LocaleControllerTest, FirstStartResolvesAndSavesTheLanguage) {
    const struct {
        const char* what;
        Start setup;
        OlvaneLocale expected;
        std::optional<QString> savedAfter;
        bool registryRead;
    } cases[] = {
        {"environment wins for this run, saved choice stays",
         {R"({"locale": "de"})", "RU_ru", std::nullopt, std::nullopt}, OlvaneLocale::ru, "de", false},
        {"environment decides and is saved when nothing was",
         {std::nullopt, "fr", std::nullopt, std::nullopt}, OlvaneLocale::fr, "fr", true},
        {"installer record", {std::nullopt, std::nullopt, "russian", "de-DE"}, OlvaneLocale::ru, "ru", true},
        {"blank installer record falls to the system locale",
         {std::nullopt, std::nullopt, "  ", "it-IT"}, OlvaneLocale::it, "it", true},
        {"unusable saved text: registry unread, system decides, nothing written",
         {R"({"locale": "Deutsch"})", std::nullopt, "cs", "nl_NL.UTF-8"}, OlvaneLocale::nl, "Deutsch", false},
        {"system locale", {std::nullopt, std::nullopt, std::nullopt, "pt-BR"}, OlvaneLocale::pt, "pt", true},
        {"unknown system locale", {std::nullopt, std::nullopt, std::nullopt, "sr-Latn-RS"}, OlvaneLocale::en, "en", true},
        {"saved locale of another type is no saved text",
         {R"({"locale": 7})", std::nullopt, "ko", std::nullopt}, OlvaneLocale::ko, "ko", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is shared by all rows, so each row removes the previous row's file first.
        QFile::remove(folder.filePath("settings.json"));
        installerReadsFor.clear();
        auto scope = start(c.setup);
        EXPECT_EQ(scope->read(olvaneLocaleProvider), c.expected);
        EXPECT_EQ(settings->getString("locale"), c.savedAfter);
        EXPECT_EQ(installerReadsFor.size(), c.registryRead ? 1u : 0u);
        if (c.registryRead) EXPECT_EQ(installerReadsFor.front(), "tulvio");
        // Also checks the exact key and value formatting in the file.
        if (c.savedAfter) EXPECT_TRUE(fileOnDisk().contains("\"locale\": \"" + c.savedAfter->toUtf8() + "\""));
    }
}

// The first start saves "fr" from the environment. The later start reads that file with no
// variable set and keeps "fr" over the system's German.
TEST_F(LocaleControllerTest, ALaterStartWithoutTheVariableKeepsTheFirstChoice) {
    start({std::nullopt, "fr", std::nullopt, "de-DE"})->read(olvaneLocaleProvider);
    const QByteArray saved = fileOnDisk();
    auto later = start({saved, std::nullopt, std::nullopt, "de-DE"});
    EXPECT_EQ(later->read(olvaneLocaleProvider), OlvaneLocale::fr);
}

// The listener records what is stored each time it is notified. "ja" at the first notification
// shows the new value is published before the write, and the second, identical set still notifies
// and writes.
TEST_F(LocaleControllerTest, SetPublishesBeforeWritingAndSavesEvenTheCurrentLanguage) {
    auto scope = start({R"({"locale": "ja"})", std::nullopt, std::nullopt, std::nullopt});
    std::vector<OlvaneLocale> seen;
    std::vector<std::optional<QString>> storedWhenSeen;
    auto subscription = scope->listen(olvaneLocaleProvider, [&](const OlvaneLocale& locale) {
        seen.push_back(locale);
        storedWhenSeen.push_back(settings->getString("locale"));
    });
    auto& controller = scope->controller(olvaneLocaleProvider);
    ASSERT_EQ(failureOf(controller.set(OlvaneLocale::cs)), "");
    ASSERT_EQ(failureOf(controller.set(OlvaneLocale::cs)), "");
    EXPECT_EQ(seen, (std::vector{OlvaneLocale::cs, OlvaneLocale::cs}));
    EXPECT_EQ(storedWhenSeen, (std::vector<std::optional<QString>>{"ja", "cs"}));
    EXPECT_TRUE(fileOnDisk().contains("\"locale\": \"cs\""));
}

// Removing the folder makes the save fail; set() reports the failure, yet the scope keeps the new
// language.
TEST_F(LocaleControllerTest, AFailedSaveKeepsTheNewLanguage) {
    auto scope = start({R"({"locale": "ja"})", std::nullopt, std::nullopt, std::nullopt});
    ASSERT_TRUE(QDir(folder.path()).removeRecursively());
    auto& controller = scope->controller(olvaneLocaleProvider);
    EXPECT_NE(failureOf(controller.set(OlvaneLocale::sv)), "");
    EXPECT_EQ(scope->read(olvaneLocaleProvider), OlvaneLocale::sv);
}
