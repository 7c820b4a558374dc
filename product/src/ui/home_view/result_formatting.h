#pragma once

#include "logic/models/heic_outcome.h"

#include <QString>

namespace tulvio {

// A byte count as the results show it, the same in every language: "512 B", "15 KB", "1.3 MB".
QString byteCountText(qint64 bytes);

// A saved fraction as a whole percentage: rounded half away from zero and kept within -999..100,
// so a JPEG far larger than its source never prints a long number.
int wholePercent(double fraction);

// The share of bytes one converted file saved; 0 when its source had no bytes.
double savedFractionOf(const HeicOutcome& outcome);

}  // namespace tulvio
