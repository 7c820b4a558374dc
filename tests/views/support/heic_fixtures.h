#pragma once

#include <QString>

namespace views_testing {

// Writes a real HEIC photo (a colour gradient of the given size) at `path` with heif-enc.
// Returns false when heif-enc is missing or fails.
bool writeHeic(const QString& path, int width = 320, int height = 240);

// Writes a HEIC photo of a landscape (sky, sun, hills and a little sensor noise, varied by
// `seed`) at 1600 x 1200, encoded as a phone does at a high quality, so that its JPEG at the
// usual quality comes out smaller, as with real photos.
bool writePhoto(const QString& path, int seed);

}  // namespace views_testing
