// The worker's parts that need no process or picture: the list format, the result lines, the
// arguments, the Exif and JPEG segment surgery, the alpha blend and the error wording.

#include "batch/child_messages.h"
#include "batch/list_reader.h"
#include "batch/result_line_format.h"
#include "batch/worker_settings.h"
#include "codec/exif_fit.h"
#include "codec/exif_orientation.h"
#include "codec/heif_error_text.h"
#include "codec/jpeg_metadata.h"
#include "codec/white_background.h"
#include "missing_codec_markers.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace tulvio::worker {
namespace {

// --- list file ---

struct ListCase {
    std::string name;
    std::string text;
    // The expected entries; only whether each one's problem text is empty is compared.
    std::vector<ListEntry> expected;
};

void PrintTo(const ListCase& value, std::ostream* out) { *out << value.name; }

// Source, output, and whether the record was refused.
using EntrySummary = std::tuple<std::string, std::string, bool>;

// Reduces each entry to source, output and a refused flag, so a case may put any non-empty text
// such as "x" as the expected problem.
std::vector<EntrySummary> summary(const std::vector<ListEntry>& entries) {
    std::vector<EntrySummary> result;
    for (const ListEntry& entry : entries) {
        result.emplace_back(entry.source, entry.output, !entry.problem.empty());
    }
    return result;
}

// The wording is not compared, since summary keeps only whether a problem is set.
const std::string kNoTab = "the list entry has no TAB between source and output path";

// Records may end in CRLF, LF or a lone CR; a leading byte order mark is skipped; lines holding
// only white space are dropped; spaces inside a record stay part of the paths.
std::vector<ListCase> list_cases() {
    return {
        {"BomAndCrLf",
         "\xEF\xBB\xBF/a.heic\t/o/a.jpg\r\n/b.heic\t/o/b.jpg",
         {{"/a.heic", "/o/a.jpg", {}}, {"/b.heic", "/o/b.jpg", {}}}},
        {"NoBom", "/a.heic\t/o/a.jpg", {{"/a.heic", "/o/a.jpg", {}}}},
        {"LfAndLoneCr",
         "/a\t/a.jpg\n/b\t/b.jpg\r/c\t/c.jpg",
         {{"/a", "/a.jpg", {}}, {"/b", "/b.jpg", {}}, {"/c", "/c.jpg", {}}}},
        {"TrailingBreak", "/a\t/a.jpg\r\n", {{"/a", "/a.jpg", {}}}},
        {"BlankAndWhiteSpaceLinesSkipped",
         "\r\n  \r\n\t\r\n\xC2\xA0\xE3\x80\x80\xE2\x80\x83\r\n/a\t/a.jpg\r\n\r\n",
         {{"/a", "/a.jpg", {}}}},
        {"OnlyBom", "\xEF\xBB\xBF", {}},
        {"LineWithoutTab",
         "/a\t/a.jpg\r\njust text\r\n/b\t/b.jpg",
         {{"/a", "/a.jpg", {}}, {"just text", "", kNoTab}, {"/b", "/b.jpg", {}}}},
        {"EmptySource", "\t/a.jpg", {{"", "/a.jpg", "x"}}},
        {"EmptyOutput", "/a.heic\t", {{"/a.heic", "", "x"}}},
        {"SpacesKeptInPaths",
         " /my photos/a.heic \t /out/a.jpg ",
         {{" /my photos/a.heic ", " /out/a.jpg ", {}}}},
        {"NonAsciiPaths",
         "/фото/Зима.heic\t/照片/Зима.jpg",
         {{"/фото/Зима.heic", "/照片/Зима.jpg", {}}}},
    };
}

class ListParsing : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListParsing, GivesOneEntryPerNonBlankRecord) {
    // Compares the whole parsed list, so an extra, missing or reordered entry fails as well.
    EXPECT_EQ(summary(parse_list(GetParam().text)), summary(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Lists, ListParsing, ::testing::ValuesIn(list_cases()),
                         [](const auto& info) { return info.param.name; });

// --- result lines ---

TEST(ResultLine, OkLineIsPrefixAndPathEndedByLf) {
    // The path is written as given, spaces and non-ASCII included, between "OK|" and one LF.
    EXPECT_EQ(ok_line("/фото/a b.heic"), "OK|/фото/a b.heic\n");
}

TEST(ResultLine, ErrorMessageLosesLineBreaksAndBars) {
    // Each CR, LF and bar in the message becomes one space: "bad\r\ndata | here\n" gives "bad",
    // two spaces, "data", three spaces, "here", one space; an empty message still keeps the second
    // bar.
    EXPECT_EQ(error_line("/a.heic", "bad\r\ndata | here\n"), "ERR|/a.heic|bad  data   here \n");
    EXPECT_EQ(error_line("/a.heic", ""), "ERR|/a.heic|\n");
}

// --- arguments and environment ---

struct SettingsCase {
    std::string name;
    // Arguments after the program name; the program name is added by the test.
    std::vector<std::string> arguments;
    std::map<std::string, std::string> environment;
    // Whether parse_settings must accept them or throw UsageError.
    bool valid;
};

void PrintTo(const SettingsCase& value, std::ostream* out) { *out << value.name; }

class SettingsParsing : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsParsing, AcceptsOnlyWhatIsMeant) {
    // argv borrows the c_str of the case's strings, which outlive the call below.
    std::vector<const char*> argv = {"tulvio-convert"};
    for (const std::string& argument : GetParam().arguments) argv.push_back(argument.c_str());
    const auto environment = GetParam().environment;
    // Stands in for the environment: an unset name gives nullptr, the way getenv reports it.
    const Environment lookup = [&environment](const char* name) -> const char* {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    };
    if (GetParam().valid) {
        EXPECT_NO_THROW(parse_settings(static_cast<int>(argv.size()), argv.data(), lookup));
    } else {
        EXPECT_THROW(parse_settings(static_cast<int>(argv.size()), argv.data(), lookup),
                     UsageError);
    }
}

// Quality must be decimal 10 to 100; a leading zero is accepted, while 9, 101, a sign, hex and a
// number too large for any integer type are refused, as are 65 jobs and a zero timeout; an empty
// variable counts as unset.
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsParsing,
    ::testing::Values(
        SettingsCase{"Lowest", {"l", "10"}, {}, true},
        SettingsCase{"Highest", {"l", "100"}, {}, true},
        SettingsCase{"LeadingZero", {"l", "085"}, {}, true},
        SettingsCase{"Nine", {"l", "9"}, {}, false},
        SettingsCase{"HundredAndOne", {"l", "101"}, {}, false},
        SettingsCase{"Negative", {"l", "-50"}, {}, false},
        SettingsCase{"Hex", {"l", "0x50"}, {}, false},
        SettingsCase{"Huge", {"l", "99999999999999999999"}, {}, false},
        SettingsCase{"JobsSet", {"l", "50"}, {{"TULVIO_CONVERT_JOBS", "3"}}, true},
        SettingsCase{"JobsTooMany", {"l", "50"}, {{"TULVIO_CONVERT_JOBS", "65"}}, false},
        SettingsCase{"TimeoutZero", {"l", "50"}, {{"TULVIO_CONVERT_TIMEOUT", "0"}}, false},
        SettingsCase{"EmptyVariableIgnored", {"l", "50"}, {{"TULVIO_CONVERT_JOBS", ""}}, true}),
    [](const auto& info) { return info.param.name; });

