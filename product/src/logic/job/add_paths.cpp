/*
 * Appends new paths after the existing files and compares them by fileNameKey under the given
 * rule, so duplicates within paths and against files are skipped while the first spelling is kept.
 */
#include "logic/job/add_paths.h"

#include "logic/models/path_names.h"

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

}  // namespace tulvio
