#pragma once

#include "ui/theme/dynamic_color.h"

namespace olvane {

// The Material Design 3 colour roles as rules over a DynamicScheme. The rules are those of the
// tonal-spot family of schemes; the monochrome and fidelity variants, which bend some of them,
// are not built.
class MaterialDynamicColors {
public:
    // The surface every other role must stand out from: the dimmest in light schemes, the
    // brightest in dark ones.
    static const DynamicColor& highestSurface(const DynamicScheme& scheme);

    static const DynamicColor& primaryPaletteKeyColor();
    static const DynamicColor& secondaryPaletteKeyColor();
    static const DynamicColor& tertiaryPaletteKeyColor();
    static const DynamicColor& neutralPaletteKeyColor();
    static const DynamicColor& neutralVariantPaletteKeyColor();

    static const DynamicColor& background();
    static const DynamicColor& onBackground();
    static const DynamicColor& surface();
    static const DynamicColor& surfaceDim();
    static const DynamicColor& surfaceBright();
    static const DynamicColor& surfaceContainerLowest();
    static const DynamicColor& surfaceContainerLow();
    static const DynamicColor& surfaceContainer();
    static const DynamicColor& surfaceContainerHigh();
    static const DynamicColor& surfaceContainerHighest();
    static const DynamicColor& onSurface();
    static const DynamicColor& surfaceVariant();
    static const DynamicColor& onSurfaceVariant();
    static const DynamicColor& inverseSurface();
    static const DynamicColor& inverseOnSurface();
    static const DynamicColor& outline();
    static const DynamicColor& outlineVariant();
    static const DynamicColor& shadow();
    static const DynamicColor& scrim();
    static const DynamicColor& surfaceTint();

    static const DynamicColor& primary();
    static const DynamicColor& onPrimary();
    static const DynamicColor& primaryContainer();
    static const DynamicColor& onPrimaryContainer();
    static const DynamicColor& inversePrimary();

    static const DynamicColor& secondary();
    static const DynamicColor& onSecondary();
    static const DynamicColor& secondaryContainer();
    static const DynamicColor& onSecondaryContainer();

    static const DynamicColor& tertiary();
    static const DynamicColor& onTertiary();
    static const DynamicColor& tertiaryContainer();
    static const DynamicColor& onTertiaryContainer();

    static const DynamicColor& error();
    static const DynamicColor& onError();
    static const DynamicColor& errorContainer();
    static const DynamicColor& onErrorContainer();

    // Fixed roles keep the same tone in light and dark schemes.
    static const DynamicColor& primaryFixed();
    static const DynamicColor& primaryFixedDim();
    static const DynamicColor& onPrimaryFixed();
    static const DynamicColor& onPrimaryFixedVariant();
    static const DynamicColor& secondaryFixed();
    static const DynamicColor& secondaryFixedDim();
    static const DynamicColor& onSecondaryFixed();
    static const DynamicColor& onSecondaryFixedVariant();
    static const DynamicColor& tertiaryFixed();
    static const DynamicColor& tertiaryFixedDim();
    static const DynamicColor& onTertiaryFixed();
    static const DynamicColor& onTertiaryFixedVariant();
};

}  // namespace olvane