TEST(Settings, ValuesReachTheSettings) {
    const char* argv[] = {"tulvio-convert", "/tmp/list.txt", "77"};
    const std::map<std::string, std::string> environment = {{"TULVIO_CONVERT_JOBS", "5"},
                                                            {"TULVIO_CONVERT_TIMEOUT", "9"},
                                                            {"TULVIO_CONVERT_VIA_RGB", "1"}};
    // argv[1] is the list path and argv[2] the quality.
    const WorkerSettings settings = parse_settings(3, argv, [&](const char* name) -> const char* {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    });
    EXPECT_EQ(settings.list_path, "/tmp/list.txt");
    EXPECT_EQ(settings.quality, 77);
    EXPECT_EQ(settings.jobs, 5);
    // TULVIO_CONVERT_TIMEOUT is read as whole seconds.
    EXPECT_EQ(settings.time_limit, std::chrono::seconds(9));
    EXPECT_TRUE(settings.rgb_only);
    // No variable given here sets named_scratch_only, so it stays false.
    EXPECT_FALSE(settings.named_scratch_only);
}

// --- Exif orientation ---

std::vector<std::uint8_t> tiff_with(bool little, std::uint16_t type, std::uint32_t orientation,
                                    bool with_tag = true) {
    // A 38-byte TIFF: an 8-byte header, one directory at offset 8 with two 12-byte entries, and a
    // zero link to the next directory.
    std::vector<std::uint8_t> tiff;
    auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            // Bytes go least significant first for "II" and most significant first for "MM"; e.g.
            // 42 in two bytes is 42, 0 or 0, 42.
            const int shift = little ? 8 * i : 8 * (bytes - 1 - i);
            tiff.push_back(static_cast<std::uint8_t>(value >> shift));
        }
    };
    tiff.push_back(little ? 'I' : 'M');
    tiff.push_back(little ? 'I' : 'M');
    put(42, 2);
    put(8, 4);
    put(2, 2);
    put(0x010F, 2);  // Make, stays as it is
    put(2, 2);
    put(4, 4);
    put(0x41424300, 4);
    // Without the tag, the entry takes a different tag number so that the directory has no
    // orientation at all.
    put(with_tag ? 0x0112 : 0x0110, 2);
    put(type, 2);
    put(1, 4);
    // A short fills only the first two bytes of the four-byte value field and is padded with
    // zeros, so both layouts stay 38 bytes.
    if (type == 3) {
        put(orientation, 2);
        put(0, 2);
    } else {
        put(orientation, 4);
    }
    put(0, 4);
    return tiff;
}

