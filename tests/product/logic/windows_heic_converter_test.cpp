/*
 * Checks WindowsHeicConverter's batch run from start to finish, with FakeTools recording each
 * launched program, its arguments and the script and list file it was given, and replying with
 * chosen output and exit code. Each test builds sources in a Scratch folder, calls runBatch, and
 * then inspects the recorded PowerShell call, the outcomes, the progress pairs and the failure
 * text. The fixture gives every test a non-ASCII output folder and a converter rooted at the fake
 * system folder. TearDown checks that no temporary folder outlives a test. Error, stop,
 * duplicate-name and launch-failure paths are covered alongside the normal one.
 */
#include "logic/converter/windows_heic_converter.h"
#include "logic/converter/conversion_script.h"
#include "support/batch_run.h"
#include "support/qstring_printer.h"
#include "support/scratch.h"
#include "support/tool_path.h"
#include "wait_for.h"

#include <gtest/gtest.h>
#include <QFileInfo>

#include <optional>

using namespace tulvio;
using logic_testing::BatchRun;
using logic_testing::FakeTools;
using logic_testing::runBatch;
using logic_testing::Scratch;
using testing_support::failureOf;

namespace {

// One expected outcome row. The byte counts default to zero, so a failed row can be written as
// just a path and an error code.
struct Expected {
    QString path;
    std::optional<QString> error;
    qint64 sourceBytes = 0;
    qint64 outputBytes = 0;
};

// Outcomes are compared by position, so an expectation list also fixes the order in which the
// converter reports them. The size assertion comes first so the loop never indexes past either
// vector.
void expectOutcomes(const std::vector<HeicOutcome>& outcomes,
                    const std::vector<Expected>& expected) {
    ASSERT_EQ(outcomes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].path.toStdString());
        EXPECT_EQ(outcomes[i].sourcePath, expected[i].path);
        EXPECT_EQ(outcomes[i].error, expected[i].error);
        EXPECT_EQ(outcomes[i].sourceBytes, expected[i].sourceBytes);
        EXPECT_EQ(outcomes[i].outputBytes, expected[i].outputBytes);
    }
}

class WindowsConverterTest : public ::testing::Test {
protected:
    // Runs after every test, whatever its result: the converter must have removed its temporary
    // working folder.
    void TearDown() override { EXPECT_EQ(scratch.temporaryLeftovers(), QStringList()); }

    Scratch scratch;
    // The output folder name mixes Cyrillic and CJK characters, so every test checks that
    // non-ASCII paths survive the trip through the list file.
    QString out = scratch.folder("вывод 照片");
    WindowsHeicConverter converter{TULVIO_FAKE_SYSTEM_DIR};
};

}  // namespace

// Worked case: один.jpg already exists in the output folder, so the list maps the source to
// один-1.jpg instead. The source holds four bytes, which gives sourceBytes 4. No JPEG is written,
// which gives outputBytes 0.
TEST_F(WindowsConverterTest, RunsTheScriptWithExactlySevenArgumentsAndTheListAsWritten) {
    FakeTools tools(scratch.path("record"));
    const QString source = scratch.file("фото/один.heic", "HEIC");
    scratch.file("вывод 照片/один.jpg");
    tools.reply("OK|" + source.toUtf8() + "\r\n");

    const BatchRun run = runBatch(converter, {source}, out, 85);

    ASSERT_EQ(run.failure, "");
    const auto arguments = tools.argumentsOf("powershell.exe");
    ASSERT_TRUE(arguments);
    ASSERT_EQ(arguments->size(), 7);
    EXPECT_EQ(arguments->mid(0, 4),
              (QStringList{"-NoProfile", "-ExecutionPolicy", "Bypass", "-File"}));
    // Arguments 4 and 5 must be the script and the list, together in one fresh tulvio_-prefixed
    // folder directly under scratch's tmp folder.
    const QFileInfo script(arguments->at(4));
    const QFileInfo list(arguments->at(5));
    EXPECT_EQ(script.fileName(), "convert.ps1");
    EXPECT_EQ(list.fileName(), "list.txt");
    EXPECT_EQ(script.path(), list.path());
    EXPECT_TRUE(script.dir().dirName().startsWith("tulvio_"));
    EXPECT_EQ(QFileInfo(script.path()).path(), scratch.path("tmp"));
    // The quality given to runBatch arrives as the last argument, as text.
    EXPECT_EQ(arguments->at(6), "85");

    // The list starts with three fixed bytes, followed by tab-separated source and output pairs. A
    // single-entry list has no trailing line break.
    EXPECT_EQ(tools.listSeen(), "\xEF\xBB\xBF" + (source + "\t" + out + "/один-1.jpg").toUtf8());
    EXPECT_EQ(tools.scriptSeen(), conversionScript());
    expectOutcomes(run.outcomes, {{source, std::nullopt, 4, 0}});
}

