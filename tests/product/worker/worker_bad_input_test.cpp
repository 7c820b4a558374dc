// Files that cannot be converted: each gets its own precise error line, nothing is written
// for it, nothing that existed is touched, and no scratch file stays behind.

#include "missing_codec_markers.h"
#include "support/fixture_pictures.h"
#include "support/jpeg_pixels.h"
#include "support/scratch_folder.h"
#include "support/worker_run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace tulvio::worker::test {
namespace {

namespace fs = std::filesystem;

std::string lower(std::string text) {
    // Each char is cast to unsigned char first because std::tolower is only defined for values
    // representable as unsigned char or EOF, and UTF-8 bytes are negative as plain char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The program shows the missing-decoder help for any message containing one of these words.
bool says_no_decoder(const std::string& message) {
    // Only the message is folded to lower case, so a marker matches regardless of the message's
    // capitalisation as long as the marker itself is written in lower case.
    const std::string folded = lower(message);
    return std::any_of(
        kMissingCodecMarkers.begin(), kMissingCodecMarkers.end(),
        [&](std::string_view marker) { return folded.find(marker) != std::string::npos; });
}

// A real HEIC to break in various ways.
std::string valid_heic(const fs::path& folder) {
    // The seed JPEG and HEIC are deleted again so the scratch folder holds only what the test
    // itself creates; only the bytes survive.
    write_jpeg(folder / "seed.jpg", quadrants(64, 48), 95);
    heif_enc(folder / "seed.jpg", folder / "seed.heic");
    std::string bytes = read_bytes(folder / "seed.heic");
    fs::remove(folder / "seed.jpg");
    fs::remove(folder / "seed.heic");
    return bytes;
}

// Every 'ispe' box (image size) is made to claim 30000 x 30000 pixels: a tiny file that would
// need gigabytes once decoded.
std::string as_decompression_bomb(std::string heic) {
    // In an ispe box the four type bytes are followed by four bytes of version and flags, then
    // 32-bit big-endian width and height, hence offsets 8 and 12; 30000 x 30000 is 900 million
    // pixels. The search resumes after each found type.
    for (auto at = heic.find("ispe"); at != std::string::npos; at = heic.find("ispe", at + 4)) {
        const std::string size = std::string("\x00\x00\x75\x30", 4);
        heic.replace(at + 8, 4, size);
        heic.replace(at + 12, 4, size);
    }
    return heic;
}

// The picture's item type becomes another codec's (VVC, AVC, JPEG), one that libheif 1.15 as
// Debian builds it has no decoder for.
std::string as_coded_with(std::string heic, const std::string& item_type) {
    // Only the first occurrence is renamed; if none is found the bytes come back unchanged.
    const auto at = heic.find("hvc1");
    if (at != std::string::npos) heic.replace(at, 4, item_type);
    return heic;
}

std::string box(const std::string& type, const std::string& body) {
    // The size counts the 8-byte header plus the body and is written big-endian: a 20-byte body
    // gives size 28, written as 00 00 00 1C.
    const auto size = static_cast<std::uint32_t>(8 + body.size());
    std::string out;
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(size >> shift));
    return out + type + body;
}

// A burst as some phones save it: brand msf1, a movie box with the pictures' timing, coded
// frames, and no still picture item at all.
std::string image_sequence() {
    // The explicit length 20 keeps the zero bytes of the minor version, which a plain literal
    // would stop at.
    return box("ftyp", std::string("msf1\0\0\0\0msf1iso8hevc", 20)) +
           box("moov", box("mvhd", std::string(100, '\0'))) + box("mdat", std::string(64, 'x'));
}

struct BrokenSource {
    std::string name;
    // Creates the source at the given path.
    std::function<void(const fs::path& source, const std::string& valid)> make;
    // Matched as a substring, so the real message may carry more detail around it.
    std::string expected;  // a fragment of the message
};

// Makes gtest print the case name instead of dumping the struct's bytes, which include a
// std::function.
void PrintTo(const BrokenSource& value, std::ostream* out) { *out << value.name; }

std::vector<BrokenSource> broken_sources() {
    return {
        {"Missing", [](const fs::path&, const std::string&) {}, "does not exist"},
        {"ZeroBytes", [](const fs::path& s, const std::string&) { write_bytes(s, ""); },
         "the file is empty"},
        {"Garbage",
         [](const fs::path& s, const std::string&) {
             std::string noise;
             // The filler is computed rather than random, so a failing case reproduces with
             // identical bytes.
             for (int i = 0; i < 5000; ++i) noise.push_back(static_cast<char>((i * 7919) >> 3));
             write_bytes(s, noise);
         },
         "not a HEIF picture"},
        {"JpegRenamed",
         [](const fs::path& s, const std::string&) { write_jpeg(s, quadrants(16, 16), 90); },
         "not a HEIF picture: the file is a JPEG"},
        {"TruncatedToHalf",
         [](const fs::path& s, const std::string& valid) {
             // Cutting at half leaves a file whose structure breaks in the middle; the message
             // must call it damaged.
             write_bytes(s, valid.substr(0, valid.size() / 2));
         },
         "damaged"},
        {"TruncatedBeforePictureData",
         [](const fs::path& s, const std::string& valid) {
             // Only the last 200 bytes go, so the structure up front is intact and the file merely
             // ends early; this case must say truncated, not damaged.
             write_bytes(s, valid.substr(0, valid.size() - 200));
         },
         "truncated"},
        {"HeaderOnly",
         [](const fs::path& s, const std::string& valid) { write_bytes(s, valid.substr(0, 24)); },
         "damaged"},
        {"DecompressionBomb",
         [](const fs::path& s, const std::string& valid) {
             write_bytes(s, as_decompression_bomb(valid));
         },
         "too large (30000 x 30000 pixels"},
        {"VvcCoded",
         [](const fs::path& s, const std::string& valid) {
             write_bytes(s, as_coded_with(valid, "vvc1"));
         },
         "the picture is coded with VVC (H.266), and no decoder for this codec is installed"},
        {"AvcCoded",
         [](const fs::path& s, const std::string& valid) {
             write_bytes(s, as_coded_with(valid, "avc1"));
         },
         "the picture is coded with AVC (H.264), and no decoder for this codec is installed"},
        {"JpegCoded",
         [](const fs::path& s, const std::string& valid) {
             write_bytes(s, as_coded_with(valid, "jpeg"));
         },
         "the picture is coded with JPEG, and no decoder for this codec is installed"},
        {"ImageSequence",
         [](const fs::path& s, const std::string&) { write_bytes(s, image_sequence()); },
         "an image sequence, not a still picture"},
        {"Folder", [](const fs::path& s, const std::string&) { fs::create_directory(s); },
         "folder, not a file"},
        {"Fifo",
         [](const fs::path& s, const std::string&) { ASSERT_EQ(::mkfifo(s.c_str(), 0644), 0); },
         "not a regular file"},
    };
}

// Each BrokenSource from broken_sources() runs as its own test case.
class BrokenSourceTest : public ::testing::TestWithParam<BrokenSource> {};

TEST_P(BrokenSourceTest, GetsPreciseErrorAndLosesNothing) {
    const ScratchFolder folder;
    // Separate in and out folders let the test check that the output folder stays completely
    // empty.
    fs::create_directory(folder / "in");
    fs::create_directory(folder / "out");
    const fs::path source = folder / "in" / "photo.heic";
    // valid_heic is evaluated before make runs, so its seed files are already gone when the broken
    // source is created.
    GetParam().make(source, valid_heic(folder.path()));
    // Bytes are captured only for regular files; the missing, folder and FIFO cases get nullopt,
    // and reading a FIFO would block waiting for a writer.
    const std::optional<std::string> before =
        fs::is_regular_file(source) ? std::optional(read_bytes(source)) : std::nullopt;

    const WorkerRun run =
        convert(folder.path(), {{source.string(), (folder / "out" / "photo.jpg").string()}});

    // A failing entry does not change the exit status: per-file failures appear only in result
    // lines, so the program must still exit with 0.
    ASSERT_EQ(run.process.exit_code, 0) << run.process.err;
    EXPECT_TRUE(run.all_lines_well_formed);
    ASSERT_EQ(run.lines.size(), 1u);
    const LineResult& result = run.result(source.string());
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find(GetParam().expected), std::string::npos) << result.message;
    // The missing-decoder help must appear for exactly the three codec cases; a marker word in any
    // other message would show that help wrongly.
    EXPECT_EQ(says_no_decoder(result.message),
              GetParam().expected.find("no decoder") != std::string::npos)
        << result.message;
    // The listing includes hidden names, so a leftover scratch file in out fails this check too.
    EXPECT_TRUE(folder_listing(folder / "out").empty());
    if (before) EXPECT_EQ(read_bytes(source), *before);
}

