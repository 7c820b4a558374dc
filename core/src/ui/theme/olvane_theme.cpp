/*
 * Builds the product's palette for one brightness. A tonal-spot dynamic scheme derived from the
 * seed colour at standard contrast supplies the colour roles. The component styles then take their
 * colours from those roles and add fixed sizes. light() and dark() differ only in the flag passed
 * to the scheme, so both palettes share every size.
 */
#include "ui/theme/olvane_theme.h"

#include "ui/theme/color_utils.h"
#include "ui/theme/dynamic_scheme.h"

namespace olvane {

namespace {

// Standard contrast: the level Material's own apps use unless the user asks for more.
constexpr double kStandardContrast = 0.0;

// Rounds to the nearest 0–255 alpha: 0.5 gives int(127.5 + 0.5) = 128, and 1.0 gives 255.
constexpr int opacityToAlpha(double opacity) { return int(opacity * 255.0 + 0.5); }

}  // namespace

OlvanePalette OlvaneTheme::light() { return _base(Brightness::light); }

OlvanePalette OlvaneTheme::dark() { return _base(Brightness::dark); }

OlvanePalette OlvaneTheme::_base(Brightness brightness) {
    const ColorScheme colors = ColorScheme::fromDynamicScheme(
        DynamicScheme::tonalSpot(seedColor, brightness == Brightness::dark, kStandardContrast));
    // One style is shared by all three button kinds, so their corner radius changes in one place.
    const ButtonStyle button{.cornerRadius = 10};
    return OlvanePalette{
        .brightness = brightness,
        .colors = colors,
        .windowBackground = colors.surfaceContainerLowest,
        .topBar = {.background = colors.surface, .scrolledUnderElevation = 1},
        .card = {.color = colors.surfaceContainerLow,
                 .elevation = 0,
                 .cornerRadius = 12,
                 .borderColor = color_utils::withAlpha(colors.outlineVariant, opacityToAlpha(0.5)),
                 .borderWidth = 1},
        .divider = {.space = 1},
        .input = {.dense = true,
                  .outlined = true,
                  .cornerRadius = 10,
                  .filled = false,
                  .floatingLabelBehavior = FloatingLabelBehavior::Auto,
                  .floatingLabelAlignment = FloatingLabelAlignment::Start},
        .filledButton = button,
        .outlinedButton = button,
        .textButton = button,
    };
}

}  // namespace olvane