// The script is checked as raw bytes: 23 LF-terminated lines, no CR, no blank lines, and no byte
// above 0x7F, since such a byte would be negative as a signed char.
TEST_F(WindowsConverterTest, TheScriptIs23AsciiLinesEachEndedByLf) {
    const QByteArray script = conversionScript();
    EXPECT_EQ(script.count('\n'), 23);
    EXPECT_TRUE(script.endsWith('\n'));
    EXPECT_FALSE(script.contains('\r'));
    EXPECT_FALSE(script.contains("\n\n"));
    for (const char byte : script) EXPECT_GT(static_cast<signed char>(byte), 0);
    // Parameters in the order the converter passes them.
    EXPECT_TRUE(script.startsWith("param([string]$listPath, [int]$quality)\n"));
    // These are the two result line forms that the converter parses back: OK|source and
    // ERR|source|message.
    EXPECT_TRUE(script.contains("Write-Output (\"OK|\" + $src)"));
    EXPECT_TRUE(script.contains("Write-Output (\"ERR|\" + $src + \"|\" + $message)"));
}

// Here the loading notice, the blank and whitespace-only lines and the non-UTF-8 line produce no
// outcome. The last ERR line has no line ending and still counts.
TEST_F(WindowsConverterTest, ResultLinesBecomeOutcomesAndSilentFilesAreCompleted) {
    FakeTools tools(scratch.path("record"));
    const QString converted = scratch.file("in/converted.heic", "12345");
    const QString noCodec = scratch.file("in/no codec.heic");
    const QString bare = scratch.file("in/bare.heic");
    const QString emptyMessage = scratch.file("in/empty message.heic");
    const QString denied = scratch.file("in/denied.heic");
    const QString silent = scratch.file("in/silent.heic");
    const QString vanished = scratch.path("in/vanished.heic");         // never there
    const QString vanishedErr = scratch.path("in/vanished err.heic");  // never there
    const QString unknown = scratch.path("elsewhere/unknown.heic");
    tools.writeOutputs();
    // The nonzero exit code does not make the batch fail: run.failure stays empty.
    tools.exitWith(3);
    tools.reply(
        "Loading PresentationCore\r\n"
        "\r\n"
        "OK|" +
        converted.toUtf8() +
        "\r\n"
        "ERR|" +
        noCodec.toUtf8() +
        "|Exception: HRESULT 0x88982F50\r\n"
        "   \n"
        "ERR|" +
        bare.toUtf8() +
        "\n"
        "ERR|" +
        emptyMessage.toUtf8() +
        "|\n"
        "OK|" +
        unknown.toUtf8() +
        "\n"
        "\xff\xfe not a result\n"
        "ERR|" +
        vanishedErr.toUtf8() +
        "|Could not find file\r\n"
        "ERR|" +
        denied.toUtf8() + "|Access to the path is denied.");

    // Eight sources are passed; unknown is not among them.
    const QStringList files = {converted, noCodec, bare,     emptyMessage,
                               denied,    silent,  vanished, vanishedErr};
    const BatchRun run = runBatch(converter, files, out);

    ASSERT_EQ(run.failure, "");
    // Reported lines come first, in arrival order, including the unknown path from outside the
    // batch. The message with that HRESULT maps to no-codec; an error for a file that does not
    // exist maps to missing; any other message, or none, maps to failed. Sources that got no line
    // follow in input order: silent as failed, vanished as missing.
    expectOutcomes(run.outcomes, {
                                     {converted, std::nullopt, 5, 1234},
                                     {noCodec, "no-codec"},
                                     {bare, "failed"},
                                     {emptyMessage, "failed"},
                                     {unknown, std::nullopt, 0, 0},
                                     {vanishedErr, "missing"},
                                     {denied, "failed"},
                                     {silent, "failed"},
                                     {vanished, "missing"},
                                 });
    // Progress advances once per result line, seven times here, against the total of eight
    // sources. Completing the silent files adds no progress step.
    EXPECT_EQ(run.progress, (std::vector<std::pair<qint64, qint64>>{
                                {1, 8}, {2, 8}, {3, 8}, {4, 8}, {5, 8}, {6, 8}, {7, 8}}));
}