// Byte order, and the value type of the orientation entry: 3 for short, 4 for long.
struct OrientationCase {
    std::string name;
    bool little;
    std::uint16_t type;
};

void PrintTo(const OrientationCase& value, std::ostream* out) { *out << value.name; }

class OrientationReset : public ::testing::TestWithParam<OrientationCase> {};

TEST_P(OrientationReset, SetsOneAndChangesNothingElse) {
    // The two TIFFs differ only in the orientation value, so equality below proves nothing else
    // was changed.
    std::vector<std::uint8_t> tiff = tiff_with(GetParam().little, GetParam().type, 6);
    std::vector<std::uint8_t> expected = tiff_with(GetParam().little, GetParam().type, 1);
    EXPECT_TRUE(set_orientation_upright(tiff));
    EXPECT_EQ(tiff, expected);
}

INSTANTIATE_TEST_SUITE_P(Layouts, OrientationReset,
                         ::testing::Values(OrientationCase{"IntelShort", true, 3},
                                           OrientationCase{"MotorolaShort", false, 3},
                                           OrientationCase{"IntelLong", true, 4},
                                           OrientationCase{"MotorolaLong", false, 4}),
                         [](const auto& info) { return info.param.name; });

TEST(OrientationReset, DamagedOrMissingTagLeavesBytesAlone) {
    // Without an orientation tag the call must report false and leave every byte alone.
    const std::vector<std::uint8_t> without = tiff_with(true, 3, 6, false);
    std::vector<std::uint8_t> copy = without;
    EXPECT_FALSE(set_orientation_upright(copy));
    EXPECT_EQ(copy, without);

    // Cut at every length: the entry table runs past the end of the data.
    const std::vector<std::uint8_t> full = tiff_with(false, 3, 6);
    // Lengths 0 to 31: the orientation entry's value lies at bytes 30 and 31, so each cut lacks at
    // least part of it.
    for (std::size_t length = 0; length + 6 < full.size(); ++length) {
        // The cast gives the signed type that iterator arithmetic takes.
        std::vector<std::uint8_t> cut(full.begin(), full.begin() + static_cast<long>(length));
        const std::vector<std::uint8_t> before = cut;
        EXPECT_FALSE(set_orientation_upright(cut)) << length;
        EXPECT_EQ(cut, before);
    }

    std::vector<std::uint8_t> far = full;
    // In this big-endian copy byte 7 is the low byte of the directory offset, so 8 becomes 127,
    // well past the 38 bytes.
    far[7] = 0x7F;  // first directory "starts" far beyond the end
    EXPECT_FALSE(set_orientation_upright(far));
}

