#include "ui/theme/olvane_theme.h"
#include "ui/theme/color_utils.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>

using namespace olvane;

namespace {

std::string hex(quint32 argb) { return QString::number(argb, 16).toStdString(); }

struct Brightnesses {
    const char* label;
    OlvanePalette (*build)();
    Brightness brightness;
};

class PaletteComponents : public ::testing::TestWithParam<Brightnesses> {};

// The component colours are picked from the scheme by role; a wrong role is easy to miss on
// screen, as neighbouring surface roles differ by a few tones only.
TEST_P(PaletteComponents, TakeTheirColoursFromTheIntendedRoles) {
    const OlvanePalette palette = GetParam().build();
    const ColorScheme& colors = palette.colors;
    EXPECT_EQ(palette.brightness, GetParam().brightness);
    EXPECT_EQ(hex(palette.windowBackground), hex(colors.surfaceContainerLowest));
    EXPECT_EQ(hex(palette.topBar.background), hex(colors.surface));
    EXPECT_EQ(hex(palette.card.color), hex(colors.surfaceContainerLow));
    // Half-transparent outline variant.
    EXPECT_EQ(hex(palette.card.borderColor),
              hex(color_utils::withAlpha(colors.outlineVariant, 0x80)));
}

INSTANTIATE_TEST_SUITE_P(
    Brightness, PaletteComponents,
    ::testing::Values(Brightnesses{"light", &OlvaneTheme::light, Brightness::light},
                      Brightnesses{"dark", &OlvaneTheme::dark, Brightness::dark}),
    [](const auto& param) { return std::string(param.param.label); });

}  // namespace
