#include "desktop_session.h"
#include "engine.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

void failStartup(const QString& reason) {
    std::fprintf(stderr, "tulvio: %s\n", qUtf8Printable(reason));
}

// Qt's messages from before the application object exists, held back until it does: when no
// window system can be reached Qt ends with a fatal message and a core dump, which becomes one
// plain line and exit code 1 instead; otherwise they are passed on as usual.
std::vector<std::pair<QtMsgType, QString>> heldMessages;

void holdStartupMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        failStartup(
            QStringLiteral("cannot open a window: no display could be reached "
                           "(DISPLAY=%1, WAYLAND_DISPLAY=%2)")
                .arg(qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY")));
        std::_Exit(1);
    }
    heldMessages.emplace_back(type, message);
}

void passOnHeldMessages() {
    for (const auto& [type, message] : heldMessages) {
        qt_message_output(type, QMessageLogContext(), message);
    }
    heldMessages.clear();
}

}  // namespace

// The Linux host: one window whose content the app library makes. The data folder is found
// beside the executable, so the program starts from any working directory.
int main(int argc, char** argv) {
    if (const auto missing = olvane::engine::missingDisplay()) {
        failStartup(*missing);
        return 1;
    }
    olvane::engine::chooseFileChooser();

    qInstallMessageHandler(holdStartupMessage);
    QGuiApplication application(argc, argv);
    qInstallMessageHandler(nullptr);
    passOnHeldMessages();
    // Ties the window to the menu entry, which on Wayland gives it its icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral("tulvio"));

    const QString dataFolder =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data"));
    olvane::engine::Engine engine({
        .dataFolder = dataFolder,
        .entrypointArguments = QCoreApplication::arguments().mid(1),
    });
    if (const auto failure = engine.run()) {
        failStartup(*failure);
        return 1;
    }
    return QGuiApplication::exec();
}
