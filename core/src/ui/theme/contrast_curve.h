#pragma once

#include "ui/theme/math_utils.h"

namespace olvane {

// The contrast ratio a colour role needs, at the four anchor levels of the contrast setting
// (-1 low, 0 standard, 0.5 medium, 1 high), interpolated linearly in between.
struct ContrastCurve {
    double low;
    double normal;
    double medium;
    double high;

    double get(double contrastLevel) const {
        using color_math::lerp;
        if (contrastLevel <= -1.0) {
            return low;
        }
        if (contrastLevel < 0.0) {
            return lerp(low, normal, (contrastLevel - (-1)) / 1);
        }
        if (contrastLevel < 0.5) {
            return lerp(normal, medium, (contrastLevel - 0) / 0.5);
        }
        if (contrastLevel < 1.0) {
            return lerp(medium, high, (contrastLevel - 0.5) / 0.5);
        }
        return high;
    }
};

}  // namespace olvane
