/*
 * Turns a description of the surroundings into the precomputed CAM16 constants that colour
 * conversions reuse, and keeps one copy of the standard conditions, built on the first call to
 * standard().
 */
#include "ui/theme/viewing_conditions.h"

#include "ui/theme/color_utils.h"

#include <cmath>
#include <numbers>

namespace olvane {

ViewingConditions ViewingConditions::make(const color_math::Vec3& whitePoint,
                                          double adaptingLuminance, double backgroundLstar,
                                          double surround, bool discountingIlluminant) {
    using color_math::lerp;
    const color_math::Vec3& xyz = whitePoint;
    const double rW = xyz[0] * 0.401288 + xyz[1] * 0.650173 + xyz[2] * -0.051461;
    const double gW = xyz[0] * -0.250268 + xyz[1] * 1.204414 + xyz[2] * 0.045854;
    const double bW = xyz[0] * -0.002079 + xyz[1] * 0.048952 + xyz[2] * 0.953127;
    // f runs from 0.8 to 1.0 as surround runs from 0 to 2. c is interpolated in two pieces, so
    // surround 0 gives 0.525, 1 gives 0.59 and 2 gives 0.69.
    const double f = 0.8 + surround / 10.0;
    const double c =
        f >= 0.9 ? lerp(0.59, 0.69, (f - 0.9) * 10.0) : lerp(0.525, 0.59, (f - 0.8) * 10.0);
    // Degree of adaptation: 1 when the illuminant is discounted, otherwise estimated from the
    // adapting luminance and clamped to 0–1. With d = 0, every rgbD factor is exactly 1.
    double d = discountingIlluminant
                   ? 1.0
                   : f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0));
    d = color_math::clampDouble(0.0, 1.0, d);
    const double nc = f;
    const color_math::Vec3 rgbD = {
        d * (100.0 / rW) + 1.0 - d,
        d * (100.0 / gW) + 1.0 - d,
        d * (100.0 / bW) + 1.0 - d,
    };
    const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
    const double k4 = k * k * k * k;
    const double k4F = 1.0 - k4;
    const double fl = k4 * adaptingLuminance + 0.1 * k4F * k4F * std::cbrt(5.0 * adaptingLuminance);
    // n is the background's luminance relative to the white. It must be above zero, since nbb
    // divides by its fifth root.
    const double n = color_utils::yFromLstar(backgroundLstar) / whitePoint[1];
    const double z = 1.48 + std::sqrt(n);
    const double nbb = 0.725 / std::pow(n, 0.2);
    const double ncb = nbb;
    const color_math::Vec3 rgbAFactors = {
        std::pow((fl * rgbD[0] * rW) / 100.0, 0.42),
        std::pow((fl * rgbD[1] * gW) / 100.0, 0.42),
        std::pow((fl * rgbD[2] * bW) / 100.0, 0.42),
    };
    const color_math::Vec3 rgbA = {
        (400.0 * rgbAFactors[0]) / (rgbAFactors[0] + 27.13),
        (400.0 * rgbAFactors[1]) / (rgbAFactors[1] + 27.13),
        (400.0 * rgbAFactors[2]) / (rgbAFactors[2] + 27.13),
    };
    const double aw = (2.0 * rgbA[0] + rgbA[1] + 0.05 * rgbA[2]) * nbb;
    // The initialiser is positional, so its order must follow the struct's fields, from n to z.
    // fLRoot is fl to the quarter power, computed once here.
    return {n, aw, nbb, ncb, c, nc, rgbD, fl, std::pow(fl, 0.25), z};
}

const ViewingConditions& ViewingConditions::standard() {
    static const ViewingConditions conditions =
        make(color_utils::whitePointD65(),
             (200.0 / std::numbers::pi) * color_utils::yFromLstar(50.0) / 100.0, 50.0, 2.0, false);
    return conditions;
}

}  // namespace olvane