// gtest requires test names made of letters, digits and underscores, which every case name
// satisfies.
INSTANTIATE_TEST_SUITE_P(Sources, BrokenSourceTest, ::testing::ValuesIn(broken_sources()),
                         [](const auto& info) { return info.param.name; });

struct BadTarget {
    std::string name;
    // Prepares the output side and returns the output path to put in the list.
    std::function<fs::path(const fs::path& folder)> make;
    std::string expected;
};

void PrintTo(const BadTarget& value, std::ostream* out) { *out << value.name; }

std::vector<BadTarget> bad_targets() {
    return {
        {"FolderMissing", [](const fs::path& f) { return f / "nowhere" / "photo.jpg"; },
         "the output folder does not exist"},
        {"FolderIsAFile",
         [](const fs::path& f) {
             // The output path runs through a regular file, which the program must report like a
             // missing folder.
             write_bytes(f / "file", "x");
             return f / "file" / "photo.jpg";
         },
         "the output folder does not exist"},
        {"TargetExists",
         [](const fs::path& f) {
             write_bytes(f / "photo.jpg", "precious");
             return f / "photo.jpg";
         },
         "the target file already exists"},
        {"TargetIsDanglingLink",
         [](const fs::path& f) {
             // The link points to a name that does not exist; checking existence by following
             // links would miss it and write through it.
             fs::create_symlink(f / "elsewhere.jpg", f / "photo.jpg");
             return f / "photo.jpg";
         },
         "the target file already exists"},
        {"TargetIsFolder",
         [](const fs::path& f) {
             // A folder in place of the target must also count as an existing target.
             fs::create_directory(f / "photo.jpg");
             return f / "photo.jpg";
         },
         "the target file already exists"},
    };
}

