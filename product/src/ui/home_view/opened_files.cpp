#include "ui/home_view/opened_files.h"

#include "di/tulvio_provider.h"
#include "ui/home_view/dropped_files.h"

#include <QFileInfo>

namespace tulvio {

void addOpenedFiles(olvane::state::Scope& scope, const QStringList& arguments) {
    QStringList paths;
    // Absolute, so the list and the results name the same file whatever folder the worker
    // later runs in.
    for (const QString& argument : arguments) {
        // An empty argument would otherwise name the working folder and pull in all its photos.
        if (!argument.isEmpty()) paths << QFileInfo(argument).absoluteFilePath();
    }
    const QStringList files = heicFilesIn(paths);
    if (!files.isEmpty()) scope.controller(tulvioProvider).addFiles(files);
}

}  // namespace tulvio
