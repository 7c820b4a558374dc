/*
 * Tests TulvioController through a state Scope whose settings service is a JsonSettingsService on
 * a scratch folder and whose HEIC converter is a ScriptedConverter, so each test controls the
 * settings file and when each batch ends. The fixture's start writes the file, builds the scope
 * and records every published TulvioState, and controller() and state() read through that scope.
 * Plain tests alongside cover withNewPaths, groupByOutputFolder, derived state values and
 * OutcomeMap's shared storage.
 */
#include "app/app_providers.h"
#include "async/operation.h"
#include "di/heic_converter_provider.h"
#include "di/tulvio_provider.h"
#include "logic/job/add_paths.h"
#include "logic/job/output_folder_groups.h"
#include "services/settings/json_settings_service.h"
#include "support/qstring_printer.h"
#include "support/scratch.h"
#include "support/scripted_converter.h"
#include "wait_for.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>

#include <memory>

using namespace tulvio;
using logic_testing::readAll;
using logic_testing::Scratch;
using logic_testing::ScriptedConverter;
using testing_support::failureOf;
using testing_support::waitFor;

namespace {

class TulvioControllerTest : public ::testing::Test {
protected:
    // start can run again within one test: it rewrites the settings file and replaces settings,
    // scope and subscription, so each table case reads its own file, while published keeps
    // collecting across runs.
    olvane::state::Scope& start(const QByteArray& settingsFile = "{}") {
        scratch.file("data/settings.json", settingsFile);
        settings = std::make_shared<olvane::JsonSettingsService>(scratch.path("data"));
        // The scope takes whatever converter the member holds at this moment, which is why a test
        // wanting fresh call records replaces converter before calling start.
        scope = std::make_unique<olvane::state::Scope>(std::vector<olvane::state::Override>{
            olvane::settingsServiceProvider.overrideWithValue(settings),
            heicConverterProvider.overrideWithValue(converter)});
        // The listener sees every published state, so tests count publications through published.
        subscription = scope->listen(
            tulvioProvider, [this](const TulvioState& state) { published.push_back(state); });
        return *scope;
    }
    TulvioController& controller() { return scope->controller(tulvioProvider); }
    const TulvioState& state() { return controller().state(); }

    Scratch scratch;
    std::shared_ptr<olvane::JsonSettingsService> settings;
    std::shared_ptr<ScriptedConverter> converter = std::make_shared<ScriptedConverter>();
    std::unique_ptr<olvane::state::Scope> scope;
    olvane::state::Subscription subscription;
    std::vector<TulvioState> published;
};

}  // namespace

// Quality must be a whole number in 10..100: 5 rises to 10 and 150 falls to 100. A string, a
// fraction, a missing key or a file that is not JSON all give 90.
TEST_F(TulvioControllerTest, StartsWithTheStoredQualityClampedOrNinety) {
    const struct {
        QByteArray file;
        qint64 quality;
    } cases[] = {
        {"{}", 90},
        {R"({"tulvio.quality": 55})", 55},
        {R"({"tulvio.quality": 5})", 10},
        {R"({"tulvio.quality": 150})", 100},
        {R"({"tulvio.quality": "80"})", 90},
        {R"({"tulvio.quality": 80.5})", 90},
        {"not json", 90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        start(c.file);
        EXPECT_EQ(state().quality, c.quality);
        EXPECT_TRUE(state().files.isEmpty());
        EXPECT_FALSE(state().outDir);
        EXPECT_FALSE(state().busy);
    }
}

// setQuality returns the settings write. The clamped value is already in the state while the write
// is pending, and it then lands both in the service and in the file text.
TEST_F(TulvioControllerTest, SetQualityPublishesFirstAndStoresTheClampedValue) {
    const struct {
        qint64 given;
        qint64 kept;
    } cases[] = {{0, 10}, {250, 100}, {10, 10}, {100, 100}, {42, 42}};
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        auto write = controller().setQuality(c.given);
        EXPECT_EQ(state().quality, c.kept);  // before the write has landed
        ASSERT_EQ(failureOf(write), "");
        EXPECT_EQ(settings->getInt("tulvio.quality"), c.kept);
        EXPECT_TRUE(readAll(settings->file())
                        .contains("\"tulvio.quality\": " + QByteArray::number(c.kept)));
    }
}

