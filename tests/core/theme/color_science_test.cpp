#include "ui/theme/color_utils.h"
#include "ui/theme/contrast.h"
#include "ui/theme/hct.h"
#include "ui/theme/tonal_palette.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>

using namespace olvane;

namespace {

std::string hex(quint32 argb) { return QString::number(argb, 16).toStdString(); }

// Hue and chroma as published with CAM16 under the standard viewing conditions; tone is the
// CIELAB L* of the sRGB colour.
struct KnownColor {
    quint32 argb;
    double hue;
    double chroma;
    double tone;
};

class KnownColors : public ::testing::TestWithParam<KnownColor> {};

TEST_P(KnownColors, HasTheirPublishedHueChromaAndTone) {
    const KnownColor& known = GetParam();
    const Hct hct = Hct::fromArgb(known.argb);
    EXPECT_NEAR(hct.hue(), known.hue, 0.001);
    EXPECT_NEAR(hct.chroma(), known.chroma, 0.001);
    EXPECT_NEAR(hct.tone(), known.tone, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Primaries, KnownColors,
                         ::testing::Values(KnownColor{0xFFFF0000, 27.408, 113.358, 53.233},
                                           KnownColor{0xFF00FF00, 142.140, 108.410, 87.737},
                                           KnownColor{0xFF0000FF, 282.788, 87.231, 32.303},
                                           KnownColor{0xFFFFFFFF, 209.492, 2.869, 100.0},
                                           KnownColor{0xFF000000, 0.0, 0.0, 0.0}));

// The solver must find every sRGB colour again from its own hue, chroma and tone; this runs the
// forward model against the inverse one over the whole cube.
TEST(Hct, SolvingACoordinateGivesBackTheColourItCameFrom) {
    int failures = 0;
    for (int r = 0; r <= 255; r += 15) {
        for (int g = 0; g <= 255; g += 15) {
            for (int b = 0; b <= 255; b += 15) {
                const quint32 argb = color_utils::argbFromRgb(r, g, b);
                const Hct hct = Hct::fromArgb(argb);
                const quint32 solved = Hct::from(hct.hue(), hct.chroma(), hct.tone()).argb();
                if (solved != argb && ++failures <= 5) {
                    ADD_FAILURE() << hex(argb) << " came back as " << hex(solved);
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(Hct, KeepsTheToneWhenTheChromaIsOutOfGamut) {
    // Chroma 200 exists nowhere in sRGB; the tone must still be met.
    for (const double tone : {10.0, 30.0, 50.0, 70.0, 90.0}) {
        const Hct hct = Hct::from(120.0, 200.0, tone);
        EXPECT_NEAR(hct.tone(), tone, 0.5) << "tone " << tone;
        EXPECT_LT(hct.chroma(), 200.0);
    }
}

struct PaletteTone {
    double tone;
    quint32 argb;
};

class PureBluePalette : public ::testing::TestWithParam<PaletteTone> {};

// Pure blue has more chroma than sRGB holds at most tones, so the dark end exercises the
// gamut-edge bisection and the light end the exact solve.
TEST_P(PureBluePalette, HasTheToneOfMaterialsPublishedPalette) {
    const TonalPalette palette = TonalPalette::fromArgb(0xFF0000FF);
    EXPECT_EQ(hex(palette.tone(GetParam().tone)), hex(GetParam().argb));
}

INSTANTIATE_TEST_SUITE_P(Tones, PureBluePalette,
                         ::testing::Values(PaletteTone{100, 0xFFFFFFFF},
                                           PaletteTone{95, 0xFFF1EFFF}, PaletteTone{90, 0xFFE0E0FF},
                                           PaletteTone{80, 0xFFBEC2FF}, PaletteTone{70, 0xFF9DA3FF},
                                           PaletteTone{60, 0xFF7C84FF}, PaletteTone{50, 0xFF5A64FF},
                                           PaletteTone{40, 0xFF343DFF}, PaletteTone{30, 0xFF0000EF},
                                           PaletteTone{20, 0xFF0001AC}, PaletteTone{10, 0xFF00006E},
                                           PaletteTone{0, 0xFF000000}));

TEST(Contrast, BlackOnWhiteIsTwentyOneToOne) {
    EXPECT_DOUBLE_EQ(contrast::ratioOfTones(0, 100), 21.0);
    EXPECT_DOUBLE_EQ(contrast::ratioOfTones(100, 0), 21.0);
    EXPECT_DOUBLE_EQ(contrast::ratioOfTones(40, 40), 1.0);
}

TEST(Contrast, ReportsUnreachableRatios) {
    EXPECT_EQ(contrast::darker(10, 21), -1);
    EXPECT_EQ(contrast::lighter(90, 21), -1);
    EXPECT_EQ(contrast::darkerUnsafe(10, 21), 0);
    EXPECT_EQ(contrast::lighterUnsafe(90, 21), 100);
}

TEST(Contrast, ReachesTheRatioItIsAskedFor) {
    for (const double ratio : {3.0, 4.5, 7.0}) {
        const double light = contrast::lighter(30, ratio);
        ASSERT_GT(light, 30) << ratio;
        EXPECT_GE(contrast::ratioOfTones(30, light), ratio);
        const double dark = contrast::darker(90, ratio);
        ASSERT_GE(dark, 0) << ratio;
        ASSERT_LT(dark, 90) << ratio;
        EXPECT_GE(contrast::ratioOfTones(90, dark), ratio);
    }
}

}  // namespace
