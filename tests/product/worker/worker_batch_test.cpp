// The batch as a whole: the list file format, the result lines, the arguments, parallel
// converting processes, and what happens when one of them crashes or hangs.

#include "support/fixture_pictures.h"
#include "support/jpeg_pixels.h"
#include "support/scratch_folder.h"
#include "support/worker_run.h"

#include <signal.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace tulvio::worker::test {
namespace {

namespace fs = std::filesystem;
using Environment = std::vector<std::pair<std::string, std::string>>;

// Small HEIC files named `names` in `folder`, each a different size so outputs can be told
// apart.
std::vector<fs::path> make_sources(const fs::path& folder, const std::vector<std::string>& names) {
    // create_directories also makes missing parents and does nothing if the folder already exists.
    fs::create_directories(folder);
    std::vector<fs::path> sources;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const fs::path seed = folder / ("seed" + std::to_string(i) + ".jpg");
        // Widths run 32, 34, 36 and so on by index, so decoding an output's width tells which
        // source produced it.
        write_jpeg(seed, quadrants(32 + 2 * static_cast<int>(i), 24), 95);
        sources.push_back(folder / names[i]);
        heif_enc(seed, sources.back());
        fs::remove(seed);
    }
    return sources;
}

std::vector<ListRecord> records_into(const std::vector<fs::path>& sources, const fs::path& out) {
    std::vector<ListRecord> records;
    for (const fs::path& source : sources) {
        // Each output is named after the source's stem: in/a.heic with out as target folder gives
        // out/a.jpg.
        records.push_back({source.string(), (out / source.stem()).string() + ".jpg"});
    }
    return records;
}

TEST(ListFile, BomCrLfBlankLinesAndLinesWithoutTabAreHandled) {
    const ScratchFolder folder;
    const auto sources = make_sources(folder / "in", {"a.heic", "b.heic"});
    fs::create_directory(folder / "out");
    // The list mixes a record, a line of spaces, an empty line, a line of only a multibyte
    // character, a tab and a space, a line without a tab, and a final record with no line break.
    const std::string list = "\xEF\xBB\xBF" + sources[0].string() + "\t" +
                             (folder / "out" / "a.jpg").string() + "\r\n" + "   \r\n" + "\r\n" +
                             "\xE3\x80\x80\t \r\n" + "no tab in this line\r\n" +
                             sources[1].string() + "\t" + (folder / "out" / "b.jpg").string();
    write_bytes(folder / "list.txt", list);

    const WorkerRun run = run_worker(folder / "list.txt");

    EXPECT_EQ(run.process.exit_code, 0);
    EXPECT_TRUE(run.all_lines_well_formed);
    // The blank-looking lines yield no result line; only the two records and the tabless line do,
    // hence three.
    EXPECT_EQ(run.lines.size(), 3u);
    EXPECT_TRUE(run.result(sources[0].string()).ok);
    EXPECT_TRUE(run.result(sources[1].string()).ok);
    // A line without a tab has no separate source field, so its error line is keyed by the whole
    // line text.
    EXPECT_FALSE(run.result("no tab in this line").ok);
    EXPECT_NE(run.result("no tab in this line").message.find("TAB"), std::string::npos);
    EXPECT_EQ(folder_listing(folder / "out"), (std::vector<std::string>{"a.jpg", "b.jpg"}));
}

TEST(ListFile, PlainLfListWithoutBomReadsTheSame) {
    const ScratchFolder folder;
    const auto sources = make_sources(folder / "in", {"a.heic", "b.heic"});
    fs::create_directory(folder / "out");
    // No BOM, LF line ends and a final LF: the same records must read exactly as in the CR LF
    // form.
    write_bytes(folder / "list.txt", sources[0].string() + "\t" + (folder / "out/a.jpg").string() +
                                         "\n" + sources[1].string() + "\t" +
                                         (folder / "out/b.jpg").string() + "\n");

    const WorkerRun run = run_worker(folder / "list.txt");

    EXPECT_EQ(run.lines.size(), 2u);
    EXPECT_TRUE(run.result(sources[0].string()).ok);
    EXPECT_TRUE(run.result(sources[1].string()).ok);
}

