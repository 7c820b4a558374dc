// What comes out of tulvio-convert for good HEIF files: size, turn, colours and metadata of the
// JPEG, checked with a JPEG decoder and exiftool on files that heif-enc made moments before.

#include "support/fixture_pictures.h"
#include "support/grid_heif_writer.h"
#include "support/heif_fixture_builder.h"
#include "support/jpeg_pixels.h"
#include "support/scratch_folder.h"
#include "support/worker_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace tulvio::worker::test {
namespace {

namespace fs = std::filesystem;

// Two lossy steps (HEVC at 90, JPEG at 90) on small flat areas stay within this, even where a
// colour edge falls between two of the halved colour samples of a small odd-sized picture
// (about 6.1); a wrong colour matrix (about 12 on these colours), a lost turn or a dropped alpha
// channel is far beyond it.
constexpr double kMeanTolerance = 7.0;

// Counts how often one marker byte occurs in a decoded JPEG's marker list; the tests use it with
// 0xC0 (baseline frame), 0xC2 (progressive frame), 0xE1 (APP1) and 0xE2 (APP2).
int count_of(const std::vector<int>& markers, int marker) {
    return static_cast<int>(std::count(markers.begin(), markers.end(), marker));
}

// Where the displayed pixel (x, y) of a picture stored as `stored` lies, for each Exif
// orientation: the displayed picture is the stored one turned and mirrored.
std::pair<int, int> stored_position(int orientation, int x, int y, int stored_width,
                                    int stored_height) {
    const int w = stored_width;
    const int h = stored_height;
    // Orientations 5 to 8 swap the axes, so the displayed x picks a stored row; e.g. orientation 6
    // on a stored 64 x 48 picture maps displayed (0, 0) to stored (0, 47), the bottom-left corner.
    // Orientation 1 and any value outside 2..8 fall to the default and map each pixel to itself.
    switch (orientation) {
        case 2:
            return {w - 1 - x, y};
        case 3:
            return {w - 1 - x, h - 1 - y};
        case 4:
            return {x, h - 1 - y};
        case 5:
            return {y, x};
        case 6:
            return {y, h - 1 - x};
        case 7:
            return {w - 1 - y, h - 1 - x};
        case 8:
            return {w - 1 - y, x};
        default:
            return {x, y};
    }
}

// One prepared source: the HEIF path, the width and height the JPEG must have as displayed, and
// the 0..255 value expected for channel c at displayed pixel (x, y).
struct Fixture {
    fs::path heic;
    int width = 0;
    int height = 0;
    std::function<int(int, int, int)> expected;
};

// A named way to build a Fixture; `make` only runs inside the test body, in that test's scratch
// folder, so no file is written when the case list is built at instantiation.
struct ConversionCase {
    std::string name;
    std::function<Fixture(const fs::path& folder)> make;
};

// Lets googletest print a failing parameter by its name rather than as raw bytes.
void PrintTo(const ConversionCase& value, std::ostream* out) { *out << value.name; }

// The picture is captured by copy, so the returned function stays valid after the caller's
// temporary picture, such as quadrants(64, 48), is gone.
std::function<int(int, int, int)> same_as(const Picture& picture) {
    return [picture](int x, int y, int c) { return picture.value8(x, y, c); };
}

// The source JPEG is written at quality 95 before heif-enc reads it; no turn is set, so the
// expected pixels are the source's own.
Fixture from_jpeg(const fs::path& folder, const Picture& picture,
                  std::vector<std::string> options) {
    write_jpeg(folder / "source.jpg", picture, 95);
    heif_enc(folder / "source.jpg", folder / "photo.heic", options);
    return {folder / "photo.heic", picture.width, picture.height, same_as(picture)};
}

// `alpha` and `bits` reach the PNG writer; the TenBit cases pair 16-bit PNGs with heif-enc's "-b
// 10".
Fixture from_png(const fs::path& folder, const Picture& picture, bool alpha, int bits,
                 std::vector<std::string> options) {
    write_png(folder / "source.png", picture, alpha, bits);
    heif_enc(folder / "source.png", folder / "photo.heic", options);
    return {folder / "photo.heic", picture.width, picture.height, same_as(picture)};
}

// A file whose picture is `stored` turned as the Exif orientation says.
Fixture shown_turned(const fs::path& heic, const Picture& stored, int orientation) {
    // Orientations 5 to 8 swap width and height, so a stored 64 x 48 picture under orientation 6
    // must come out 48 x 64.
    const bool sideways = orientation >= 5;
    Fixture fixture{
        heic, sideways ? stored.height : stored.width, sideways ? stored.width : stored.height, {}};
    // Captures the stored picture and the orientation by copy, so the check maps each displayed
    // pixel back to the stored one through stored_position.
    fixture.expected = [stored, orientation](int x, int y, int c) {
        const auto [sx, sy] = stored_position(orientation, x, y, stored.width, stored.height);
        return stored.value8(sx, sy, c);
    };
    return fixture;
}

// libheif codes a 64 x 48 picture as a grid of one padded tile, and a 128 x 64 one as a single
// picture.
Fixture turned(const fs::path& folder, int orientation, const Picture& stored) {
    // Only the orientation is set; the Exif and profile fields are left empty.
    write_phone_style_heif(folder / "photo.heic", stored, {orientation, {}, {}});
    return shown_turned(folder / "photo.heic", stored, orientation);
}

// A phone-style grid photo; its Exif says the same turn as the grid, as phones write it, so a
// worker that turned the picture by both would show.
Fixture grid(const fs::path& folder, const Picture& stored, int tile, int orientation) {
    // The Exif written carries the same orientation as the grid and a fixed date; the XMP, profile
    // and colour fields stay empty.
    write_grid_heif(folder / "photo.heic", stored,
                    {tile, orientation, exif_tiff(orientation, "2024:05:06 07:08:09"), {}, {}, {}});
    return shown_turned(folder / "photo.heic", stored, orientation);
}

// The cases are built fresh on each call; the ones added in the loops capture their orientation by
// value, so each lambda keeps its own number.
std::vector<ConversionCase> conversion_cases() {
    std::vector<ConversionCase> cases = {
        {"Yuv420From8BitJpeg",
         [](const fs::path& f) { return from_jpeg(f, quadrants(64, 48), {}); }},
        {"OddSizeCroppedByCleanAperture",
         [](const fs::path& f) { return from_jpeg(f, quadrants(67, 35), {}); }},
        {"Yuv444",
         [](const fs::path& f) {
             // Full-resolution chroma, unlike the default subsampled case above.
             return from_png(f, quadrants(64, 48), false, 8, {"-p", "chroma=444"});
         }},
        {"Yuv422",
         [](const fs::path& f) {
             // Chroma halved horizontally only.
             return from_png(f, quadrants(64, 48), false, 8, {"-p", "chroma=422"});
         }},
        {"TenBit",
         [](const fs::path& f) {
             // A 16-bit PNG of ramps coded at 10 bits, so the worker must bring deeper samples
             // down to the JPEG's 8.
             return from_png(f, ramps(64, 48), false, 16, {"-b", "10"});
         }},
        {"TenBitYuv444",
         [](const fs::path& f) {
             return from_png(f, ramps(48, 32), false, 16, {"-b", "10", "-p", "chroma=444"});
         }},
        {"AlphaFlattenedOntoWhite",
         [](const fs::path& f) {
             // The PNG keeps its alpha channel, and the expected pixels are then replaced with the
             // colours the bands should show once put on white.
             Fixture fixture = from_png(f, transparency_bands(60, 30), true, 8, {});
             // Three bands by x: 0..19 opaque, 20..39 half transparent, 40 and beyond fully
             // transparent and so white.
             fixture.expected = [](int x, int, int c) {
                 static constexpr int kOpaque[3] = {240, 140, 30};
                 // 200,0,0 at alpha 128 over white: (v * 128 + 255 * 127) / 255.
                 static constexpr int kHalf[3] = {227, 127, 127};
                 if (x < 20) return kOpaque[c];
                 if (x < 40) return kHalf[c];
                 return 255;
             };
             return fixture;
         }},
    };
    // Orientation 1 is left out, as it turns nothing; 2 to 8 are each checked on the same stored
    // picture.
    for (int orientation = 2; orientation <= 8; ++orientation) {
        cases.push_back(
            {"TurnedByOrientation" + std::to_string(orientation), [orientation](const fs::path& f) {
                 return turned(f, orientation, quadrants(64, 48));
             }});
    }
    // At 128 x 64 the picture is not a grid, so the turn reaches the worker through a single coded
    // picture.
    cases.push_back({"SinglePictureTurnedByOrientation6",
                     [](const fs::path& f) { return turned(f, 6, quadrants(128, 64)); }});
    // Phones write 512-pixel tiles; the last row and column reach over the picture's edge.
    cases.push_back({"GridOf512PixelTiles",
                     [](const fs::path& f) { return grid(f, quadrants(1100, 600), 512, 1); }});
    for (int orientation : {3, 6, 8}) {
        cases.push_back({"GridTurnedByOrientation" + std::to_string(orientation),
                         [orientation](const fs::path& f) {
                             // 200 x 136 in 64-pixel tiles gives a 4 x 3 grid whose last column
                             // and row reach 56 pixels past the picture.
                             return grid(f, quadrants(200, 136), 64, orientation);
                         }});
    }
    // 201 x 137 still needs 4 x 3 tiles of 64, and under orientation 6 the odd sides become a 137
    // x 201 JPEG.
    cases.push_back({"GridOfOddSizeTurnedByOrientation6",
                     [](const fs::path& f) { return grid(f, quadrants(201, 137), 64, 6); }});
    return cases;
}

class ConvertsPicture : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConvertsPicture, IntoBaselineJpegOfTheDisplayedPixels) {
    const ScratchFolder folder;
    // The fixture's files are written into this test's own scratch folder before the worker runs.
    const Fixture fixture = GetParam().make(folder.path());
    const fs::path output = folder / "photo.jpg";