// The first four bytes are a big-endian offset to the TIFF, counted from the end of those four
// bytes.
TEST(HeifExifItem, TiffFollowsTheOffsetAndBadOffsetsGiveNothing) {
    const std::vector<std::uint8_t> tiff = tiff_with(true, 3, 6);
    std::vector<std::uint8_t> plain = {0, 0, 0, 0};
    plain.insert(plain.end(), tiff.begin(), tiff.end());
    EXPECT_EQ(tiff_from_heif_exif(plain), tiff);

    std::vector<std::uint8_t> with_header = {0, 0, 0, 6, 'E', 'x', 'i', 'f', 0, 0};
    with_header.insert(with_header.end(), tiff.begin(), tiff.end());
    // Offset 6 skips the six bytes "Exif\0\0" before the TIFF header.
    EXPECT_EQ(tiff_from_heif_exif(with_header), tiff);

    std::vector<std::uint8_t> beyond = plain;
    // The offset becomes 0xFF000000, far beyond the data.
    beyond[0] = 0xFF;
    EXPECT_TRUE(tiff_from_heif_exif(beyond).empty());
    // Two bytes are too short to hold the offset itself.
    EXPECT_TRUE(tiff_from_heif_exif(std::vector<std::uint8_t>{0, 0}).empty());
    std::vector<std::uint8_t> not_tiff = {0, 0, 0, 0, 'X', 'X', 42, 0, 8, 0, 0, 0};
    // The offset leads to "XX" instead of a byte order mark, so no TIFF is found.
    EXPECT_TRUE(tiff_from_heif_exif(not_tiff).empty());
}

// --- Exif cut to what a JPEG holds ---

void put_le(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    // Little-endian, least significant byte first.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// One 12-byte directory entry: tag, type, count, and a value or offset.
void put_entry(std::vector<std::uint8_t>& out, std::uint16_t tag, std::uint16_t type,
               std::uint32_t count, std::uint32_t value) {
    put_le(out, tag, 2);
    put_le(out, type, 2);
    put_le(out, count, 4);
    put_le(out, value, 4);
}

// 290 bytes laid out as cameras do: IFD0 (Orientation, Make, Exif pointer) at 8, Make's text
// at 50, the Exif directory (DateTimeOriginal, MakerNote) at 60, the date at 90, the preview's
// directory at 110, the maker note's 100 bytes at 140 and the preview's 50 bytes at 240.
std::vector<std::uint8_t> camera_exif() {
    std::vector<std::uint8_t> tiff = {'I', 'I', 42, 0};
    put_le(tiff, 8, 4);
    put_le(tiff, 3, 2);
    put_entry(tiff, 0x0112, 3, 1, 6);
    put_entry(tiff, 0x010F, 2, 10, 50);
    put_entry(tiff, 0x8769, 4, 1, 60);
    // IFD0's link to the next directory, at byte 46, points at the preview's directory at 110.
    put_le(tiff, 110, 4);
    // The length 10 keeps the terminating zero, so the text fills bytes 50 to 59 exactly.
    for (char c : std::string("TulvioCam", 10)) tiff.push_back(static_cast<std::uint8_t>(c));
    put_le(tiff, 2, 2);
    put_entry(tiff, 0x9003, 2, 20, 90);
    put_entry(tiff, 0x927C, 7, 100, 140);
    put_le(tiff, 0, 4);
    for (char c : std::string("2024:05:06 07:08:09", 20)) {
        tiff.push_back(static_cast<std::uint8_t>(c));
    }
    put_le(tiff, 2, 2);
    // The preview's data lie at 240, its length of 50 in the next entry.
    put_entry(tiff, 0x0201, 4, 1, 240);
    put_entry(tiff, 0x0202, 4, 1, 50);
    put_le(tiff, 0, 4);
    // Bytes 140 to 289 are filler, standing for the maker note and the preview data.
    tiff.resize(290, 0x5A);
    return tiff;
}

// The tags of the directory at `at`, read without any of the code under test.
std::vector<std::uint16_t> tags_at(const std::vector<std::uint8_t>& tiff, std::size_t at) {
    std::vector<std::uint16_t> tags;
    // Little-endian count; entries follow at at + 2, 12 bytes each, e.g. at 60 the entries start
    // at 62 and 74.
    const std::size_t count = tiff[at] | (tiff[at + 1] << 8);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t entry = at + 2 + 12 * i;
        tags.push_back(static_cast<std::uint16_t>(tiff[entry] | (tiff[entry + 1] << 8)));
    }
    return tags;
}

struct FitCase {
    std::string name;
    // The byte size the TIFF must be cut to.
    std::size_t limit;
    // The tags fit_exif reports as removed, in the order it reports them.
    std::vector<std::uint16_t> removed;
    std::vector<std::uint16_t> ifd0;
    std::vector<std::uint16_t> exif;  // empty when the Exif directory is gone
};

void PrintTo(const FitCase& value, std::ostream* out) { *out << value.name; }

class ExifFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(ExifFit, KeepsEverythingBeforeTheCutInPlace) {
    const std::vector<std::uint8_t> original = camera_exif();
    std::vector<std::uint8_t> tiff = original;

    // fit_exif cuts in place and returns the removed tags.
    EXPECT_EQ(fit_exif(tiff, GetParam().limit), GetParam().removed);

    // The TIFF is cut to the limit and never grows; at 290 or more it keeps all 290 bytes.
    ASSERT_EQ(tiff.size(), std::min(original.size(), GetParam().limit));
    EXPECT_EQ(tags_at(tiff, 8), GetParam().ifd0);
    if (!GetParam().exif.empty()) EXPECT_EQ(tags_at(tiff, 60), GetParam().exif);
    // What was kept still says what it said: the Make text and the date did not move.
    if (GetParam().limit >= 60) EXPECT_EQ(std::string(&tiff[50], &tiff[59]), "TulvioCam");
    // From 110 bytes on, the whole date at 90..109 is kept.
    if (GetParam().limit >= 110) {
        EXPECT_EQ(std::string(&tiff[90], &tiff[109]), "2024:05:06 07:08:09");
    }
    // Orientation is IFD0's first entry at byte 10, so it can still be reset after any of these
    // cuts.
    EXPECT_TRUE(set_orientation_upright(tiff));
}

// At 260 the preview data (240..289) overrun; at 200 the maker note (140..239) does too; at 100
// the date (90..109) does, and the preview's directory at 110 lies wholly past the cut with none
// of its tags listed; at 70 the Exif directory itself (60..89) no longer fits.
INSTANTIATE_TEST_SUITE_P(
    Limits, ExifFit,
    ::testing::Values(
        FitCase{"FitsAlready", 290, {}, {0x0112, 0x010F, 0x8769}, {0x9003, 0x927C}},
        FitCase{"PreviewCut", 260, {0x0201, 0x0202}, {0x0112, 0x010F, 0x8769}, {0x9003, 0x927C}},
        FitCase{"MakerNoteAndPreviewCut",
                200,
                {0x927C, 0x0201, 0x0202},
                {0x0112, 0x010F, 0x8769},
                {0x9003}},
        FitCase{
            "DateCutWithTheDirectoryAfterIt", 100, {0x9003, 0x927C}, {0x0112, 0x010F, 0x8769}, {}},
        FitCase{"ExifDirectoryCut", 70, {0x8769}, {0x0112, 0x010F}, {}}),
    [](const auto& info) { return info.param.name; });

TEST(ExifFitLinks, DirectoryBeyondTheCutIsDroppedAndItsLinkCleared) {
    std::vector<std::uint8_t> tiff = camera_exif();
    fit_exif(tiff, 100);
    // At a limit of 100 the Exif directory stays at 60 but has no entries left.
    EXPECT_EQ(tags_at(tiff, 60), std::vector<std::uint16_t>{});
    // IFD0's link to the preview's directory (after its three entries) no longer leads out.
    EXPECT_EQ(tiff[8 + 2 + 36], 0);
}

// --- JPEG metadata segments ---

struct Segment {
    // The marker byte that follows 0xFF, and the bytes after the two length bytes.
    int marker;
    std::vector<std::uint8_t> payload;
};

// The length is big-endian and counts its own two bytes; e.g. 0x0010 at at + 2 gives a 14-byte
// payload and the next segment at at + 18.
std::vector<Segment> split_segments(const std::vector<std::uint8_t>& bytes) {
    std::vector<Segment> segments;
    std::size_t at = 0;
    while (at + 4 <= bytes.size()) {
        EXPECT_EQ(bytes[at], 0xFF);
        const std::size_t length = (std::size_t{bytes[at + 2]} << 8) | bytes[at + 3];
        segments.push_back({bytes[at + 1],
                            {bytes.begin() + static_cast<long>(at + 4),
                             bytes.begin() + static_cast<long>(at + 2 + length)}});
        at += 2 + length;
    }
    // The segments must use up the bytes exactly, with nothing left over or run past.
    EXPECT_EQ(at, bytes.size());
    return segments;
}

