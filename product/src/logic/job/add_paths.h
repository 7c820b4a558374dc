#pragma once

#include "logic/models/file_name_case.h"

#include <QStringList>

namespace tulvio {

// `files` followed by those of `paths` that are not yet present by `rule`, counting earlier
// paths of the same call too. Paths are kept as given.
QStringList withNewPaths(const QStringList& files, const QStringList& paths, FileNameCase rule);

}  // namespace tulvio