    // One source-to-output pair is passed; the run holds the process's exit code, its error output
    // and one result per source path.
    const WorkerRun run = convert(folder.path(), {{fixture.heic.string(), output.string()}});

    // Stops here with the worker's error output, since nothing below makes sense without a
    // finished process.
    ASSERT_EQ(run.process.exit_code, 0) << run.process.err;
    // Results are looked up by the source path exactly as it was passed.
    ASSERT_TRUE(run.result(fixture.heic.string()).ok) << run.result(fixture.heic.string()).message;
    const JpegPixels jpeg = decode_jpeg(output);
    EXPECT_EQ(jpeg.width, fixture.width);
    EXPECT_EQ(jpeg.height, fixture.height);
    // Baseline means exactly one SOF0 frame and no SOF2.
    EXPECT_EQ(count_of(jpeg.markers, 0xC0), 1) << "a baseline frame";
    EXPECT_EQ(count_of(jpeg.markers, 0xC2), 0) << "not progressive";
    // Pixels are only compared when the size is right, as the expected function is indexed by the
    // displayed size; a wrong size is then reported once, by the two checks above.
    if (jpeg.width == fixture.width && jpeg.height == fixture.height) {
        EXPECT_LT(mean_difference(jpeg, fixture.expected), kMeanTolerance);
    }
    // The "#" suffix makes exiftool give the number rather than its text; an absent tag or 1 both
    // mean the JPEG shows its pixels as stored, which is right once they are turned.
    const std::string orientation = exiftool_tag(output, "Orientation#");
    EXPECT_TRUE(orientation.empty() || orientation == "1") << orientation;
}