TEST(ListFile, PathsWithSpacesCyrillicAndChineseTravelUnchanged) {
    const ScratchFolder folder;
    const auto sources =
        make_sources(folder / "фото з відпустки", {"Зима 2024.heic", "照片 一.heic"});
    const fs::path out = folder / "输出 folder";
    fs::create_directory(out);

    const WorkerRun run = convert(folder.path(), records_into(sources, out));

    EXPECT_TRUE(run.result(sources[0].string()).ok) << run.process.out;
    EXPECT_TRUE(run.result(sources[1].string()).ok) << run.process.out;
    // Widths 32 and 34 show each output came from its own source despite spaces and non-Latin
    // names.
    EXPECT_EQ(decode_jpeg(out / "Зима 2024.jpg").width, 32);
    EXPECT_EQ(decode_jpeg(out / "照片 一.jpg").width, 34);
}

TEST(ListFile, MissingListFileIsAnErrorWithoutResultLines) {
    const ScratchFolder folder;
    const WorkerRun run = run_worker(folder / "absent.txt");
    // A missing list file exits with 1, unlike the usage errors below, which exit with 2, and
    // prints no result line at all.
    EXPECT_EQ(run.process.exit_code, 1);
    EXPECT_TRUE(run.process.out.empty());
    EXPECT_NE(run.process.err.find("list file"), std::string::npos);
}

struct UsageCase {
    std::string name;
    std::vector<std::string> arguments;  // after the program name; "LIST" becomes a real list
    Environment environment;
};

void PrintTo(const UsageCase& value, std::ostream* out) { *out << value.name; }

class UsageError : public ::testing::TestWithParam<UsageCase> {};

TEST_P(UsageError, ExitsWithCode2AndOneLineOnStandardError) {
    const ScratchFolder folder;
    // An existing empty list makes sure each failure comes from the arguments or environment, not
    // from the list.
    write_bytes(folder / "list.txt", "");
    std::vector<std::string> argv = {TULVIO_CONVERT_PATH};
    for (const std::string& argument : GetParam().arguments) {
        argv.push_back(argument == "LIST" ? (folder / "list.txt").string() : argument);
    }

    const ProcessResult result = run_process(argv, {GetParam().environment, false});

    EXPECT_EQ(result.exit_code, 2);
    EXPECT_TRUE(result.out.empty());
    ASSERT_FALSE(result.err.empty());
    // Exactly one LF, and it is the last character, so the error is a single complete line.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_EQ(result.err.back(), '\n');
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, UsageError,
    ::testing::Values(
        UsageCase{"NoArguments", {}, {}}, UsageCase{"OnlyList", {"LIST"}, {}},
        UsageCase{"ExtraArgument", {"LIST", "80", "x"}, {}},
        UsageCase{"QualityBelowRange", {"LIST", "9"}, {}},
        UsageCase{"QualityAboveRange", {"LIST", "101"}, {}},
        UsageCase{"QualityNotANumber", {"LIST", "high"}, {}},
        UsageCase{"QualityWithFraction", {"LIST", "80.5"}, {}},
        UsageCase{"QualityWithSign", {"LIST", "+80"}, {}},
        UsageCase{"QualityWithBlank", {"LIST", " 80"}, {}},
        UsageCase{"QualityWithLineBreak", {"LIST", "80\nOK|x"}, {}},
        UsageCase{"QualityEmpty", {"LIST", ""}, {}},
        UsageCase{"JobsZero", {"LIST", "80"}, {{"TULVIO_CONVERT_JOBS", "0"}}},
        UsageCase{"TimeoutNotANumber", {"LIST", "80"}, {{"TULVIO_CONVERT_TIMEOUT", "soon"}}}),
    [](const auto& info) { return info.param.name; });