TEST(MetadataSegments, LargeProfileIsSplitIntoNumberedChunksThatRejoin) {
    std::vector<std::uint8_t> profile(150'000);
    // i * 31 kept to a byte makes a pattern in which chunks joined in the wrong order would not
    // match.
    for (std::size_t i = 0; i < profile.size(); ++i) profile[i] = static_cast<std::uint8_t>(i * 31);

    // The arguments are Exif, XMP and profile; only a profile is given here.
    const auto segments = split_segments(metadata_segments({}, {}, profile));

    ASSERT_EQ(segments.size(), 3u);
    std::vector<std::uint8_t> joined;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const auto& payload = segments[i].payload;
        EXPECT_EQ(segments[i].marker, 0xE2);
        ASSERT_GT(payload.size(), 14u);
        EXPECT_EQ(std::string(payload.begin(), payload.begin() + 12),
                  std::string("ICC_PROFILE\0", 12));
        // Chunks are numbered from 1 and each one states the total of 3.
        EXPECT_EQ(payload[12], i + 1);
        EXPECT_EQ(payload[13], 3);
        // A segment's length field (payload plus its own two bytes) must fit in 16 bits.
        EXPECT_LE(payload.size() + 2, 65535u);
        joined.insert(joined.end(), payload.begin() + 14, payload.end());
    }
    EXPECT_EQ(joined, profile);
}

TEST(MetadataSegments, ExifThenXmpEachAsOneApp1ThenTheProfile) {
    const std::vector<std::uint8_t> tiff = tiff_with(true, 3, 1);
    const std::string packet = "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"/>";
    const std::vector<std::uint8_t> xmp(packet.begin(), packet.end());
    const auto segments =
        split_segments(metadata_segments(tiff, xmp, std::vector<std::uint8_t>(100, 7)));
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0].marker, 0xE1);
    // The Exif payload begins with a six-byte header and then the TIFF unchanged.
    EXPECT_EQ(std::vector<std::uint8_t>(segments[0].payload.begin() + 6, segments[0].payload.end()),
              tiff);
    EXPECT_EQ(segments[1].marker, 0xE1);
    EXPECT_EQ(std::string(segments[1].payload.begin(), segments[1].payload.end()),
              std::string("http://ns.adobe.com/xap/1.0/\0", 29) + packet);
    EXPECT_EQ(segments[2].marker, 0xE2);
}

TEST(MetadataSegments, WhatCannotFitIsLeftOutRatherThanBroken) {
    EXPECT_TRUE(metadata_segments({}, {}, {}).empty());
    const std::vector<std::uint8_t> huge_exif(65530, 1);
    // 65530 bytes plus the six-byte header and two length bytes make 65538, past a segment's
    // 65535, so the Exif is left out.
    EXPECT_TRUE(metadata_segments(huge_exif, {}, {}).empty());
    const std::vector<std::uint8_t> largest_exif(kMaxExifTiff, 1);
    // kMaxExifTiff is the largest Exif that still gives exactly one segment.
    EXPECT_EQ(split_segments(metadata_segments(largest_exif, {}, {})).size(), 1u);
    const std::vector<std::uint8_t> huge_xmp(65510, 'x');
    // 65510 plus the 29-byte namespace and two length bytes make 65541, too large, so the XMP is
    // left out.
    EXPECT_TRUE(metadata_segments({}, huge_xmp, {}).empty());
}

TEST(MetadataSegments, GoAfterTheJfifHeader) {
    const std::vector<unsigned char> with_jfif = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04,
                                                  'J',  'F',  0xFF, 0xDB, 0x00, 0x02};
    // The JFIF APP0 segment at 2 has length 4, so the metadata goes at 2 + 2 + 4 = 8.
    EXPECT_EQ(metadata_position(with_jfif), 8u);
    const std::vector<unsigned char> without = {0xFF, 0xD8, 0xFF, 0xDB, 0x00, 0x02};
    // Without an APP0 segment, the metadata goes right after the two-byte start marker.
    EXPECT_EQ(metadata_position(without), 2u);
}

// --- alpha ---

struct BlendCase {
    std::string name;
    std::array<unsigned char, 4> pixel;
    bool premultiplied;
    std::array<unsigned char, 3> expected;
};

void PrintTo(const BlendCase& value, std::ostream* out) { *out << value.name; }

class WhiteBackground : public ::testing::TestWithParam<BlendCase> {};