// The case name becomes the test's name, so each failure points at one fixture.
INSTANTIATE_TEST_SUITE_P(Sources, ConvertsPicture, ::testing::ValuesIn(conversion_cases()),
                         [](const auto& info) { return info.param.name; });

TEST(ConvertsMetadata, KeepsExifWithUprightOrientationAndSplitsALargeProfile) {
    const ScratchFolder folder;
    const Picture picture = quadrants(64, 48);
    // 150,000 bytes cannot fit in two APP2 segments, each holding at most 65,519 bytes of profile
    // after its 14-byte header, so three are needed.
    const std::string profile = test_icc_profile(150'000);  // three APP2 segments
    write_bytes(folder / "wide.icc", profile);
    write_jpeg(folder / "camera.jpg", picture, 95);
    // exiftool puts the orientation, date, maker and profile into the source JPEG; the test relies
    // on heif-enc carrying them into the HEIF.
    exiftool_write(folder / "camera.jpg",
                   {"-Orientation#=6", "-DateTimeOriginal=2021:07:04 10:11:12", "-Make=Tulvio Cam",
                    "-ICC_Profile<=" + (folder / "wide.icc").string()});
    heif_enc(folder / "camera.jpg", folder / "camera.heic");
    // The output name holds a space, so the path must reach the worker and exiftool whole.
    const fs::path output = folder / "camera out.jpg";

    const WorkerRun run =
        convert(folder.path(), {{(folder / "camera.heic").string(), output.string()}});

    ASSERT_TRUE(run.result((folder / "camera.heic").string()).ok);
    // The source said 6, but the pixels are turned during conversion, so the JPEG must say 1.
    EXPECT_EQ(exiftool_tag(output, "Orientation#"), "1");
    EXPECT_EQ(exiftool_tag(output, "DateTimeOriginal"), "2021:07:04 10:11:12");
    EXPECT_EQ(exiftool_tag(output, "Make"), "Tulvio Cam");
    EXPECT_EQ(exiftool_tag(output, "ProfileDescription"), "Tulvio Test Wide");
    // The profile must come back byte for byte after being split over segments and rejoined.
    EXPECT_EQ(exiftool_icc_profile(output), profile);
    const JpegPixels jpeg = decode_jpeg(output);
    // One APP1 for the Exif and three APP2 for the split profile.
    EXPECT_EQ(count_of(jpeg.markers, 0xE1), 1);
    EXPECT_EQ(count_of(jpeg.markers, 0xE2), 3);
}

TEST(ConvertsMetadata, PhonePhotoComesOutUprightWithItsDateAndProfile) {
    const ScratchFolder folder;
    const std::string profile = test_icc_profile(3'000);
    write_phone_style_heif(folder / "IMG_0001.HEIC", quadrants(64, 48),
                           {6, exif_tiff(6, "2024:05:06 07:08:09"), profile});
    const fs::path output = folder / "IMG_0001.jpg";

    const WorkerRun run =
        convert(folder.path(), {{(folder / "IMG_0001.HEIC").string(), output.string()}});

    ASSERT_TRUE(run.result((folder / "IMG_0001.HEIC").string()).ok);
    const JpegPixels jpeg = decode_jpeg(output);
    // A stored 64 x 48 picture under orientation 6 displays as 48 x 64.
    EXPECT_EQ(jpeg.width, 48);
    EXPECT_EQ(jpeg.height, 64);
    EXPECT_EQ(exiftool_tag(output, "Orientation#"), "1");
    EXPECT_EQ(exiftool_tag(output, "DateTimeOriginal"), "2024:05:06 07:08:09");
    EXPECT_EQ(exiftool_icc_profile(output), profile);
}

TEST(ConvertsMetadata, GridPhotoKeepsExifXmpAndProfileAndItsSourcesTime) {
    const ScratchFolder folder;
    const std::string profile = test_icc_profile(3'000);
    const std::string xmp =
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
        "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description "
        "rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmp:Rating=\"4\" "
        "xmp:Label=\"Holiday\"/></rdf:RDF></x:xmpmeta>";
    const fs::path source = folder / "IMG_0002.HEIC";
    write_grid_heif(source, quadrants(200, 136),
                    {64, 6, exif_tiff(6, "2023:12:24 18:00:00"), xmp, profile, {}});
    // 400 days back, so an output that merely got the current time would fail the exact match
    // below.
    const auto taken = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
    fs::last_write_time(source, taken);
    const fs::path output = folder / "IMG_0002.jpg";

    const WorkerRun run = convert(folder.path(), {{source.string(), output.string()}});

    ASSERT_TRUE(run.result(source.string()).ok) << run.result(source.string()).message;
    EXPECT_EQ(exiftool_tag(output, "Orientation#"), "1");
    EXPECT_EQ(exiftool_tag(output, "DateTimeOriginal"), "2023:12:24 18:00:00");
    EXPECT_EQ(exiftool_tag(output, "XMP:Rating"), "4");
    EXPECT_EQ(exiftool_tag(output, "XMP:Label"), "Holiday");
    EXPECT_EQ(exiftool_icc_profile(output), profile);
    // The output takes the source file's modification time, not the time of conversion.
    EXPECT_EQ(fs::last_write_time(output), taken);
}

TEST(ConvertsMetadata, ExifTooLargeForAJpegKeepsWhatFits) {
    const ScratchFolder folder;
    // The maker note alone is larger than the 64 KB a JPEG's Exif segment can hold.
    write_phone_style_heif(folder / "big.heic", quadrants(64, 48),
                           {1, exif_tiff(1, "2022:02:02 02:02:02", 70'000), {}});
    const fs::path output = folder / "big.jpg";

    const WorkerRun run =
        convert(folder.path(), {{(folder / "big.heic").string(), output.string()}});

    ASSERT_TRUE(run.result((folder / "big.heic").string()).ok);
    EXPECT_EQ(exiftool_tag(output, "DateTimeOriginal"), "2022:02:02 02:02:02");
    EXPECT_EQ(exiftool_tag(output, "Orientation#"), "1");
    // An empty warning means exiftool found nothing wrong in the Exif that was kept.
    EXPECT_EQ(exiftool_tag(output, "Warning"), "");
    // What was left of the Exif still goes into a single APP1 segment.
    EXPECT_EQ(count_of(decode_jpeg(output).markers, 0xE1), 1);
}

// Colours given only as code points get a profile that says the same; checked by the red
// primary the profile declares (adapted to D50, as ICC profiles store it).
struct ColourCase {
    std::string name;
    ColourParameters colours;
    // An empty description also means no profile is expected, so the red-primary check below is
    // skipped.
    std::string description;  // "" for no profile at all
    // The expected first number of the profile's red matrix column, checked within 0.002.
    double red_x = 0;
};

void PrintTo(const ColourCase& value, std::ostream* out) { *out << value.name; }

class ColourParametersBecomeProfile : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourParametersBecomeProfile, OfTheSameColours) {
    const ScratchFolder folder;
    // An upright 64-pixel-tile grid with no Exif, XMP or profile; only the colour parameters are
    // set.
    GridPhoto photo{64, 1, {}, {}, {}, GetParam().colours};
    write_grid_heif(folder / "photo.heic", quadrants(96, 64), photo);
    const fs::path output = folder / "photo.jpg";

    const WorkerRun run =
        convert(folder.path(), {{(folder / "photo.heic").string(), output.string()}});

    ASSERT_TRUE(run.result((folder / "photo.heic").string()).ok);
    EXPECT_EQ(exiftool_tag(output, "ProfileDescription"), GetParam().description);
    if (!GetParam().description.empty()) {
        const std::string red = exiftool_tag(output, "RedMatrixColumn");
        ASSERT_FALSE(red.empty());
        // std::stod reads just the leading number of the tag's text, the red primary's first
        // value.
        EXPECT_NEAR(std::stod(red), GetParam().red_x, 0.002) << red;
    }
    // The pixels themselves are not touched: the profile is what tells viewers the colours.
    EXPECT_LT(mean_difference(decode_jpeg(output), same_as(quadrants(96, 64))), kMeanTolerance);
}

// The PerceptualQuantizer case differs from Bt2020 only in its second code, and for it no profile
// is expected.
INSTANTIATE_TEST_SUITE_P(
    Colours, ColourParametersBecomeProfile,
    ::testing::Values(ColourCase{"Srgb", {1, 13, 6, true}, "sRGB", 0.4361},
                      ColourCase{"DisplayP3", {12, 13, 6, true}, "Display P3", 0.5151},
                      ColourCase{"Bt2020", {9, 14, 6, true}, "BT.2020", 0.6734},
                      ColourCase{"PerceptualQuantizerHasNoPlainProfile", {9, 16, 6, true}, "", 0}),
    [](const auto& info) { return info.param.name; });

// A PNG source carries no Exif and no profile, so the JPEG must have neither an APP1 nor an APP2
// segment.
TEST(ConvertsMetadata, SourceWithoutMetadataGivesJpegWithout) {
    const ScratchFolder folder;
    write_png(folder / "plain.png", quadrants(32, 32), false, 8);
    heif_enc(folder / "plain.png", folder / "plain.heic");
    const fs::path output = folder / "plain.jpg";

    const WorkerRun run =
        convert(folder.path(), {{(folder / "plain.heic").string(), output.string()}});

    ASSERT_TRUE(run.result((folder / "plain.heic").string()).ok);
    const JpegPixels jpeg = decode_jpeg(output);
    EXPECT_EQ(count_of(jpeg.markers, 0xE1), 0);
    EXPECT_EQ(count_of(jpeg.markers, 0xE2), 0);
}

// A named way to write a HEIF to the given path, for comparing the worker's two pixel routes.
struct RouteCase {
    std::string name;
    std::function<void(const fs::path& heic)> make;
};

void PrintTo(const RouteCase& value, std::ostream* out) { *out << value.name; }

std::vector<RouteCase> route_cases() {
    // Writes the PNG beside the target HEIF and lets heif-enc choose single picture or grid by
    // size.
    const auto heif_enc_of = [](const Picture& picture) {
        return [picture](const fs::path& heic) {
            write_png(heic.parent_path() / "ramps.png", picture, false, 8);
            heif_enc(heic.parent_path() / "ramps.png", heic);
        };
    };
    // The returned lambda captures picture, tile and orientation by copy; the last option given is
    // 90.
    const auto grid_of = [](const Picture& picture, int tile, int orientation) {
        return [=](const fs::path& heic) {
            write_grid_heif(heic, picture, {tile, orientation, {}, {}, {}, {}, 90});
        };
    };
    return {
        {"SinglePicture", heif_enc_of(ramps(128, 64))},
        {"GridOfOnePaddedTile", heif_enc_of(ramps(96, 64))},
        {"GridOfOddSize", grid_of(ramps(201, 137), 64, 1)},
        {"GridTurnedByOrientation8", grid_of(ramps(200, 136), 64, 8)},
    };
}

class Routes : public ::testing::TestWithParam<RouteCase> {};

// JPEG stores YCbCr, so the planes can skip RGB; the picture must come out the same.
TEST_P(Routes, PlanesAndRgbGiveTheSamePicture) {
    const ScratchFolder folder;
    // The HEIF is written once and both conversions below read that same file.
    GetParam().make(folder / "ramps.heic");
    const std::string source = (folder / "ramps.heic").string();

    // Default route, with no environment set.
    convert(folder.path(), {{source, (folder / "planes.jpg").string()}});
    // Same source and quality 90, but TULVIO_CONVERT_VIA_RGB=1 sends the pixels through RGB.
    convert(folder.path(), {{source, (folder / "rgb.jpg").string()}},
            {90, {{"TULVIO_CONVERT_VIA_RGB", "1"}}, false});

    const JpegPixels planes = decode_jpeg(folder / "planes.jpg");
    const JpegPixels rgb = decode_jpeg(folder / "rgb.jpg");
    ASSERT_EQ(planes.width, rgb.width);
    ASSERT_EQ(planes.height, rgb.height);
    // 1.5 is far tighter than kMeanTolerance because both JPEGs come from the same decoded HEIF
    // and differ only in the colour conversion route.
    EXPECT_LT(
        mean_difference(planes,
                        [&](int x, int y, int c) {
                            // Row-major with three bytes per pixel; e.g. (x 2, y 1) in a 128-wide
                            // picture starts at (128 + 2) * 3 = 390.
                            return rgb.rgb[(static_cast<std::size_t>(y) * rgb.width + x) * 3 + c];
                        }),
        1.5);
}

INSTANTIATE_TEST_SUITE_P(Layouts, Routes, ::testing::ValuesIn(route_cases()),
                         [](const auto& info) { return info.param.name; });

TEST(ConvertsPixels, QualityReachesTheEncoder) {
    const ScratchFolder folder;
    write_png(folder / "ramps.png", ramps(128, 96), false, 8);
    heif_enc(folder / "ramps.png", folder / "ramps.heic");
    const std::string source = (folder / "ramps.heic").string();

    // Quality 10 and quality 100 from the same HEIF; nothing else differs between the two runs.
    convert(folder.path(), {{source, (folder / "low.jpg").string()}}, {10, {}, false});
    convert(folder.path(), {{source, (folder / "high.jpg").string()}}, {100, {}, false});

    // The quality-10 file must be under half the size of the quality-100 one, so the number has to
    // reach the encoder.
    EXPECT_LT(fs::file_size(folder / "low.jpg") * 2, fs::file_size(folder / "high.jpg"));
}

}  // namespace
}  // namespace tulvio::worker::test