TEST(Parallel, SameOutputsWhateverTheNumberOfProcesses) {
    const ScratchFolder folder;
    const auto sources = make_sources(
        folder / "in", {"1.heic", "2.heic", "3.heic", "4.heic", "5.heic", "6.heic", "7.heic"});
    fs::create_directory(folder / "one");
    fs::create_directory(folder / "three");

    // Both runs write list.txt into the same folder; they run one after the other, so the second
    // list simply replaces the first.
    const WorkerRun serial = convert(folder.path(), records_into(sources, folder / "one"),
                                     {90, {{"TULVIO_CONVERT_JOBS", "1"}}, false});
    const WorkerRun parallel = convert(folder.path(), records_into(sources, folder / "three"),
                                       {90, {{"TULVIO_CONVERT_JOBS", "3"}}, false});

    EXPECT_EQ(serial.lines.size(), sources.size());
    EXPECT_EQ(parallel.lines.size(), sources.size());
    EXPECT_TRUE(parallel.all_lines_well_formed);
    for (const fs::path& source : sources) {
        EXPECT_TRUE(parallel.result(source.string()).ok);
        const std::string name = source.stem().string() + ".jpg";
        // Byte-for-byte equality means the encoding does not depend on how files were spread over
        // processes.
        EXPECT_EQ(read_bytes(folder / "three" / name), read_bytes(folder / "one" / name)) << name;
    }
}

TEST(Parallel, TwoEntriesRacingForOneTargetNeverOverwrite) {
    const ScratchFolder folder;
    const auto sources = make_sources(folder / "in", {"narrow.heic", "wide.heic"});
    fs::create_directory(folder / "out");
    const std::string target = (folder / "out" / "same.jpg").string();

    const WorkerRun run =
        convert(folder.path(), {{sources[0].string(), target}, {sources[1].string(), target}},
                {90, {{"TULVIO_CONVERT_JOBS", "2"}}, false});

    const LineResult& narrow = run.result(sources[0].string());
    const LineResult& wide = run.result(sources[1].string());
    // Exactly one entry may win: both succeeding would mean an overwrite, both failing that the
    // race lost the file.
    ASSERT_NE(narrow.ok, wide.ok);
    const LineResult& loser = narrow.ok ? wide : narrow;
    EXPECT_EQ(loser.message, "the target file already exists");
    // Sources are 32 and 34 pixels wide, so the width on disk must belong to whichever entry
    // reported success.
    EXPECT_EQ(decode_jpeg(target).width, narrow.ok ? 32 : 34);
    // A single name in out also shows the losing entry left no scratch file behind.
    EXPECT_EQ(folder_listing(folder / "out"), std::vector<std::string>{"same.jpg"});
}

// How outputs reach their names: unnamed files where the file system has them, named hidden
// scratch files (as on FAT drives) otherwise. Neither may leave anything behind.
struct ScratchRoute {
    std::string name;
    Environment environment;
};

void PrintTo(const ScratchRoute& value, std::ostream* out) { *out << value.name; }

class Supervision : public ::testing::TestWithParam<ScratchRoute> {
protected:
    WorkerRun convert_with(const std::vector<fs::path>& sources, Environment extra) {
        Environment environment = GetParam().environment;
        // The route's variables come first, then the test's own, then two jobs, so the five files
        // always share two converting processes.
        environment.insert(environment.end(), extra.begin(), extra.end());
        environment.emplace_back("TULVIO_CONVERT_JOBS", "2");
        return convert(folder_.path(), records_into(sources, folder_ / "out"),
                       {90, environment, false});
    }
    std::vector<fs::path> sources() {
        fs::create_directory(folder_ / "out");
        return make_sources(folder_ / "in", {"a.heic", "b.heic", "c.heic", "d.heic", "e.heic"});
    }
    ScratchFolder folder_;
};

