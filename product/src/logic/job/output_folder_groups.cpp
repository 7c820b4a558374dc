/*
 * Groups files by output folder, keeping an index from folder text to group position so each new
 * folder appends a group and later files of that folder join it. Folders are compared as exact
 * strings.
 */
#include "logic/job/output_folder_groups.h"

#include "logic/models/path_names.h"

#include <QHash>

namespace tulvio {

std::vector<FolderGroup> groupByOutputFolder(const QStringList& files,
                                             const std::optional<QString>& outDir) {
    std::vector<FolderGroup> groups;
    QHash<QString, std::size_t> groupOf;
    for (const QString& file : files) {
        const QString folder = outDir ? *outDir : dirNameOf(file);
        auto at = groupOf.constFind(folder);
        if (at == groupOf.cend()) {
            at = groupOf.insert(folder, groups.size());
            groups.push_back({folder, {}});
        }
        groups[*at].files.append(file);
    }
    return groups;
}

}  // namespace tulvio