class BadTargetTest : public ::testing::TestWithParam<BadTarget> {};

TEST_P(BadTargetTest, GetsPreciseErrorAndTouchesNothing) {
    const ScratchFolder folder;
    fs::create_directory(folder / "out");
    write_jpeg(folder / "seed.jpg", quadrants(32, 32), 95);
    // The source lies outside out, so the listing of out shows only what the case prepared.
    heif_enc(folder / "seed.jpg", folder / "photo.heic");
    const fs::path target = GetParam().make(folder / "out");
    // Listing and content are taken before the run and compared after it, proving nothing was
    // added, removed or rewritten.
    const auto listing = folder_listing(folder / "out");
    const auto before = fs::is_regular_file(target) ? read_bytes(target) : std::string();

    const WorkerRun run =
        convert(folder.path(), {{(folder / "photo.heic").string(), target.string()}});

    const LineResult& result = run.result((folder / "photo.heic").string());
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find(GetParam().expected), std::string::npos) << result.message;
    EXPECT_EQ(folder_listing(folder / "out"), listing);
    if (fs::is_regular_file(target)) EXPECT_EQ(read_bytes(target), before);
    // A program that followed the dangling link would create elsewhere.jpg here.
    EXPECT_FALSE(fs::exists(folder / "out" / "elsewhere.jpg"));
}

INSTANTIATE_TEST_SUITE_P(Targets, BadTargetTest, ::testing::ValuesIn(bad_targets()),
                         [](const auto& info) { return info.param.name; });

// Permissions do not bind root, so these run the worker as "nobody" when the tests are root.
class WithoutPermission : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp creates the folder with mode 0700, so without this the unprivileged user could
        // not even reach the files inside.
        fs::permissions(folder_.path(), fs::perms::all);
        fs::create_directory(folder_ / "out");
        write_jpeg(folder_ / "seed.jpg", quadrants(32, 32), 95);
        heif_enc(folder_ / "seed.jpg", folder_ / "photo.heic");
        // The source stays readable by every user, including the one the worker may be switched
        // to.
        fs::permissions(folder_ / "photo.heic",
                        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    WorkerRun run_as_user(const fs::path& output) {
        write_bytes(folder_ / "list.txt",
                    list_text({{(folder_ / "photo.heic").string(), output.string()}}));
        // Makes the list readable by the unprivileged user whatever the process umask gave the new
        // file.
        fs::permissions(folder_ / "list.txt", fs::perms::all);
        // Quality 90, no extra environment, and drop_root set so the permission checks bind even
        // when the tests run as root.
        return run_worker(folder_ / "list.txt", {90, {}, true});
    }
    ScratchFolder folder_;
};

TEST_F(WithoutPermission, OutputFolderNotWritable) {
    // Everyone keeps read and search rights on out but loses write, so the folder exists and can
    // be listed while no file can be created in it.
    fs::permissions(folder_ / "out", fs::perms::owner_read | fs::perms::owner_exec |
                                         fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);

    const WorkerRun run = run_as_user(folder_ / "out" / "photo.jpg");

    const LineResult& result = run.result((folder_ / "photo.heic").string());
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("the output folder is not writable"), std::string::npos)
        << result.message;
    EXPECT_TRUE(folder_listing(folder_ / "out").empty());
}

TEST_F(WithoutPermission, SourceNotReadable) {
    fs::permissions(folder_ / "out", fs::perms::all);
    // With out fully writable the unreadable source is the only obstacle, so the message must name
    // that and nothing else.
    fs::permissions(folder_ / "photo.heic", fs::perms::none);

    const WorkerRun run = run_as_user(folder_ / "out" / "photo.jpg");

    const LineResult& result = run.result((folder_ / "photo.heic").string());
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.message.find("permission denied"), std::string::npos) << result.message;
    EXPECT_TRUE(folder_listing(folder_ / "out").empty());
}

}  // namespace
}  // namespace tulvio::worker::test
