#pragma once

#include "ui/theme/hct.h"
#include "ui/theme/tonal_palette.h"

#include <QtGlobal>

namespace olvane {

// The inputs every colour role is computed from: five key palettes derived from a source colour,
// the fixed error palette, light or dark, and the contrast level (-1 to 1, 0 standard).
struct DynamicScheme {
    quint32 sourceColorArgb;
    Hct sourceColorHct;
    bool isDark;
    double contrastLevel;
    TonalPalette primaryPalette;
    TonalPalette secondaryPalette;
    TonalPalette tertiaryPalette;
    TonalPalette neutralPalette;
    TonalPalette neutralVariantPalette;
    TonalPalette errorPalette;

    // Material's default scheme: a calm primary of the source hue, a muted secondary, a tertiary
    // turned 60 degrees, and nearly grey neutrals tinted with the source hue.
    static DynamicScheme tonalSpot(quint32 sourceColorArgb, bool isDark, double contrastLevel);
};

}  // namespace olvane
