#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tulvio {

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
