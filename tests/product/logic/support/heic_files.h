#pragma once

#include <QString>

namespace logic_testing {

// Writes a small real HEIC picture at `path` with heif-enc (making its folder).
void makeHeic(const QString& path);

}  // namespace logic_testing
