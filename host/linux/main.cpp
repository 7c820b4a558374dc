#include "engine.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

#include <cstdio>

// The Linux host: one window whose content the app library makes. The data folder is found
// beside the executable, so the program starts from any working directory.
int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QString dataFolder = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data"));
    olvane::engine::Engine engine({
        .dataFolder = dataFolder,
        .entrypointArguments = QCoreApplication::arguments().mid(1),
    });
    if (const auto failure = engine.run()) {
        std::fprintf(stderr, "tulvio: %s\n", qUtf8Printable(*failure));
        return 1;
    }
    return QGuiApplication::exec();
}