TEST_P(WhiteBackground, BlendsAsIfOnPaper) {
    std::array<unsigned char, 4> pixel = GetParam().pixel;
    // Called on the single four-byte pixel; only its three colour channels are checked.
    flatten_onto_white(pixel.data(), 1, 1, 4, GetParam().premultiplied);
    EXPECT_EQ(pixel[0], GetParam().expected[0]);
    EXPECT_EQ(pixel[1], GetParam().expected[1]);
    EXPECT_EQ(pixel[2], GetParam().expected[2]);
}

// Half: (200 * 128 + 255 * 127) / 255 = 227, then 127 and 177; premultiplied 100, 0, 50 plus 255 *
// 127 / 255 = 127 give the same 227, 127, 177.
INSTANTIATE_TEST_SUITE_P(
    Pixels, WhiteBackground,
    ::testing::Values(BlendCase{"Opaque", {10, 20, 30, 255}, false, {10, 20, 30}},
                      BlendCase{"Transparent", {10, 20, 30, 0}, false, {255, 255, 255}},
                      BlendCase{"Half", {200, 0, 100, 128}, false, {227, 127, 177}},
                      BlendCase{"PremultipliedHalf", {100, 0, 50, 128}, true, {227, 127, 177}},
                      BlendCase{"PremultipliedTransparent", {0, 0, 0, 0}, true, {255, 255, 255}}),
    [](const auto& info) { return info.param.name; });

// --- error wording ---

TEST(HeifErrorText, OnlyAMissingDecoderMentionsACodec) {
    // A libheif message full of codec words, to show that the wording may not pass such words on
    // for other errors.
    const char* tricky = "Decoder plugin generated an error: codec not happy";
    const std::vector<heif_error> others = {
        {heif_error_Invalid_input, heif_suberror_End_of_data, tricky},
        {heif_error_Invalid_input, heif_suberror_No_ftyp_box, tricky},
        {heif_error_Decoder_plugin_error, heif_suberror_Unspecified, tricky},
        {heif_error_Unsupported_feature, heif_suberror_Unsupported_color_conversion, tricky},
        {heif_error_Memory_allocation_error, heif_suberror_Security_limit_exceeded, "image format"},
        {heif_error_Unsupported_filetype, heif_suberror_Unspecified, tricky},
    };
    // Each of these errors must still produce text, and none of that text may contain any entry of
    // kMissingCodecMarkers.
    for (const heif_error& error : others) {
        const std::string text = heif_error_text(error);
        EXPECT_FALSE(text.empty());
        for (std::string_view marker : kMissingCodecMarkers) {
            EXPECT_EQ(text.find(marker), std::string::npos) << text;
        }
    }
    // These two suberrors name a codec even when libheif gives an empty message.
    for (auto subcode : {heif_suberror_Unsupported_codec, heif_suberror_Unsupported_image_type}) {
        EXPECT_NE(heif_error_text({heif_error_Unsupported_feature, subcode, ""}).find("codec"),
                  std::string::npos);
    }
}

TEST(HeifErrorText, KeepsLibheifDetailWhenHarmless) {
    // A plain missing-box message is passed on as libheif gave it.
    const std::string text =
        heif_error_text({heif_error_Invalid_input, heif_suberror_No_meta_box, "No 'meta' box"});
    EXPECT_NE(text.find("No 'meta' box"), std::string::npos) << text;
}

// --- messages between converting process and supervisor ---

TEST(ChildMessages, ArriveWholeHoweverTheBytesAreCut) {
    // A scratch path, then a failed result for entry 7 and a successful one for entry 8, all in
    // one stream.
    const std::string stream = encode_scratch("/out/.tulvio-1.tmp") +
                               encode_result(7, false, "the file is empty") +
                               encode_result(8, true, "");
    ChildMessageReader reader;
    std::vector<ChildMessage> messages;
    // Fed one byte at a time and drained after each byte, so every possible split point inside a
    // message is tried.
    for (char byte : stream) {
        reader.feed(&byte, 1);
        while (auto message = reader.next()) messages.push_back(*message);
    }
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].kind, ChildMessage::Kind::scratch);
    EXPECT_EQ(messages[0].text, "/out/.tulvio-1.tmp");
    EXPECT_EQ(messages[1].index, 7u);
    EXPECT_FALSE(messages[1].ok);
    EXPECT_EQ(messages[1].text, "the file is empty");
    EXPECT_EQ(messages[2].index, 8u);
    EXPECT_TRUE(messages[2].ok);
    // Once the three messages are read, no partial bytes are left in the reader.
    EXPECT_TRUE(reader.empty());
}

}  // namespace
}  // namespace tulvio::worker