// With exit code 1 and no output, every source is still accounted for: an existing one as failed,
// an absent one as missing. No progress is reported.
TEST_F(WindowsConverterTest, AScriptThatFailsAsAWholeLeavesEveryFileFailedOrMissing) {
    FakeTools tools(scratch.path("record"));
    const QString present = scratch.file("in/present.heic");
    const QString gone = scratch.path("in/gone.heic");
    tools.exitWith(1);

    const BatchRun run = runBatch(converter, {present, gone}, out);

    ASSERT_EQ(run.failure, "");
    expectOutcomes(run.outcomes, {{present, "failed"}, {gone, "missing"}});
    EXPECT_TRUE(run.progress.empty());
}

// Output names are claimed in list order and clash regardless of case. The .heic gets
// IMG_0001.jpg, the .heif gets IMG_0001-1.jpg, and the lowercase name gets img_0001-2.jpg. The
// repeated heic path gets no second list line and no second outcome.
TEST_F(WindowsConverterTest, SameNamedSourcesGetTheirOwnOutputsAndDuplicatesOneRecord) {
    FakeTools tools(scratch.path("record"));
    const QString heic = scratch.file("x/IMG_0001.heic");
    const QString heif = scratch.file("x/IMG_0001.heif");
    const QString otherCase = scratch.file("y/img_0001.HEIC");
    tools.reply("OK|" + heic.toUtf8() + "\nOK|" + heif.toUtf8() + "\n");

    const BatchRun run = runBatch(converter, {heic, heif, heic, otherCase}, out);

    ASSERT_EQ(run.failure, "");
    EXPECT_EQ(tools.listSeen(),
              "\xEF\xBB\xBF" + (heic + "\t" + out + "/IMG_0001.jpg\r\n" + heif + "\t" + out +
                                "/IMG_0001-1.jpg\r\n" + otherCase + "\t" + out + "/img_0001-2.jpg")
                                   .toUtf8());
    expectOutcomes(run.outcomes,
                   {{heic, std::nullopt, 1, 0}, {heif, std::nullopt, 1, 0}, {otherCase, "failed"}});
    // The progress total is 4, the count passed in, even though one entry is a duplicate.
    EXPECT_EQ(run.progress, (std::vector<std::pair<qint64, qint64>>{{1, 4}, {2, 4}}));
}

// An empty batch reports no failure and launches no PowerShell at all.
TEST_F(WindowsConverterTest, AnEmptyBatchStartsNothing) {
    FakeTools tools(scratch.path("record"));
    const BatchRun run = runBatch(converter, {}, out);
    EXPECT_EQ(run.failure, "");
    EXPECT_TRUE(run.outcomes.empty());
    EXPECT_TRUE(run.progress.empty());
    EXPECT_EQ(tools.argumentsOf("powershell.exe"), std::nullopt);
}

