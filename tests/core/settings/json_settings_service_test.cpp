/*
 * These tests drive JsonSettingsService. It keeps the values of settings.json, inside the folder
 * given to it, in memory. Each set changes memory at once and returns a QFuture that finishes when
 * the file is written. Sets that come close together are merged into one write after a quiet time.
 * Each write goes through settings.json.tmp, and writeSettingsFile is tried with injected move
 * functions. An injectable FileWrite lets tests count writes and hold one open while more sets
 * arrive.
 */
#include "services/settings/json_settings_service.h"
#include "services/settings/settings_file_writer.h"
#include "wait_for.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>

using namespace olvane;
using testing_support::failureOf;
using testing_support::waitFor;

namespace {

// An unreadable or missing file reads as empty, just like an empty file. Tests use QFile::exists
// where that difference matters.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT here only returns from this helper, not from the calling test.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Each test gets a fresh temporary folder, which is removed with the fixture.
class JsonSettingsServiceTest : public ::testing::Test {
protected:
    QString settingsPath() const { return folder.filePath("settings.json"); }
    QTemporaryDir folder;
};

}  // namespace

TEST_F(JsonSettingsServiceTest, MissingFileGivesEmptySettingsAndIsCreatedByTheFirstSet) {
    JsonSettingsService store(folder.path());
    EXPECT_EQ(store.file(), settingsPath());
    EXPECT_EQ(store.getString("locale"), std::nullopt);
    EXPECT_EQ(store.getInt("tulvio.quality"), std::nullopt);
    EXPECT_FALSE(QFile::exists(settingsPath()));

    EXPECT_EQ(failureOf(store.setString("themeMode", "dark")), "");
    // The layout uses a two-space indent and has no newline after the closing brace.
    EXPECT_EQ(readAll(settingsPath()), QByteArray("{\n  \"themeMode\": \"dark\"\n}"));
}

TEST_F(JsonSettingsServiceTest, CreatesMissingParentFolders) {
    const QString nested = folder.filePath("a/b/c");
    JsonSettingsService store(nested);
    EXPECT_TRUE(QDir(nested).exists());
}

TEST_F(JsonSettingsServiceTest, AFolderThatCannotBeCreatedFailsConstruction) {
    writeAll(folder.filePath("plain-file"), "x");
    // A plain file stands where a parent folder must go, so creating the folders throws and the
    // exception escapes the constructor.
    EXPECT_THROW(JsonSettingsService(folder.filePath("plain-file/sub")),
                 std::filesystem::filesystem_error);
}

TEST_F(JsonSettingsServiceTest, WritesTwoSpaceLayoutInInsertionOrderAndKeepsUnknownKeys) {
    writeAll(settingsPath(),
             R"({"zeta":{"list":[1,2.5,null,true],"empty":{}},"locale":"ru","tulvio.quality":70})");
    JsonSettingsService store(folder.path());
    ASSERT_EQ(failureOf(store.setInt("tulvio.quality", 85)), "");
    ASSERT_EQ(failureOf(store.setString("themeMode", "light")), "");
    // Existing keys keep their position and are changed in place, and new keys are appended.
    // Unknown nested values survive, including 2.5, null and the empty object {}.
    EXPECT_EQ(readAll(settingsPath()), QByteArray(R"({
  "zeta": {
    "list": [
      1,
      2.5,
      null,
      true
    ],
    "empty": {}
  },
  "locale": "ru",
  "tulvio.quality": 85,
  "themeMode": "light"
})"));
}

// Each content must give no values, must stay unchanged on loading, and must then be replaced by a
// file holding only the new key, so "ru" is not kept. The huge case is valid JSON of more than 17
// MiB that is still expected to load as empty.
TEST_F(JsonSettingsServiceTest, UnusableFilesLoadAsEmptyStayUntouchedAndAreReplacedByTheNextSet) {
    const struct {
        const char* what;
        QByteArray content;
    } cases[] = {
        {"a list", R"(["locale", "ru"])"},
        {"a text", R"("locale")"},
        {"a number", "42"},
        {"null", "null"},
        {"empty", ""},
        {"malformed JSON", R"({"locale": "ru",)"},
        {"malformed UTF-8", "{\"locale\": \"r\xff\xfeu\"}"},
        {"binary", QByteArray("\x00\x01\x02\x89PNG\r\n", 9)},
        {"huge", "{\"locale\": \"ru\", \"pad\": \"" + QByteArray(17 * 1024 * 1024, 'x') + "\"}"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.what);
        writeAll(settingsPath(), testCase.content);
        JsonSettingsService store(folder.path());
        EXPECT_EQ(store.getString("locale"), std::nullopt);
        EXPECT_EQ(readAll(settingsPath()), testCase.content);

        ASSERT_EQ(failureOf(store.setString("themeMode", "dark")), "");
        EXPECT_EQ(readAll(settingsPath()), QByteArray("{\n  \"themeMode\": \"dark\"\n}"));
    }
}

