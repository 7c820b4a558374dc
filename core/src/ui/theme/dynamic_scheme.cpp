/*
 * Builds the tonal-spot scheme from one source colour. Five palettes take its hue at fixed
 * chromas, with the tertiary hue turned 60 degrees, while the error palette never depends on the
 * source.
 */
#include "ui/theme/dynamic_scheme.h"

#include "ui/theme/math_utils.h"

namespace olvane {

DynamicScheme DynamicScheme::tonalSpot(quint32 sourceColorArgb, bool isDark, double contrastLevel) {
    const Hct source = Hct::fromArgb(sourceColorArgb);
    // isDark and contrastLevel are stored unchanged. A source hue of 330 gives a tertiary hue of
    // 390, which wraps to 30.
    return DynamicScheme{
        .sourceColorArgb = sourceColorArgb,
        .sourceColorHct = source,
        .isDark = isDark,
        .contrastLevel = contrastLevel,
        .primaryPalette = TonalPalette::fromHueAndChroma(source.hue(), 36.0),
        .secondaryPalette = TonalPalette::fromHueAndChroma(source.hue(), 16.0),
        .tertiaryPalette =
            TonalPalette::fromHueAndChroma(color_math::sanitizeDegrees(source.hue() + 60.0), 24.0),
        .neutralPalette = TonalPalette::fromHueAndChroma(source.hue(), 6.0),
        .neutralVariantPalette = TonalPalette::fromHueAndChroma(source.hue(), 8.0),
        .errorPalette = TonalPalette::fromHueAndChroma(25.0, 84.0),
    };
}

}  // namespace olvane
