#pragma once

#include "ui/theme/math_utils.h"

#include <QtGlobal>

// Conversions between 8-bit sRGB (as 0xAARRGGBB), linear RGB, CIE XYZ and CIE L*. Linear RGB and
// XYZ are scaled to 0..100, the range the colour appearance model works in.
namespace olvane::color_utils {

constexpr quint32 argbFromRgb(int red, int green, int blue) {
    return 0xFF000000u | (quint32(red & 255) << 16) | (quint32(green & 255) << 8) |
           quint32(blue & 255);
}

constexpr int alphaFromArgb(quint32 argb) { return int((argb >> 24) & 255); }
constexpr int redFromArgb(quint32 argb) { return int((argb >> 16) & 255); }
constexpr int greenFromArgb(quint32 argb) { return int((argb >> 8) & 255); }
constexpr int blueFromArgb(quint32 argb) { return int(argb & 255); }

// The same colour with another alpha (0..255).
constexpr quint32 withAlpha(quint32 argb, int alpha) {
    return (argb & 0x00FFFFFFu) | (quint32(alpha & 255) << 24);
}

// An sRGB component (0..255) to linear light (0..100).
double linearized(int rgbComponent);
// Linear light (0..100) to the nearest sRGB component, clamped to 0..255.
int delinearized(double rgbComponent);

quint32 argbFromLinrgb(const color_math::Vec3& linrgb);
quint32 argbFromXyz(double x, double y, double z);
color_math::Vec3 xyzFromArgb(quint32 argb);

// L* of the colour, 0 (black) to 100 (white); the "tone" of HCT.
double lstarFromArgb(quint32 argb);
// The grey of the given L*.
quint32 argbFromLstar(double lstar);
double yFromLstar(double lstar);
double lstarFromY(double y);

const color_math::Vec3& whitePointD65();

}  // namespace olvane::color_utils