TEST_F(JsonSettingsServiceTest, AFolderInPlaceOfTheFileLoadsAsEmpty) {
    QDir(folder.path()).mkdir("settings.json");
    JsonSettingsService store(folder.path());
    EXPECT_EQ(store.getString("locale"), std::nullopt);
}

// Getters do not convert. The text "90" is no integer, and 85.0 is no integer either. A whole
// number beyond qint64's range is expected to read as qint64's maximum.
TEST_F(JsonSettingsServiceTest, GettersGiveOnlyValuesOfTheirOwnType) {
    writeAll(settingsPath(), R"({
        "text": "90", "integer": 85, "negative": -5, "real": 85.0, "flag": true, "none": null,
        "list": [1], "object": {"a": 1}, "huge": 18446744073709551615
    })");
    JsonSettingsService store(folder.path());
    const struct {
        const char* key;
        std::optional<QString> text;
        std::optional<qint64> integer;
    } cases[] = {
        {"text", "90", std::nullopt},
        {"integer", std::nullopt, 85},
        {"negative", std::nullopt, -5},
        {"real", std::nullopt, std::nullopt},
        {"flag", std::nullopt, std::nullopt},
        {"none", std::nullopt, std::nullopt},
        {"list", std::nullopt, std::nullopt},
        {"object", std::nullopt, std::nullopt},
        {"missing", std::nullopt, std::nullopt},
        {"huge", std::nullopt, std::numeric_limits<qint64>::max()},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.key);
        EXPECT_EQ(store.getString(testCase.key), testCase.text);
        EXPECT_EQ(store.getInt(testCase.key), testCase.integer);
    }
}

TEST_F(JsonSettingsServiceTest, SetChangesMemoryAtOnceAndKeepsTheKeysPlace) {
    writeAll(settingsPath(), R"({"locale": "ru", "themeMode": "dark"})");
    JsonSettingsService store(folder.path());
    // The getter already sees "de" while the write may still be pending.
    auto write = store.setString("locale", "de");
    EXPECT_EQ(store.getString("locale"), "de");
    ASSERT_EQ(failureOf(write), "");
    EXPECT_EQ(readAll(settingsPath()),
              QByteArray("{\n  \"locale\": \"de\",\n  \"themeMode\": \"dark\"\n}"));
}

TEST_F(JsonSettingsServiceTest, WritesInARowLandInOrderAndTheLastCarriesEveryValue) {
    JsonSettingsService store(folder.path());
    auto first = store.setString("themeMode", "light");
    auto second = store.setString("themeMode", "dark");
    auto third = store.setInt("tulvio.quality", 40);
    // Waiting for the last future is enough, because earlier writes must have finished by the time
    // it does.
    waitFor(third);
    EXPECT_TRUE(first.isFinished());
    EXPECT_TRUE(second.isFinished());
    EXPECT_EQ(readAll(settingsPath()),
              QByteArray("{\n  \"themeMode\": \"dark\",\n  \"tulvio.quality\": 40\n}"));
    EXPECT_FALSE(QFile::exists(folder.filePath("settings.json.tmp")));
}

TEST_F(JsonSettingsServiceTest, AFailedWriteReportsItsErrorAndDoesNotStopTheNext) {
    const QString data = folder.filePath("data");
    JsonSettingsService store(data);
    // The folder vanishes after construction, so creating settings.json.tmp fails.
    ASSERT_TRUE(QDir(data).removeRecursively());

    const auto failed = store.setString("locale", "fr");
    const auto next = store.setString("themeMode", "dark");
    const std::string failure = failureOf(failed);
    EXPECT_NE(failure.find("settings.json.tmp"), std::string::npos) << failure;
    EXPECT_NE(failureOf(next), "");

    ASSERT_TRUE(QDir().mkpath(data));
    // Values from failed writes stay in memory, so the first successful write carries all three.
    ASSERT_EQ(failureOf(store.setInt("tulvio.quality", 55)), "");
    EXPECT_EQ(
        readAll(QDir(data).filePath("settings.json")),
        QByteArray(
            "{\n  \"locale\": \"fr\",\n  \"themeMode\": \"dark\",\n  \"tulvio.quality\": 55\n}"));
}

TEST_F(JsonSettingsServiceTest, RefusedMoveFallsBackToOverwritingAndLeavesNoTemporaryFile) {
    writeAll(settingsPath(), "old");
    const auto refuse = [](const std::filesystem::path& from, const std::filesystem::path& to) {
        throw std::filesystem::filesystem_error(
            "held open", from, to, std::make_error_code(std::errc::device_or_resource_busy));
    };
    // The third argument replaces the move of the temporary file. A filesystem_error of kind
    // device_or_resource_busy makes the writer overwrite the target directly and remove the
    // temporary file. nullopt means success.
    EXPECT_EQ(writeSettingsFile(settingsPath(), "{}", refuse), std::nullopt);
    EXPECT_EQ(readAll(settingsPath()), QByteArray("{}"));
    EXPECT_FALSE(QFile::exists(folder.filePath("settings.json.tmp")));
}

