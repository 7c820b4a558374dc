#pragma once

#include <array>
#include <cmath>

// Numeric helpers shared by the colour science. Several of them copy the exact behaviour of the
// JavaScript operators the reference implementation is written with, because a tone that lands
// on the other side of a rounding step changes a whole colour role.
namespace olvane::color_math {

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;

inline double signum(double x) { return x < 0 ? -1.0 : (x == 0 ? 0.0 : 1.0); }

inline double lerp(double start, double stop, double amount) {
    return (1.0 - amount) * start + amount * stop;
}

inline double clampDouble(double min, double max, double value) {
    return value < min ? min : (value > max ? max : value);
}

inline int clampInt(int min, int max, int value) {
    return value < min ? min : (value > max ? max : value);
}

// Halves round towards positive infinity (JavaScript's Math.round), unlike std::round, which
// rounds them away from zero.
inline double roundHalfUp(double x) {
    const double below = std::floor(x);
    return x - below >= 0.5 ? below + 1.0 : below;
}

inline double sanitizeDegrees(double degrees) {
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0 ? degrees + 360.0 : degrees;
}

inline Vec3 matrixMultiply(const Vec3& row, const Mat3& matrix) {
    return {
        row[0] * matrix[0][0] + row[1] * matrix[0][1] + row[2] * matrix[0][2],
        row[0] * matrix[1][0] + row[1] * matrix[1][1] + row[2] * matrix[1][2],
        row[0] * matrix[2][0] + row[1] * matrix[2][1] + row[2] * matrix[2][2],
    };
}

}  // namespace olvane::color_math