// Three setups that must fail before launch, each with a message naming the cause: a system folder
// without powershell.exe, an empty system folder path, and an output path whose 300-character last
// component cannot be examined.
TEST_F(WindowsConverterTest, ABatchThatCannotRunFailsAndLeavesNoTemporaryFolder) {
    const QString source = scratch.file("in/a.heic");
    const struct {
        const char* label;
        QString systemFolder;
        QString outDir;
        const char* failureMentions;
    } cases[] = {
        {"no powershell in the system folder", scratch.folder("empty system"), out, "powershell"},
        {"system folder unknown", "", out, "system folder"},
        {"output folder cannot be examined", TULVIO_FAKE_SYSTEM_DIR, out + "/" + QString(300, u'n'),
         "output"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The stand-ins on the search path are never a way out for a missing system program.
        FakeTools tools(scratch.path(QString("record ") + c.label));
        WindowsHeicConverter converter(c.systemFolder);
        const BatchRun run = runBatch(converter, {source}, c.outDir);
        EXPECT_NE(run.failure.find(c.failureMentions), std::string::npos) << run.failure;
        EXPECT_TRUE(run.progress.empty());
        // Neither the bare name nor the .exe name may have been run.
        EXPECT_EQ(tools.argumentsOf("powershell"), std::nullopt);
        EXPECT_EQ(tools.argumentsOf("powershell.exe"), std::nullopt);
        // Checked inside the loop, so each failing case shows on its own that no temporary folder
        // is left behind.
        EXPECT_EQ(scratch.temporaryLeftovers(), QStringList());
    }
}

// TMPDIR sets the temporary root here. Both a missing folder and a plain file must fail the batch
// with a message naming the temporary folder, and nothing is launched.
TEST_F(WindowsConverterTest, NoTemporaryFolderMeansNoBatch) {
    FakeTools tools(scratch.path("record"));
    const QString source = scratch.file("in/a.heic");
    const QByteArray saved = qgetenv("TMPDIR");
    const QString unusable[] = {scratch.path("no such folder"), scratch.file("a file")};
    for (const QString& temporaryRoot : unusable) {
        SCOPED_TRACE(temporaryRoot.toStdString());
        qputenv("TMPDIR", QFile::encodeName(temporaryRoot));
        const BatchRun run = runBatch(converter, {source}, out);
        EXPECT_NE(run.failure.find("temporary folder"), std::string::npos) << run.failure;
        EXPECT_EQ(tools.argumentsOf("powershell.exe"), std::nullopt);
    }
    // Restores the environment for later tests. The EXPECT checks in the loop do not end the test
    // early, so this line is reached.
    qputenv("TMPDIR", saved);
}

TEST_F(WindowsConverterTest, TheStorePageOpensThroughCmdStart) {
    {
        FakeTools tools(scratch.path("record"));
        ASSERT_EQ(failureOf(converter.openHeifExtensionStore()), "");
        // The empty argument fills start's window-title slot, so the store address is not taken as
        // the title.
        EXPECT_EQ(
            tools.argumentsOf("cmd.exe"),
            (QStringList{"/c", "start", "", "ms-windows-store://pdp/?productid=9PMMSR1CGPWG"}));
    }
    // Both a system folder lacking cmd.exe and an empty folder path must fail with a message
    // naming cmd, and no cmd is run from anywhere else.
    for (const QString& systemFolder : {scratch.folder("system without cmd"), QString()}) {
        SCOPED_TRACE(systemFolder.toStdString());
        FakeTools tools(scratch.path("record without cmd"));
        WindowsHeicConverter withoutCmd(systemFolder);
        EXPECT_NE(failureOf(withoutCmd.openHeifExtensionStore()).find("cmd"), std::string::npos);
        EXPECT_EQ(tools.argumentsOf("cmd"), std::nullopt);
    }
}

// A stop is requested on the first progress step. The first file keeps its outcome and JPEG, while
// the outputs already written for the unfinished files are deleted.
TEST_F(WindowsConverterTest, StopEndsPowerShellKeepsReportedResultsAndRemovesUnfinishedJpegs) {
    FakeTools tools(scratch.path("record"));
    const QString first = scratch.file("in/first.heic", "12345");
    const QString second = scratch.file("in/second.heic");
    const QString third = scratch.file("in/third.heic");
    // A picture of the user's that carries the second source's name: never touched.
    const QString theirs = scratch.file("вывод 照片/second.jpg", "someone else's picture");
    // The stand-in writes every output, reports only the first and then works on until ended,
    // as PowerShell in the middle of the second file.
    tools.writeOutputs();
    tools.reply("OK|" + first.toUtf8() + "\r\n");
    tools.holdAfterReply();
    auto stop = std::make_shared<BatchStop>();

    // The last two arguments are a shared stop token and a progress callback that requests the
    // stop on its first call.
    const BatchRun run = runBatch(converter, {first, second, third}, out, 90, stop,
                                  [&](qint64) { stop->request(); });

    ASSERT_EQ(run.failure, "");
    expectOutcomes(run.outcomes, {{first, std::nullopt, 5, 1234}});
    EXPECT_TRUE(QFileInfo::exists(out + "/first.jpg"));
    // second maps to second-1.jpg because the user's second.jpg was already there.
    EXPECT_FALSE(QFileInfo::exists(out + "/second-1.jpg"));
    EXPECT_FALSE(QFileInfo::exists(out + "/third.jpg"));
    EXPECT_EQ(logic_testing::readAll(theirs), "someone else's picture");
}
