// The worker's own reading of where a HEIF file keeps the HEVC data of its primary picture, on
// files that heif-enc and the phone-style writers made moments before.

#include "codec/hevc_layout.h"
#include "support/fixture_pictures.h"
#include "support/grid_heif_writer.h"
#include "support/heif_fixture_builder.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace tulvio::worker::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> file_bytes(const fs::path& file) {
    const std::string bytes = read_bytes(file);
    return {bytes.begin(), bytes.end()};
}

struct Expected {
    int columns = 1;
    int rows = 1;
    int grid_width = 0;
    int grid_height = 0;
    int quarter_turns = 0;
    std::optional<ColourCodes> colours;
};

struct LayoutCase {
    std::string name;
    std::function<void(const fs::path& file)> make;
    std::optional<Expected> expected;  // nothing: left to libheif
};

void PrintTo(const LayoutCase& value, std::ostream* out) { *out << value.name; }

void heif_enc_of(const fs::path& file, const Picture& picture) {
    write_jpeg(file.parent_path() / "source.jpg", picture, 95);
    heif_enc(file.parent_path() / "source.jpg", file);
}

std::vector<LayoutCase> layout_cases() {
    const ColourParameters display_p3{12, 13, 6, true};
    return {
        // libheif codes a side that is not a multiple of 64 padded, and makes the picture a grid
        // of one tile that cuts the padding off.
        {"OnePicture", [](const fs::path& f) { heif_enc_of(f, quadrants(128, 64)); }, Expected{}},
        {"OddSizeAsGridOfOne", [](const fs::path& f) { heif_enc_of(f, quadrants(67, 35)); },
         Expected{1, 1, 67, 35, 0, std::nullopt}},
        {"OnePictureTurned",
         [](const fs::path& f) {
             write_phone_style_heif(f, quadrants(128, 64), {8, {}, {}});
         },
         Expected{1, 1, 0, 0, 1, std::nullopt}},
        {"PhoneGridTurnedWithColourParameters",
         [display_p3](const fs::path& f) {
             write_grid_heif(f, quadrants(1100, 600), {512, 6, {}, {}, {}, display_p3, 90});
         },
         Expected{3, 2, 1100, 600, 3, ColourCodes{6, true}}},
        {"MirroredIsLeftToLibheif",
         [](const fs::path& f) {
             write_phone_style_heif(f, quadrants(64, 48), {2, {}, {}});
         },
         std::nullopt},
        {"AvcCodedIsLeftToLibheif",
         [](const fs::path& f) {
             heif_enc_of(f, quadrants(64, 48));
             std::string bytes = read_bytes(f);
             bytes.replace(bytes.find("hvc1"), 4, "avc1");
             write_bytes(f, bytes);
         },
         std::nullopt},
    };
}

class FindsLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(FindsLayout, OfThePrimaryPicture) {
    const ScratchFolder folder;
    const fs::path file = folder / "photo.heic";
    GetParam().make(file);
    const std::vector<std::uint8_t> bytes = file_bytes(file);

    const std::optional<HevcLayout> layout = find_hevc_layout(bytes);

    const std::optional<Expected>& expected = GetParam().expected;
    ASSERT_EQ(layout.has_value(), expected.has_value());
    if (!layout) return;
    EXPECT_EQ(layout->columns, expected->columns);
    EXPECT_EQ(layout->rows, expected->rows);
    EXPECT_EQ(layout->grid_width, expected->grid_width);
    EXPECT_EQ(layout->grid_height, expected->grid_height);
    EXPECT_EQ(layout->quarter_turns, expected->quarter_turns);
    ASSERT_EQ(layout->colours.has_value(), expected->colours.has_value());
    if (layout->colours) {
        EXPECT_EQ(layout->colours->matrix, expected->colours->matrix);
        EXPECT_EQ(layout->colours->full_range, expected->colours->full_range);
    }
    ASSERT_EQ(layout->tiles.size(), static_cast<std::size_t>(layout->columns * layout->rows));
    for (const HevcTile& tile : layout->tiles) {
        // The set-up starts with the video parameter set (unit type 32); the data are
        // length-prefixed units that end exactly where the data end.
        ASSERT_FALSE(tile.setup.empty());
        ASSERT_FALSE(tile.setup[0].empty());
        EXPECT_EQ((tile.setup[0][0] >> 1) & 0x3F, 32);
        std::vector<std::uint8_t> data;
        for (const auto piece : tile.data) data.insert(data.end(), piece.begin(), piece.end());
        ASSERT_FALSE(data.empty());
        std::size_t at = 0;
        while (data.size() - at >= 4) {
            at += 4 + ((std::size_t{data[at]} << 24) | (std::size_t{data[at + 1]} << 16) |
                       (std::size_t{data[at + 2]} << 8) | data[at + 3]);
        }
        EXPECT_EQ(at, data.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Files, FindsLayout, ::testing::ValuesIn(layout_cases()),
                         [](const auto& info) { return info.param.name; });

// The tiles are the last thing in the file, so every shorter copy lacks some of their data.
TEST(DamagedLayout, FileCutAnywhereGivesNothing) {
    const ScratchFolder folder;
    write_grid_heif(folder / "photo.heic", quadrants(200, 136), {64, 6, {}, {}, {}, {}, 90});
    const std::vector<std::uint8_t> bytes = file_bytes(folder / "photo.heic");
    ASSERT_TRUE(find_hevc_layout(bytes));

    for (std::size_t length = 0; length < bytes.size(); ++length) {
        ASSERT_FALSE(find_hevc_layout(std::span(bytes).first(length))) << length;
    }
}

// Each byte of the structure in turn set to 0 and to 255: whatever is read then is either
// refused or still a whole grid.
TEST(DamagedLayout, ChangedStructureGivesNothingOrAWholeGrid) {
    const ScratchFolder folder;
    write_grid_heif(folder / "photo.heic", quadrants(200, 136), {64, 1, {}, {}, {}, {}, 90});
    const std::vector<std::uint8_t> bytes = file_bytes(folder / "photo.heic");
    const std::string text(bytes.begin(), bytes.end());
    const std::size_t structure_end = text.find("mdat");
    ASSERT_NE(structure_end, std::string::npos);

    for (std::size_t at = 0; at < structure_end; ++at) {
        for (std::uint8_t value : {0x00, 0xFF}) {
            std::vector<std::uint8_t> changed = bytes;
            changed[at] = value;
            const auto layout = find_hevc_layout(changed);
            if (layout) {
                EXPECT_EQ(layout->tiles.size(),
                          static_cast<std::size_t>(layout->columns * layout->rows))
                    << at;
            }
        }
    }
}

}  // namespace
}  // namespace tulvio::worker::test