TEST_P(Supervision, CrashCostsOnlyThatFile) {
    const auto files = sources();

    const WorkerRun run = convert_with(files, {{"TULVIO_CONVERT_CRASH_ON", "b.heic"}});

    // A crashing decoder is a per-file failure, so the batch still exits with 0 and reports all
    // five lines.
    EXPECT_EQ(run.process.exit_code, 0);
    EXPECT_EQ(run.lines.size(), files.size());
    const LineResult& crashed = run.result(files[1].string());
    EXPECT_FALSE(crashed.ok);
    EXPECT_NE(crashed.message.find("the decoder crashed on this file (signal 11"),
              std::string::npos)
        << crashed.message;
    for (const fs::path& file : {files[0], files[2], files[3], files[4]}) {
        EXPECT_TRUE(run.result(file.string()).ok) << file;
    }
    // b.jpg is absent: the crashed file leaves neither output nor scratch file, while the others
    // all finish.
    EXPECT_EQ(folder_listing(folder_ / "out"),
              (std::vector<std::string>{"a.jpg", "c.jpg", "d.jpg", "e.jpg"}));
}

TEST_P(Supervision, HangIsStoppedAtTheTimeLimitAndOnlyThatFileFails) {
    const auto files = sources();

    // A two-second limit keeps the test short while the hanging file is stopped.
    const WorkerRun run = convert_with(
        files, {{"TULVIO_CONVERT_HANG_ON", "c.heic"}, {"TULVIO_CONVERT_TIMEOUT", "2"}});

    EXPECT_EQ(run.process.exit_code, 0);
    EXPECT_EQ(run.lines.size(), files.size());
    const LineResult& hung = run.result(files[2].string());
    EXPECT_FALSE(hung.ok);
    EXPECT_NE(hung.message.find("took longer than the limit of 2 s"), std::string::npos)
        << hung.message;
    EXPECT_EQ(folder_listing(folder_ / "out"),
              (std::vector<std::string>{"a.jpg", "b.jpg", "d.jpg", "e.jpg"}));
}

TEST_P(Supervision, TerminationLeavesNoScratchFile) {
    const auto files = sources();
    Environment environment = GetParam().environment;
    environment.emplace_back("TULVIO_CONVERT_HANG_ON", "a.heic");
    environment.emplace_back("TULVIO_CONVERT_JOBS", "1");
    write_bytes(folder_ / "list.txt", list_text(records_into({files[0]}, folder_ / "out")));
    // One job and a hang on the only file keep the converter busy while the test sends its signal.
    RunningProcess worker = start_process(
        {TULVIO_CONVERT_PATH, (folder_ / "list.txt").string(), "90"}, {environment, false});
    // The converting process hangs with its output written; wait until it is.
    for (int i = 0;
         i < 100 && GetParam().name == "NamedScratch" && folder_listing(folder_ / "out").empty();
         ++i) {
        // Only the named route has a visible hidden scratch file to wait for; this polls up to 100
        // times 50 ms, five seconds in all.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // The extra pause gives the unnamed route, which shows nothing in the listing, time to reach
    // its hang as well.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    ::kill(worker.pid(), SIGTERM);
    const ProcessResult result = worker.finish(std::chrono::seconds(20));

    EXPECT_FALSE(result.timed_out);
    // Exit code 1 rather than -1 shows the batch caught SIGTERM and exited by itself instead of
    // dying from the signal.
    EXPECT_EQ(result.exit_code, 1);
    // After termination out must be empty, so the scratch output of the hung file was removed on
    // the way out.
    EXPECT_TRUE(folder_listing(folder_ / "out").empty());
}

// Each supervision test runs twice: with the default route, and with named scratch files forced
// through the environment.
INSTANTIATE_TEST_SUITE_P(Routes, Supervision,
                         ::testing::Values(ScratchRoute{"UnnamedScratch", {}},
                                           ScratchRoute{"NamedScratch",
                                                        {{"TULVIO_CONVERT_NAMED_SCRATCH", "1"}}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tulvio::worker::test
