#pragma once

#include "ui/theme/math_utils.h"

namespace olvane {

// The surroundings a colour is seen in, reduced to the intermediate values of the CAM16 model.
// HCT always uses the standard conditions: D65 white, a 200 lux room, a mid-grey background.
struct ViewingConditions {
    double n;
    double aw;
    double nbb;
    double ncb;
    double c;
    double nc;
    color_math::Vec3 rgbD;
    double fl;
    double fLRoot;
    double z;

    // whitePoint in XYZ; adaptingLuminance in cd/m² (lux × 0.0586); backgroundLstar is the L* of
    // the surround; surround runs from 0 (dark cinema) to 2 (average daylight).
    static ViewingConditions make(const color_math::Vec3& whitePoint, double adaptingLuminance,
                                  double backgroundLstar, double surround,
                                  bool discountingIlluminant);

    static const ViewingConditions& standard();
};

}  // namespace olvane
