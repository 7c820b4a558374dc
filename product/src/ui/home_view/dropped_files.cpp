/*
 * Expands dropped paths into a list of HEIC/HEIF files, walking dropped folders recursively and
 * keeping single files that pass the same extension check.
 */
#include "ui/home_view/dropped_files.h"

#include <QDirIterator>
#include <QFileInfo>

namespace tulvio {

namespace {

bool isHeicFile(const QFileInfo& file) {
    const QString suffix = file.suffix().toLower();
    // isFile also turns away folders named like "x.heic" and paths that no longer exist.
    return file.isFile() && (suffix == u"heic" || suffix == u"heif");
}

}  // namespace

QStringList heicFilesIn(const QStringList& droppedPaths) {
    QStringList files;
    for (const QString& path : droppedPaths) {
        const QFileInfo dropped(path);
        if (dropped.isDir()) {
            QStringList inside;
            // Hidden files are included; the walk yields only files, so subfolders themselves
            // never reach isHeicFile.
            QDirIterator walk(path, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                              QDirIterator::Subdirectories);
            while (walk.hasNext()) {
                const QString found = walk.next();
                if (isHeicFile(walk.fileInfo())) inside << found;
            }
            // Sorting only this folder's findings keeps the dropped items in their given order
            // while hiding the file system's walk order.
            inside.sort();
            files << inside;
        } else if (isHeicFile(dropped)) {
            files << path;
        }
    }
    return files;
}

}  // namespace tulvio
