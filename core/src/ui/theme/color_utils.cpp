/*
 * Implements the sRGB transfer curve in both directions, the matrix steps between linear RGB and
 * XYZ, and the CIE L* curve. Each public conversion chains these: ARGB to L*, for example, goes
 * component to linear light, linear RGB to XYZ, then Y to L*.
 */
#include "ui/theme/color_utils.h"

#include <cmath>

namespace olvane::color_utils {

namespace {

using color_math::Mat3;
using color_math::Vec3;

const Mat3 kSrgbToXyz = {{
    {0.41233895, 0.35762064, 0.18051042},
    {0.2126, 0.7152, 0.0722},
    {0.01932141, 0.11916382, 0.95034478},
}};

const Mat3 kXyzToSrgb = {{
    {3.2413774792388685, -1.5376652402851851, -0.49885366846268053},
    {-0.9691452513005321, 1.8758853451067872, 0.04156585616912061},
    {0.05562093689691305, -0.20395524564742123, 1.0571799111220335},
}};

// Reference white with Y at 100, on the same 0..100 scale as xyzFromArgb.
const Vec3 kWhitePointD65 = {95.047, 100.0, 108.883};

// A cube root above the small threshold and a straight line below it, so the curve stays finite
// near black; labInvf undoes the two pieces in turn.
double labF(double t) {
    constexpr double e = 216.0 / 24389.0;
    constexpr double kappa = 24389.0 / 27.0;
    return t > e ? std::pow(t, 1.0 / 3.0) : (kappa * t + 16) / 116;
}

double labInvf(double ft) {
    constexpr double e = 216.0 / 24389.0;
    constexpr double kappa = 24389.0 / 27.0;
    const double ft3 = ft * ft * ft;
    return ft3 > e ? ft3 : (116 * ft - 16) / kappa;
}

}  // namespace

// E.g. 255 gives 1.0, so ((1.0 + 0.055) / 1.055)^2.4 * 100 = 100; 0 takes the linear segment and
// gives 0.
double linearized(int rgbComponent) {
    const double normalized = rgbComponent / 255.0;
    if (normalized <= 0.040449936) {
        return normalized / 12.92 * 100.0;
    }
    return std::pow((normalized + 0.055) / 1.055, 2.4) * 100.0;
}

int delinearized(double rgbComponent) {
    const double normalized = rgbComponent / 100.0;
    const double encoded = normalized <= 0.0031308
                               ? normalized * 12.92
                               : 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
    // Out-of-gamut input can be far outside the int range; clamp before converting. A NaN from a
    // degenerate solve becomes 0, as the bit operations of the reference turn it into 0.
    if (std::isnan(encoded)) {
        return 0;
    }
    // E.g. 100 gives 1.055 - 0.055 = 1, times 255 = 255; the rounding happens before the clamp.
    return int(color_math::clampDouble(0, 255, color_math::roundHalfUp(encoded * 255.0)));
}

quint32 argbFromLinrgb(const Vec3& linrgb) {
    return argbFromRgb(delinearized(linrgb[0]), delinearized(linrgb[1]), delinearized(linrgb[2]));
}

quint32 argbFromXyz(double x, double y, double z) {
    return argbFromLinrgb(color_math::matrixMultiply({x, y, z}, kXyzToSrgb));
}

Vec3 xyzFromArgb(quint32 argb) {
    const Vec3 linrgb = {linearized(redFromArgb(argb)), linearized(greenFromArgb(argb)),
                         linearized(blueFromArgb(argb))};
    return color_math::matrixMultiply(linrgb, kSrgbToXyz);
}

double lstarFromArgb(quint32 argb) {
    const double y = xyzFromArgb(argb)[1];
    // White has Y 100, so labF(1) = 1 and L* = 116 - 16 = 100.
    return 116.0 * labF(y / 100.0) - 16.0;
}

quint32 argbFromLstar(double lstar) {
    // One component for all three channels gives a grey; e.g. L* 50 maps to Y about 18.42.
    const int component = delinearized(yFromLstar(lstar));
    return argbFromRgb(component, component, component);
}

double yFromLstar(double lstar) { return 100.0 * labInvf((lstar + 16.0) / 116.0); }

double lstarFromY(double y) { return labF(y / 100.0) * 116.0 - 16.0; }

const Vec3& whitePointD65() { return kWhitePointD65; }

}  // namespace olvane::color_utils