TEST_F(JsonSettingsServiceTest, AMoveFailureOfAnotherKindEndsTheWriteAtOnce) {
    writeAll(settingsPath(), "old");
    const auto broken = [](const std::filesystem::path&, const std::filesystem::path&) {
        throw std::runtime_error("out of handles");
    };
    // Any other exception ends the write, and its what() becomes the message. The old file is left
    // untouched.
    EXPECT_EQ(writeSettingsFile(settingsPath(), "{}", broken), QString("out of handles"));
    EXPECT_EQ(readAll(settingsPath()), QByteArray("old"));
}

namespace {

// Counts the file writes and lets a test hold the next one until it says so.
struct CountedWrites {
    // The count goes up before the gate, so a test can see that a write has begun while it is
    // still held. acquire blocks the thread running the write until release. The test body keeps
    // running meanwhile, so the write runs on another thread.
    JsonSettingsService::FileWrite counting() {
        return [this](const QString& file, const std::string& text) {
            ++count;
            if (held) gate.acquire();
            return writeSettingsFile(file, text);
        };
    }
    // These are atomic because the writing thread and the test's thread both use them.
    std::atomic<int> count = 0;
    std::atomic<bool> held = false;
    QSemaphore gate;
};

}  // namespace

TEST_F(JsonSettingsServiceTest, ABurstOfSetsCostsOneWriteThatEveryCallerHears) {
    CountedWrites writes;
    JsonSettingsService store(folder.path(), JsonSettingsService::kQuietTime, writes.counting());
    std::vector<QFuture<void>> burst;
    // That is 91 sets, 10 through 100, with events processed between them. With kQuietTime, all of
    // them must still collapse into a single write of 100.
    for (int quality = 10; quality <= 100; ++quality) {
        burst.push_back(store.setInt("tulvio.quality", quality));
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(failureOf(burst.back()), "");
    for (const auto& write : burst) EXPECT_TRUE(write.isFinished());
    EXPECT_EQ(writes.count, 1);
    EXPECT_EQ(readAll(settingsPath()), QByteArray("{\n  \"tulvio.quality\": 100\n}"));
    EXPECT_FALSE(QFile::exists(folder.filePath("settings.json.tmp")));
}

TEST_F(JsonSettingsServiceTest, ChangesDuringAWriteMakeOneMoreWriteWithTheNewestValues) {
    CountedWrites writes;
    // A 1 ms quiet time lets the first write start almost at once. held makes that write wait at
    // the gate.
    JsonSettingsService store(folder.path(), std::chrono::milliseconds(1), writes.counting());
    writes.held = true;
    const auto first = store.setString("themeMode", "light");
    while (writes.count == 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    std::vector<QFuture<void>> during;
    for (const char* mode : {"dark", "system", "light", "dark"}) {
        during.push_back(store.setString("themeMode", mode));
    }
    during.push_back(store.setString("locale", "fi"));
    // held is cleared before the release, so the one further write does not block. That further
    // write carries the newest themeMode and locale, giving 2 writes in all.
    writes.held = false;
    writes.gate.release();
    for (const auto& write : during) EXPECT_EQ(failureOf(write), "");
    EXPECT_EQ(failureOf(first), "");
    EXPECT_EQ(writes.count, 2);
    EXPECT_EQ(readAll(settingsPath()),
              QByteArray("{\n  \"themeMode\": \"dark\",\n  \"locale\": \"fi\"\n}"));
}

TEST_F(JsonSettingsServiceTest, AFailedBurstReportsItsErrorToEveryCaller) {
    const QString data = folder.filePath("data");
    JsonSettingsService store(data);
    ASSERT_TRUE(QDir(data).removeRecursively());
    const auto first = store.setString("locale", "fr");
    const auto second = store.setInt("tulvio.quality", 20);
    // Both sets fall into one burst, and each future must report the same failure about the
    // temporary file.
    EXPECT_NE(failureOf(second).find("settings.json.tmp"), std::string::npos);
    EXPECT_NE(failureOf(first).find("settings.json.tmp"), std::string::npos);
}

TEST_F(JsonSettingsServiceTest, AChangeStillWaitingIsWrittenWhenTheStoreGoes) {
    QFuture<void> write;
    {
        // Far longer than the test: only going away can write it.
        JsonSettingsService store(folder.path(), std::chrono::hours(1));
        // The store's destruction must flush the pending value and finish its future.
        write = store.setInt("tulvio.quality", 42);
        EXPECT_FALSE(QFile::exists(settingsPath()));
    }
    EXPECT_TRUE(write.isFinished());
    EXPECT_EQ(failureOf(write), "");
    EXPECT_EQ(readAll(settingsPath()), QByteArray("{\n  \"tulvio.quality\": 42\n}"));
}
