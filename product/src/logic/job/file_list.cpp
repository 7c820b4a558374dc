/*
 * Merges newly added paths into a file list and groups files by destination folder. New paths are
 * appended unless their fileNameKey is already present. Groups come out in the order their folder
 * is first seen, with an index from folder text to group position so that each file joins its
 * group without a search.
 */
#include "logic/job/file_list.h"

#include "logic/models/path_names.h"

#include <QHash>
#include <QSet>

namespace tulvio {

QStringList withNewPaths(const QStringList& files, const QStringList& paths, FileNameCase rule) {
    QStringList result = files;
    QSet<QString> present;
    for (const QString& file : files) present.insert(fileNameKey(file, rule));
    for (const QString& path : paths) {
        const QString key = fileNameKey(path, rule);
        if (present.contains(key)) continue;
        present.insert(key);
        result.append(path);
    }
    return result;
}

std::vector<FolderGroup> groupByOutputFolder(const QStringList& files,
                                             const std::optional<QString>& outDir) {
    std::vector<FolderGroup> groups;
    QHash<QString, std::size_t> groupOf;
    for (const QString& file : files) {
        // With outDir set, every file maps to one folder, so a non-empty list gives exactly one
        // group, and an empty list gives none.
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
