/*
 * Checks the text helpers behind the result display. byteCountText picks B, KB or MB and rounds.
 * wholePercent turns a fraction into a clamped whole percent. savedFractionOf compares one
 * outcome's source and output sizes.
 */
#include "ui/home_view/result_formatting.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tulvio;

// 1535 bytes is 1.499 KB and rounds down, while 1536 is exactly 1.5 KB and rounds up. 1048575 is
// one byte short of a megabyte and shows as 1024 KB. Even the largest qint64 is still shown in MB.
TEST(FormatBytesLocal, PicksTheUnitAndRoundsAtItsEdges) {
    const struct {
        qint64 bytes;
        const char* expected;
    } cases[] = {
        {0, "0 B"},
        {-5, "-5 B"},
        {1023, "1023 B"},
        {1024, "1 KB"},
        {1535, "1 KB"},
        {1536, "2 KB"},
        {1048575, "1024 KB"},
        {1048576, "1.0 MB"},
        {1310720, "1.3 MB"},  // 1.25 MB: an exact tie goes up
        {1572864, "1.5 MB"},
        {2936012, "2.8 MB"},
        {std::numeric_limits<qint64>::max(), "8796093022208.0 MB"},
    };
    for (const auto& c : cases) EXPECT_EQ(byteCountText(c.bytes), QString(c.expected)) << c.bytes;
}

// The result is clamped to -999..100, so 1.5 gives 100 and -10.0 gives -999. Half a percent
// (0.005) rounds to 1, and -0.005 rounds to -1.
TEST(WholePercent, RoundsHalvesAwayFromZeroAndClamps) {
    const struct {
        double fraction;
        int expected;
    } cases[] = {
        {0.0, 0},     {0.25, 25},   {0.005, 1},   {-0.005, -1}, {0.994, 99},
        {1.0, 100},   {1.5, 100},   {-0.35, -35}, {-1.0, -100}, {-9.99, -999},
        {-10.0, -999}, {-1e300, -999},
    };
    for (const auto& c : cases) EXPECT_EQ(wholePercent(c.fraction), c.expected) << c.fraction;
}

// (2000000 - 1500000) / 2000000 = 0.25. A file that grew tenfold gives -10.0, which wholePercent
// clamps to -999. A zero source size gives 0.0 rather than a division by zero.
TEST(SavedFractionOf, ComparesOneFilesSizes) {
    EXPECT_DOUBLE_EQ(savedFractionOf({.sourcePath = "a", .sourceBytes = 2000000, .outputBytes = 1500000}), 0.25);
    EXPECT_EQ(wholePercent(savedFractionOf({.sourcePath = "a", .sourceBytes = 1000, .outputBytes = 2000})), -100);
    EXPECT_EQ(wholePercent(savedFractionOf({.sourcePath = "a", .sourceBytes = 1000, .outputBytes = 11000})), -999);
    EXPECT_DOUBLE_EQ(savedFractionOf({.sourcePath = "a", .sourceBytes = 0, .outputBytes = 500}), 0.0);
}
