/*
 * Converts tones to relative luminance Y and measures contrast as (lighter Y + 5) / (darker Y +
 * 5). lighter() and darker() solve that ratio for the other Y and map it back to a tone.
 */
#include "ui/theme/contrast.h"

#include "ui/theme/color_utils.h"
#include "ui/theme/math_utils.h"

#include <cmath>

namespace olvane::contrast {

double ratioOfTones(double toneA, double toneB) {
    toneA = color_math::clampDouble(0.0, 100.0, toneA);
    toneB = color_math::clampDouble(0.0, 100.0, toneB);
    return ratioOfYs(color_utils::yFromLstar(toneA), color_utils::yFromLstar(toneB));
}

// Black on white gives 105 / 5 = 21; equal Ys give 1.
double ratioOfYs(double y1, double y2) {
    const double lighterY = y1 > y2 ? y1 : y2;
    const double darkerY = lighterY == y2 ? y1 : y2;
    return (lighterY + 5.0) / (darkerY + 5.0);
}

double lighter(double tone, double ratio) {
    if (tone < 0.0 || tone > 100.0) {
        return -1.0;
    }
    const double darkY = color_utils::yFromLstar(tone);
    const double lightY = ratio * (darkY + 5.0) - 5.0;
    const double realContrast = ratioOfYs(lightY, darkY);
    const double delta = std::abs(realContrast - ratio);
    if (realContrast < ratio && delta > 0.04) {
        return -1;
    }
    // E.g. tone 50, ratio 3: darkY about 18.42, lightY about 65.26, tone about 84.62, returned
    // about 85.0. Tone 90 at ratio 3 needs Y near 239, past white, so -1.
    const double returnValue = color_utils::lstarFromY(lightY) + 0.4;
    if (returnValue < 0 || returnValue > 100) {
        return -1;
    }
    return returnValue;
}

double darker(double tone, double ratio) {
    if (tone < 0.0 || tone > 100.0) {
        return -1.0;
    }
    const double lightY = color_utils::yFromLstar(tone);
    const double darkY = ((lightY + 5.0) / ratio) - 5.0;
    const double realContrast = ratioOfYs(lightY, darkY);
    const double delta = std::abs(realContrast - ratio);
    if (realContrast < ratio && delta > 0.04) {
        return -1;
    }
    // E.g. tone 50 at ratio 3 gives about 18.85; at ratio 5 it needs a negative Y, whose tone
    // falls below 0, so -1.
    const double returnValue = color_utils::lstarFromY(darkY) - 0.4;
    if (returnValue < 0 || returnValue > 100) {
        return -1;
    }
    return returnValue;
}

double lighterUnsafe(double tone, double ratio) {
    const double lighterSafe = lighter(tone, ratio);
    return lighterSafe < 0.0 ? 100.0 : lighterSafe;
}

double darkerUnsafe(double tone, double ratio) {
    const double darkerSafe = darker(tone, ratio);
    return darkerSafe < 0.0 ? 0.0 : darkerSafe;
}

}  // namespace olvane::contrast
