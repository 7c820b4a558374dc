#pragma once

#include <QString>

namespace views_testing {

// Writes a real HEIC photo (a colour gradient of the given size) at `path` with heif-enc.
// Returns false when heif-enc is missing or fails.
bool writeHeic(const QString& path, int width = 320, int height = 240);

}  // namespace views_testing
