/*
 * Tests LinuxHeicConverter against the real worker program at TULVIO_CONVERT_PATH. The cases are a
 * mixed batch with a name clash, a corrupt file and a missing file; a worker that cannot be found;
 * opening the decoder page; and stopping in the middle of a batch. runBatch collects the outcomes,
 * progress, reported lines and failure of one batch. The fixture's TearDown checks after every
 * test that no temporary files are left in the scratch area.
 */
#include "logic/converter/linux_heic_converter.h"
#include "support/batch_run.h"
#include "support/heic_files.h"
#include "support/qstring_printer.h"
#include "support/scratch.h"
#include "support/tool_path.h"
#include "wait_for.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>

using namespace tulvio;
using logic_testing::BatchRun;
using logic_testing::FakeTools;
using logic_testing::makeHeic;
using logic_testing::readAll;
using logic_testing::runBatch;
using logic_testing::Scratch;
using testing_support::failureOf;

namespace {

class LinuxConverterTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(scratch.temporaryLeftovers(), QStringList()); }

    // Compares the file's first three bytes with a fixed signature.
    static bool isJpeg(const QString& path) { return readAll(path).startsWith("\xFF\xD8\xFF"); }

    Scratch scratch;
    // Uses the worker path set at build time and case-sensitive name matching.
    LinuxHeicConverter converter{TULVIO_CONVERT_PATH, FileNameCase::sensitive};
};

}  // namespace