TEST_F(TulvioControllerTest, AFailedQualityWriteKeepsTheNewQuality) {
    start();
    // A plain file where the data folder was makes the write fail, yet the state keeps 70 instead
    // of going back.
    QDir(scratch.path("data")).removeRecursively();
    scratch.file("data", "a file where the folder was");
    EXPECT_NE(failureOf(controller().setQuality(70)), "");
    EXPECT_EQ(state().quality, 70);
}

// Existing entries keep their place and spelling. A path is appended only when no existing or
// earlier new path equals it under the rule, so "/p/фото.heic" counts as "/p/ФОТО.heic" when
// insensitive. The sensitive rule keeps "/p/X.heic" but drops the second "/p/x.heic".
TEST(FileList, NewPathsAreAddedOnceByTheFileNameRule) {
    using R = FileNameCase;
    const struct {
        R rule;
        QStringList files;
        QStringList paths;
        QStringList expected;
    } cases[] = {
        {R::insensitive, {}, {"C:\\A\\x.heic", "c:\\a\\X.HEIC"}, {"C:\\A\\x.heic"}},
        {R::insensitive,
         {"/p/ФОТО.heic"},
         {"/p/фото.heic", "/p/b.heic"},
         {"/p/ФОТО.heic", "/p/b.heic"}},
        {R::sensitive, {}, {"/p/x.heic", "/p/X.heic", "/p/x.heic"}, {"/p/x.heic", "/p/X.heic"}},
        {R::sensitive, {"/p/a.heic"}, {"/p/a.heic"}, {"/p/a.heic"}},
        {R::sensitive, {"/p/b.heic"}, {"/p/a.heic"}, {"/p/b.heic", "/p/a.heic"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paths.join(", ").toStdString());
        EXPECT_EQ(withNewPaths(c.files, c.paths, c.rule), c.expected);
    }
}

TEST(FileList, GroupsFollowTheFirstMeetingOfEachFolder) {
    const QStringList files = {"/A/1.heic", "/B/1.heic", "/A/2.heic", "top.heic", "/r.heic"};
    // With no output folder, files group by their parent folder in first-met order. "top.heic" has
    // "." and "/r.heic" has "/", which gives four groups.
    const auto groups = groupByOutputFolder(files, std::nullopt);
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0].folder, "/A");
    EXPECT_EQ(groups[0].files, (QStringList{"/A/1.heic", "/A/2.heic"}));
    EXPECT_EQ(groups[1].folder, "/B");
    EXPECT_EQ(groups[2].folder, ".");
    EXPECT_EQ(groups[3].folder, "/");

    // A given folder makes one group holding every file in list order.
    const auto one = groupByOutputFolder(files, QString("/out"));
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].folder, "/out");
    EXPECT_EQ(one[0].files, files);
}

TEST_F(TulvioControllerTest, FileListOperationsPublishEveryTime) {
    start();
    controller().addFiles({"/p/a.heic", "/p/b.heic"});
    controller().addFiles({"/p/a.heic"});
    EXPECT_EQ(published.size(), 2u);  // also when nothing was added
    EXPECT_EQ(state().files, (QStringList{"/p/a.heic", "/p/b.heic"}));

    waitFor(controller().convertAll());
    // Removing an unknown path leaves files and outcomes as they were.
    controller().removeFile("/p/missing.heic");
    EXPECT_EQ(state().files.size(), 2);
    EXPECT_EQ(state().outcomes.size(), 2);

    controller().removeFile("/p/a.heic");
    EXPECT_EQ(state().files, QStringList{"/p/b.heic"});
    EXPECT_EQ(state().outcomes.find("/p/a.heic"), nullptr);
    controller().addFiles({"/p/a.heic"});
    EXPECT_NE(state().outcomes.find("/p/b.heic"), nullptr);  // earlier results stay visible

    // clearFiles returns the new state: files and outcomes go, but the counts of the last job, 2
    // of 2, stay.
    const TulvioState cleared = controller().clearFiles();
    EXPECT_TRUE(cleared.files.isEmpty());
    EXPECT_TRUE(cleared.outcomes.isEmpty());
    EXPECT_EQ(cleared.doneCount, 2);
    EXPECT_EQ(cleared.totalCount, 2);
}

