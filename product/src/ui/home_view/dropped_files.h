#pragma once

#include <QStringList>

namespace tulvio {

// The HEIC/HEIF files among dropped paths, in the order given: a file counts by its extension
// (.heic or .heif, any letter case); a folder contributes the HEIC/HEIF files inside it and its
// subfolders, sorted by path; everything else is ignored.
QStringList heicFilesIn(const QStringList& droppedPaths);

}  // namespace tulvio
