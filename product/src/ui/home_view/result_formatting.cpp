#include "ui/home_view/result_formatting.h"

#include <algorithm>
#include <cmath>

namespace tulvio {

namespace {

constexpr qint64 kilobyte = 1024;
constexpr qint64 megabyte = 1024 * 1024;

// Ties in the decimal expansion go up (1.25 MB shows 1.3), which fixed-point printing of a
// binary double does not promise; round the tenths explicitly first.
QString oneDecimal(double value) {
    const double tenths = std::round(value * 10.0);
    return QString::number(tenths / 10.0, 'f', 1);
}

}  // namespace

QString byteCountText(qint64 bytes) {
    if (bytes >= megabyte) return oneDecimal(static_cast<double>(bytes) / megabyte) + QStringLiteral(" MB");
    if (bytes >= kilobyte) {
        const auto kilobytes = static_cast<qint64>(std::round(static_cast<double>(bytes) / kilobyte));
        return QString::number(kilobytes) + QStringLiteral(" KB");
    }
    return QString::number(bytes) + QStringLiteral(" B");
}

int wholePercent(double fraction) {
    const double percent = std::round(fraction * 100.0);
    return static_cast<int>(std::clamp(percent, -999.0, 100.0));
}

double savedFractionOf(const HeicOutcome& outcome) {
    if (outcome.sourceBytes == 0) return 0.0;
    return static_cast<double>(outcome.sourceBytes - outcome.outputBytes) / outcome.sourceBytes;
}

}  // namespace tulvio