TEST_F(TulvioControllerTest, OutputFolderIsSetAndClearedOnlyByClearing) {
    start();
    controller().setOutDir(QString("/out"));
    EXPECT_EQ(state().outDir, "/out");
    // copyWith keeps every field not given, and clearOutDir wins over an outDir given in the same
    // call.
    EXPECT_EQ(state().copyWith({.quality = 20}).outDir, "/out");
    EXPECT_EQ(state().copyWith({.outDir = "/other", .clearOutDir = true}).outDir, std::nullopt);
    controller().setOutDir(std::nullopt);
    EXPECT_EQ(state().outDir, std::nullopt);
}

// savedFraction is 1 minus output over source bytes, summed over successful outcomes only. For
// example, 3,000,000 of 4,000,000 gives 0.25 and 500 of 1000 gives 0.5. A larger output goes
// negative, so 150 of 100 gives -0.5, and a source total of 0 gives 0 instead of dividing.
TEST(TulvioStateDerived, SavedFractionCountsOnlySuccessesAndNoCodecNeedsOne) {
    const struct {
        const char* label;
        std::vector<HeicOutcome> outcomes;
        double saved;
        bool noCodec;
    } cases[] = {
        {"nothing", {}, 0.0, false},
        {"a quarter", {{"/a", 3000000, 2000000, {}}, {"/b", 1000000, 1000000, {}}}, 0.25, false},
        {"failures ignored",
         {{"/a", 1000, 500, {}}, {"/b", 0, 0, "failed"}, {"/c", 0, 0, "missing"}},
         0.5,
         false},
        {"only failures", {{"/a", 0, 0, "failed"}, {"/b", 0, 0, "no-codec"}}, 0.0, true},
        {"larger output", {{"/a", 100, 150, {}}}, -0.5, false},
        {"empty sources", {{"/a", 0, 10, {}}}, 0.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        OutcomeMap outcomes;
        for (const auto& outcome : c.outcomes) outcomes.insert(outcome);
        const TulvioState state = TulvioState().copyWith({.outcomes = outcomes});
        EXPECT_DOUBLE_EQ(state.savedFraction(), c.saved);
        EXPECT_EQ(state.hasNoCodec(), c.noCodec);
    }
}

// Without an output folder there is one batch per source folder in first-seen order, /A before /B.
// With a folder there is a single batch of all files in list order. Each batch gets the default
// quality 90.
TEST_F(TulvioControllerTest, ConvertAllRunsOneBatchPerFolderInFirstSeenOrder) {
    const struct {
        std::optional<QString> outDir;
        std::vector<std::pair<QString, QStringList>> batches;
    } cases[] = {
        {std::nullopt, {{"/A", {"/A/1.heic", "/A/2.heic"}}, {"/B", {"/B/1.heic"}}}},
        {QString("/out"), {{"/out", {"/A/1.heic", "/B/1.heic", "/A/2.heic"}}}},
    };
    for (const auto& c : cases) {
        // A fresh converter for each case is taken up by the next start, so calls holds only this
        // case's batches.
        converter = std::make_shared<ScriptedConverter>();
        start();
        controller().addFiles({"/A/1.heic", "/B/1.heic", "/A/2.heic"});
        controller().setOutDir(c.outDir);
        waitFor(controller().convertAll());
        ASSERT_EQ(converter->calls.size(), c.batches.size());
        for (std::size_t i = 0; i < c.batches.size(); ++i) {
            EXPECT_EQ(converter->calls[i].outDir, c.batches[i].first);
            EXPECT_EQ(converter->calls[i].files, c.batches[i].second);
            EXPECT_EQ(converter->calls[i].quality, 90);
        }
        EXPECT_FALSE(state().busy);
        EXPECT_EQ(state().doneCount, 3);
        EXPECT_EQ(state().totalCount, 3);
        EXPECT_EQ(state().outcomes.size(), 3);
    }
}

TEST_F(TulvioControllerTest, AJobPublishesBusyProgressEachBatchAndTheEnd) {
    start();
    converter->finishAtOnce = false;
    controller().addFiles({"/A/1.heic", "/A/2.heic", "/B/1.heic"});
    published.clear();

    // convertAll publishes once at the start: busy, 0 done of 3, and no outcomes.
    auto job = controller().convertAll();
    ASSERT_EQ(published.size(), 1u);
    EXPECT_TRUE(state().busy);
    EXPECT_EQ(state().totalCount, 3);
    EXPECT_EQ(state().doneCount, 0);
    EXPECT_TRUE(state().outcomes.isEmpty());

    // A second job, a new quality and a new folder while busy: only the last two take effect,
    // and only in the state, not in the running job.
    EXPECT_TRUE(controller().convertAll().isFinished());
    controller().setQuality(33);
    controller().setOutDir(QString("/later"));
    ASSERT_EQ(converter->calls.size(), 1u);

    // A result line shows its outcome at once.
    converter->calls[0].onProgress({"/A/2.heic", 10, 5, {}}, 1, 2);
    EXPECT_EQ(state().doneCount, 1);
    ASSERT_NE(state().outcomes.find("/A/2.heic"), nullptr);
    EXPECT_EQ(state().outcomes.find("/A/2.heic")->outputBytes, 5);
    converter->finish(0, {{"/A/2.heic", 10, 5, {}}});  // silent about /A/1.heic
    // The finished batch is handled through the event loop. Once that runs, both files of the
    // batch count as done although only one outcome came back, and the /B batch starts with the
    // job's quality 90, not 33.
    QCoreApplication::processEvents();
    EXPECT_EQ(state().doneCount, 2);  // the whole batch counts as done
    EXPECT_EQ(state().outcomes.size(), 1);
    EXPECT_TRUE(state().busy);
    ASSERT_EQ(converter->calls.size(), 2u);
    EXPECT_EQ(converter->calls[1].outDir, "/B");
    EXPECT_EQ(converter->calls[1].quality, 90);

    converter->calls[1].onProgress({"/B/1.heic", 100, 75, {}}, 1, 1);
    EXPECT_EQ(state().doneCount, 3);
    converter->succeed(1);
    waitFor(job);
    EXPECT_FALSE(state().busy);
    EXPECT_EQ(state().doneCount, 3);
    EXPECT_EQ(state().quality, 33);
    EXPECT_EQ(state().outDir, "/later");
    EXPECT_EQ(state().outcomes.size(), 2);
    for (const TulvioState& seen : published) EXPECT_LE(seen.doneCount, seen.totalCount);
}

TEST_F(TulvioControllerTest, StopKeepsTheReportedResultsAndRunsNoFurtherBatch) {
    start();
    converter->finishAtOnce = false;
    controller().addFiles({"/A/1.heic", "/A/2.heic", "/B/1.heic"});
    controller().stop();  // no job yet: nothing to stop, and the next job is not affected
    auto job = controller().convertAll();
    ASSERT_EQ(converter->calls.size(), 1u);
    // Each batch gets its own BatchStop, not yet requested when the batch starts.
    ASSERT_TRUE(converter->calls[0].stop);
    EXPECT_FALSE(converter->calls[0].stop->requested());

    converter->calls[0].onProgress({"/A/1.heic", 100, 75, {}}, 1, 2);
    controller().stop();
    EXPECT_TRUE(converter->calls[0].stop->requested());
    EXPECT_TRUE(state().busy);  // until the worker has ended
    // The converter ends its worker and hands back what was reported.
    converter->finish(0, {{"/A/1.heic", 100, 75, {}}});
    waitFor(job);

    EXPECT_EQ(converter->calls.size(), 1u);
    EXPECT_FALSE(state().busy);
    // After a stop only the reported outcome counts, so done is 1 of 3, unlike the unstopped batch
    // where the whole batch counted, and no /B batch is started.
    EXPECT_EQ(state().doneCount, 1);
    EXPECT_EQ(state().totalCount, 3);
    ASSERT_EQ(state().outcomes.size(), 1);
    EXPECT_TRUE(state().outcomes.contains("/A/1.heic"));

    // The next job runs in full.
    converter->finishAtOnce = true;
    waitFor(controller().convertAll());
    EXPECT_EQ(state().outcomes.size(), 3);
}

TEST_F(TulvioControllerTest, NothingToConvertPublishesNothing) {
    start();
    published.clear();
    EXPECT_TRUE(controller().convertAll().isFinished());
    EXPECT_TRUE(published.empty());
    EXPECT_TRUE(converter->calls.empty());
}

TEST_F(TulvioControllerTest, ABatchThatFailsAsAWholeFailsItsFilesAndTheJobGoesOn) {
    start();
    converter->finishAtOnce = false;
    controller().addFiles({"/A/1.heic", "/B/1.heic", "/B/2.heic"});
    auto job = controller().convertAll();
    // A failed batch future marks each of its files "failed"; once the event loop has handled it,
    // the next batch starts.
    converter->fail(0);
    QCoreApplication::processEvents();
    ASSERT_EQ(converter->calls.size(), 2u);
    converter->fail(1);
    waitFor(job);
    // The job itself still succeeds.
    EXPECT_EQ(failureOf(job), "");
    EXPECT_FALSE(state().busy);
    EXPECT_EQ(state().doneCount, 3);
    ASSERT_EQ(state().outcomes.size(), 3);
    for (const HeicOutcome& outcome : state().outcomes) EXPECT_EQ(outcome.error, "failed");

    // The next job starts normally.
    converter->finishAtOnce = true;
    waitFor(controller().convertAll());
    // The next job replaces the failed outcomes with fresh ones.
    for (const HeicOutcome& outcome : state().outcomes) EXPECT_EQ(outcome.error, std::nullopt);
}

TEST_F(TulvioControllerTest, OpenStoreGoesThroughTheConverter) {
    start();
    ASSERT_EQ(failureOf(controller().openStore()), "");
    converter->storeResult = olvane::failedOperation("cannot start cmd");
    // openStore passes the converter's result through, failure text included, and the converter is
    // asked both times.
    EXPECT_EQ(failureOf(controller().openStore()), "cannot start cmd");
    EXPECT_EQ(converter->storeOpened, 2);
}

// Copies share storage, yet each sees only its own inserts, in insertion order. Inserting an
// existing path replaces that entry in place, as second's "/a" shows, going from 100/50 to 100/80
// and still listed first.
TEST(OutcomeMapTest, CopiesShareStorageYetEachSeesOnlyItsOwnOutcomes) {
    OutcomeMap first;
    first.insert({"/a", 100, 50, {}, "/a.jpg"});
    OutcomeMap second = first;
    second.insert({"/b", 0, 0, kErrorNoCodec});
    OutcomeMap third = second;
    third.insert({"/c", 40, 10, {}, "/c.jpg"});
    // An older copy that goes its own way does not disturb the newer ones.
    first.insert({"/d", 0, 0, kErrorFailed});
    second.insert({"/a", 100, 80, {}, "/a.jpg"});

    // For third, "/a" at 100/50 plus "/c" at 40/10 give 140/60, and "/b" adds one no-codec.
    // first's failed "/d" adds no bytes.
    const struct {
        const char* label;
        const OutcomeMap& map;
        QStringList paths;
        qint64 convertedSource, convertedOutput, noCodec;
    } cases[] = {
        {"first", first, {"/a", "/d"}, 100, 50, 0},
        {"second", second, {"/a", "/b"}, 100, 80, 1},
        {"third", third, {"/a", "/b", "/c"}, 140, 60, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QStringList paths;
        for (const HeicOutcome& outcome : c.map) paths << outcome.sourcePath;
        EXPECT_EQ(paths, c.paths);
        EXPECT_EQ(c.map.size(), c.paths.size());
        EXPECT_EQ(c.map.contains("/c"), c.paths.contains("/c"));
        EXPECT_EQ(c.map.totals().convertedSourceBytes, c.convertedSource);
        EXPECT_EQ(c.map.totals().convertedOutputBytes, c.convertedOutput);
        EXPECT_EQ(c.map.totals().noCodec, c.noCodec);
    }

    // What a newer copy added to an older one, and nothing when more than adding happened.
    OutcomeMap before;
    before.insert({"/x", 1, 1, {}});
    OutcomeMap after = before;
    after.insert({"/y", 1, 1, {}});
    after.insert({"/z", 1, 1, {}});
    // addedSince gives the iterator range of the entries that follow those of before, when the
    // newer map only grew.
    const auto added = after.addedSince(before);
    ASSERT_TRUE(added);
    QStringList addedPaths;
    for (auto it = added->first; it != added->second; ++it) addedPaths << it->sourcePath;
    EXPECT_EQ(addedPaths, (QStringList{"/y", "/z"}));
    OutcomeMap replaced = after;
    replaced.insert({"/x", 2, 1, {}});
    // A replaced or removed entry makes addedSince give nothing.
    EXPECT_FALSE(replaced.addedSince(after));
    OutcomeMap removed = after;
    removed.remove("/y");
    EXPECT_FALSE(removed.addedSince(after));
    // converted counts the successful outcomes, here "/x" and "/z".
    EXPECT_EQ(removed.totals().converted, 2);
}
