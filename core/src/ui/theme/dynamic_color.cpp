/*
 * Resolves a colour role to a tone for a scheme, then to a colour from the role's palette. A role
 * in a tone-delta pair is placed together with its partner; any other role starts from its own
 * tone and is pushed until it contrasts with its background, and with a second background if it
 * has one. Background tones come from getTone on the background role, so resolution recurses down
 * the chain of backgrounds.
 */
#include "ui/theme/dynamic_color.h"

#include "ui/theme/contrast.h"
#include "ui/theme/math_utils.h"

#include <algorithm>
#include <cmath>

namespace olvane {

quint32 DynamicColor::argb(const DynamicScheme& scheme) const { return hct(scheme).argb(); }

Hct DynamicColor::hct(const DynamicScheme& scheme) const {
    return palette(scheme).hct(getTone(scheme));
}

double DynamicColor::getTone(const DynamicScheme& scheme) const {
    if (toneDeltaPair) {
        return _toneInPair(scheme, toneDeltaPair(scheme));
    }
    return _toneAgainstBackgrounds(scheme);
}

double DynamicColor::_toneInPair(const DynamicScheme& scheme, const ToneDeltaPair& pair) const {
    const bool decreasingContrast = scheme.contrastLevel < 0;
    const double delta = pair.delta;
    const double bgTone = background(scheme).getTone(scheme);

    // Polarity picks the role nearer the background: Lighter puts roleA nearer on light schemes,
    // Darker on dark ones.
    const bool aIsNearer = pair.polarity == TonePolarity::Nearer ||
                           (pair.polarity == TonePolarity::Lighter && !scheme.isDark) ||
                           (pair.polarity == TonePolarity::Darker && scheme.isDark);
    const DynamicColor& nearer = aIsNearer ? *pair.roleA : *pair.roleB;
    const DynamicColor& farther = aIsNearer ? *pair.roleB : *pair.roleA;
    // Roles are matched by name; a role that is not the nearer one gets the farther tone.
    const bool amNearer = name == nearer.name;
    // Away from the background: lighter on dark schemes, darker on light ones.
    const double expansionDir = scheme.isDark ? 1 : -1;

    // First each on its own: a tone that already contrasts enough is kept.
    const double nContrast = nearer.contrastCurve->get(scheme.contrastLevel);
    const double fContrast = farther.contrastCurve->get(scheme.contrastLevel);
    const double nInitialTone = nearer.tone(scheme);
    double nTone = contrast::ratioOfTones(bgTone, nInitialTone) >= nContrast
                       ? nInitialTone
                       : foregroundTone(bgTone, nContrast);
    const double fInitialTone = farther.tone(scheme);
    double fTone = contrast::ratioOfTones(bgTone, fInitialTone) >= fContrast
                       ? fInitialTone
                       : foregroundTone(bgTone, fContrast);
    if (decreasingContrast) {
        // Lowered contrast asks for the bare minimum, even for tones that had more.
        nTone = foregroundTone(bgTone, nContrast);
        fTone = foregroundTone(bgTone, fContrast);
    }

    // Then the distance: move the farther one out, and if it hits the end of the range, the
    // nearer one in.
    if ((fTone - nTone) * expansionDir < delta) {
        // E.g. dark scheme, delta 10: nTone 30 and fTone 35 move fTone to 40; nTone 95 and fTone
        // 98 clamp fTone to 100, still short, so nTone drops to 90.
        fTone = color_math::clampDouble(0, 100, nTone + delta * expansionDir);
        if ((fTone - nTone) * expansionDir < delta) {
            nTone = color_math::clampDouble(0, 100, fTone - delta * expansionDir);
        }
    }

    // Keeps out of the tones 50-59.
    const auto moveBoth = [&] {
        // Dark schemes lift the nearer tone to 60 and keep the farther at least delta above; light
        // ones drop it to 49 and keep the farther at least delta below.
        if (expansionDir > 0) {
            nTone = 60;
            fTone = std::max(fTone, nTone + delta * expansionDir);
        } else {
            nTone = 49;
            fTone = std::min(fTone, nTone + delta * expansionDir);
        }
    };
    if (50 <= nTone && nTone < 60) {
        moveBoth();
    } else if (50 <= fTone && fTone < 60) {
        if (pair.stayTogether) {
            moveBoth();
        } else {
            // Without stayTogether only the farther tone jumps to the band's edge on its side.
            fTone = expansionDir > 0 ? 60 : 49;
        }
    }
    return amNearer ? nTone : fTone;
}

double DynamicColor::_toneAgainstBackgrounds(const DynamicScheme& scheme) const {
    const bool decreasingContrast = scheme.contrastLevel < 0;
    double answer = tone(scheme);
    if (!background) {
        return answer;
    }
    const double bgTone = background(scheme).getTone(scheme);
    const double desiredRatio = contrastCurve->get(scheme.contrastLevel);
    if (contrast::ratioOfTones(bgTone, answer) < desiredRatio) {
        answer = foregroundTone(bgTone, desiredRatio);
    }
    if (decreasingContrast) {
        answer = foregroundTone(bgTone, desiredRatio);
    }
    // A background role is kept out of 50-59 too: 49 if that still reaches the ratio against its
    // own background, else 60.
    if (isBackground && 50 <= answer && answer < 60) {
        answer = contrast::ratioOfTones(49, bgTone) >= desiredRatio ? 49 : 60;
    }
    if (!secondBackground) {
        return answer;
    }

    // Text that sits on either of two backgrounds must contrast with both.
    const double bgTone1 = background(scheme).getTone(scheme);
    const double bgTone2 = secondBackground(scheme).getTone(scheme);
    const double upper = std::max(bgTone1, bgTone2);
    const double lower = std::min(bgTone1, bgTone2);
    if (contrast::ratioOfTones(upper, answer) >= desiredRatio &&
        contrast::ratioOfTones(lower, answer) >= desiredRatio) {
        return answer;
    }
    // Candidates just past the lighter background and just below the darker one; either is -1 when
    // out of reach.
    const double lightOption = contrast::lighter(upper, desiredRatio);
    const double darkOption = contrast::darker(lower, desiredRatio);
    const int available = (lightOption != -1 ? 1 : 0) + (darkOption != -1 ? 1 : 0);
    const bool prefersLight =
        tonePrefersLightForeground(bgTone1) || tonePrefersLightForeground(bgTone2);
    // If either background wants light text, light wins, falling back to white (100).
    if (prefersLight) {
        return lightOption < 0 ? 100 : lightOption;
    }
    // With exactly one candidate it is used; with both or neither, dark is preferred, falling back
    // to black (0).
    if (available == 1) {
        return lightOption != -1 ? lightOption : darkOption;
    }
    return darkOption < 0 ? 0 : darkOption;
}

// Both candidates come from the unsafe variants, so each is a real tone, and they are compared by
// the ratio each actually reaches. E.g. bgTone 50 at ratio 3 prefers light; the lighter tone,
// about 85.0, meets 3 and is returned.
double DynamicColor::foregroundTone(double bgTone, double ratio) {
    const double lighterTone = contrast::lighterUnsafe(bgTone, ratio);
    const double darkerTone = contrast::darkerUnsafe(bgTone, ratio);
    const double lighterRatio = contrast::ratioOfTones(lighterTone, bgTone);
    const double darkerRatio = contrast::ratioOfTones(darkerTone, bgTone);
    if (tonePrefersLightForeground(bgTone)) {
        // When neither side reaches a high ratio and both fall short by about the same, stay
        // light rather than flip to black.
        const bool negligibleDifference = std::abs(lighterRatio - darkerRatio) < 0.1 &&
                                          lighterRatio < ratio && darkerRatio < ratio;
        return lighterRatio >= ratio || lighterRatio >= darkerRatio || negligibleDifference
                   ? lighterTone
                   : darkerTone;
    }
    // Here the lighter tone is taken only when the darker misses the ratio and the lighter reaches
    // strictly more contrast.
    return darkerRatio >= ratio || darkerRatio >= lighterRatio ? darkerTone : lighterTone;
}

bool DynamicColor::tonePrefersLightForeground(double tone) {
    // Rounds half up first, so 59.4 counts as 59 and prefers light, while 59.5 counts as 60 and
    // does not.
    return color_math::roundHalfUp(tone) < 60.0;
}

}  // namespace olvane
