#pragma once

#include "ui/theme/contrast_curve.h"
#include "ui/theme/dynamic_scheme.h"
#include "ui/theme/hct.h"
#include "ui/theme/tonal_palette.h"

#include <QtGlobal>

#include <functional>
#include <optional>
#include <string_view>

namespace olvane {

struct DynamicColor;

// Which member of a pair sits nearer to the background in tone.
enum class TonePolarity { Darker, Lighter, Nearer, Farther };

// Two roles that must stay at least `delta` tones apart, such as a button and its container.
struct ToneDeltaPair {
    const DynamicColor* roleA;
    const DynamicColor* roleB;
    double delta;
    TonePolarity polarity;
    // When one of them has to leave the tones 50-59, both move, so they stay on the same side.
    bool stayTogether;
};

// A colour role: a palette and a preferred tone, moved as far as needed to keep the required
// contrast with its background(s) at the scheme's contrast level.
struct DynamicColor {
    using PaletteFn = std::function<const TonalPalette&(const DynamicScheme&)>;
    using ToneFn = std::function<double(const DynamicScheme&)>;
    using BackgroundFn = std::function<const DynamicColor&(const DynamicScheme&)>;
    using ToneDeltaPairFn = std::function<ToneDeltaPair(const DynamicScheme&)>;

    std::string_view name = {};
    PaletteFn palette = {};
    ToneFn tone = {};
    // Backgrounds avoid the tones 50-59, where neither black nor white text reads well enough.
    bool isBackground = false;
    BackgroundFn background = {};  // empty: the role needs no contrast with anything
    BackgroundFn secondBackground = {};
    std::optional<ContrastCurve> contrastCurve = {};  // set exactly when background is
    ToneDeltaPairFn toneDeltaPair = {};

    quint32 argb(const DynamicScheme& scheme) const;
    Hct hct(const DynamicScheme& scheme) const;
    double getTone(const DynamicScheme& scheme) const;

    // The tone nearest to reaching `ratio` against bgTone, on the side text prefers.
    static double foregroundTone(double bgTone, double ratio);
    // Light text reads better than dark text on tones below 60.
    static bool tonePrefersLightForeground(double tone);

private:
    double _toneInPair(const DynamicScheme& scheme, const ToneDeltaPair& pair) const;
    double _toneAgainstBackgrounds(const DynamicScheme& scheme) const;
};

}  // namespace olvane