TEST_F(LinuxConverterTest, ConvertsRealFilesWithTheRealWorker) {
    const QString folder = scratch.folder("A фото");
    const QString plain = folder + "/снимок 照片.heic";
    const QString taken = folder + "/IMG_0002.heic";
    const QString corrupt = scratch.file("A фото/corrupt.heic", "ftypheic but not really");
    const QString vanished = folder + "/vanished.heic";
    makeHeic(plain);
    QFile::copy(plain, taken);
    QFile::copy(plain, vanished);
    // An existing JPEG takes the name IMG_0002 would get. The converter must pick IMG_0002-1.jpg
    // and leave this file untouched.
    scratch.file("A фото/IMG_0002.jpg", "someone else's picture");
    // Removed before the batch, so the worker meets a path that is gone.
    QFile::remove(vanished);

    const BatchRun run = runBatch(converter, {plain, taken, corrupt, vanished}, folder, 80);

    ASSERT_EQ(run.failure, "");
    // The worker converts in parallel, so its lines come in any order.
    std::map<QString, HeicOutcome> byPath;
    for (const HeicOutcome& outcome : run.outcomes) byPath.emplace(outcome.sourcePath, outcome);
    // Four distinct source paths and four outcomes in total: none duplicated and none dropped.
    ASSERT_EQ(byPath.size(), 4u);
    ASSERT_EQ(run.outcomes.size(), 4u);

    for (const auto& [source, output] :
         {std::pair{plain, folder + "/снимок 照片.jpg"}, {taken, folder + "/IMG_0002-1.jpg"}}) {
        SCOPED_TRACE(source.toStdString());
        const HeicOutcome& outcome = byPath.at(source);
        EXPECT_EQ(outcome.error, std::nullopt);
        EXPECT_EQ(outcome.sourceBytes, QFileInfo(source).size());
        EXPECT_EQ(outcome.outputBytes, QFileInfo(output).size());
        EXPECT_GT(outcome.outputBytes, 0);
        EXPECT_TRUE(isJpeg(output));
    }
    EXPECT_EQ(readAll(folder + "/IMG_0002.jpg"), "someone else's picture");
    EXPECT_EQ(byPath.at(corrupt).error, "failed");
    EXPECT_EQ(byPath.at(vanished).error, "missing");
    EXPECT_FALSE(QFileInfo::exists(folder + "/corrupt.jpg"));
    // Progress counts still rise one by one to the total, even though the outcome lines arrive in
    // any order.
    EXPECT_EQ(run.progress,
              (std::vector<std::pair<qint64, qint64>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
}

TEST_F(LinuxConverterTest, AMissingWorkerFailsTheBatch) {
    // A worker path that does not exist must fail the whole batch with a message containing
    // "cannot start", and give no outcomes.
    LinuxHeicConverter withoutWorker(scratch.path("no/tulvio-convert"), FileNameCase::sensitive);
    const QString source = scratch.file("in/a.heic");
    const BatchRun run = runBatch(withoutWorker, {source}, scratch.folder("out"));
    EXPECT_NE(run.failure.find("cannot start"), std::string::npos) << run.failure;
    EXPECT_TRUE(run.outcomes.empty());
}

TEST_F(LinuxConverterTest, TheWorkerIsLookedForBesideTheProgram) {
    // This test program has no worker beside it, so the batch cannot start.
    LinuxHeicConverter beside;
    const BatchRun run = runBatch(beside, {scratch.file("in/a.heic")}, scratch.folder("out"));
    // The failure message must contain the full path that was tried beside the test program.
    EXPECT_NE(run.failure.find(
                  (QCoreApplication::applicationDirPath() + "/tulvio-convert").toStdString()),
              std::string::npos)
        << run.failure;
}

TEST_F(LinuxConverterTest, TheDecoderPageOpensInTheSoftwareCentreWhereThereIsOne) {
    {
        FakeTools tools(scratch.path("record"));
        ASSERT_EQ(failureOf(converter.openHeifExtensionStore()), "");
        // The software centre is started detached; wait until it has recorded its call.
        QDeadlineTimer deadline(10000);
        // Polls with event processing for up to 10000 ms, 10 ms at a time.
        while (!tools.argumentsOf("gnome-software") && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        EXPECT_EQ(tools.argumentsOf("gnome-software"),
                  QStringList{"--details-pkg=libheif-plugin-libde265"});
    }
    // Made with false; after that, no call to the software centre may be recorded, and opening the
    // page must still report no failure.
    FakeTools nothing(scratch.path("record without"), false);
    EXPECT_EQ(failureOf(converter.openHeifExtensionStore()), "");
    EXPECT_EQ(nothing.argumentsOf("gnome-software"), std::nullopt);
}

TEST_F(LinuxConverterTest, StopEndsTheWorkerAndLeavesOnlyReportedJpegs) {
    const QString folder = scratch.folder("many");
    QStringList files;
    makeHeic(folder + "/0.heic");
    files << folder + "/0.heic";
    for (int i = 1; i < 40; ++i) {
        QFile::copy(files.front(), folder + QString("/%1.heic").arg(i));
        files << folder + QString("/%1.heic").arg(i);
    }
    // One file at a time, so the stop lands while most files are still ahead.
    qputenv("TULVIO_CONVERT_JOBS", "1");
    auto stop = std::make_shared<BatchStop>();

    const BatchRun run =
        runBatch(converter, files, folder, 80, stop, [&](qint64) { stop->request(); });
    // Unset after the run so later tests run without it.
    qunsetenv("TULVIO_CONVERT_JOBS");

    ASSERT_EQ(run.failure, "");
    ASSERT_FALSE(run.outcomes.empty());
    EXPECT_LT(run.outcomes.size(), static_cast<std::size_t>(files.size()));
    // Only the lines the worker printed: no completion pass after a stop.
    EXPECT_EQ(run.outcomes.size(), run.reported.size());
    QStringList expected = files;
    for (const HeicOutcome& outcome : run.outcomes) {
        EXPECT_EQ(outcome.error, std::nullopt) << outcome.sourcePath.toStdString();
        // The folder must hold the 40 sources plus one JPEG per reported outcome. Listing hidden
        // files as well catches hidden scratch files.
        expected << QFileInfo(outcome.sourcePath).completeBaseName() + ".jpg";
    }
    for (QString& path : expected) path = QFileInfo(path).fileName();
    QStringList present = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    expected.sort();
    present.sort();
    // No unfinished JPEG and none of the worker's scratch files.
    EXPECT_EQ(present, expected);
}
