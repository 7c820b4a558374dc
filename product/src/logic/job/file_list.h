#pragma once

#include "logic/models/file_name_case.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tulvio {

// `files` followed by those of `paths` that are not yet present by `rule`, counting earlier
// paths of the same call too. Paths are kept as given.
QStringList withNewPaths(const QStringList& files, const QStringList& paths, FileNameCase rule);

// The files of one batch and the folder their JPEG files go to.
struct FolderGroup {
    QString folder;
    QStringList files;
};

// One group per output folder: `outDir` for all when set, otherwise each file's own folder.
// Groups follow the order their folder is first met; files keep their order within a group.
std::vector<FolderGroup> groupByOutputFolder(const QStringList& files,
                                             const std::optional<QString>& outDir);

}  // namespace tulvio
