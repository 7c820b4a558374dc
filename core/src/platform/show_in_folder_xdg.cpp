#include "platform/show_in_folder.h"

#include "platform/open_url.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QPromise>
#include <QUrl>

#include <memory>

namespace olvane {

namespace {

const QString kFileManager = QStringLiteral("org.freedesktop.FileManager1");

void settleWith(const std::shared_ptr<QPromise<void>>& promise, QFuture<void> opened) {
    opened.then([promise](QFuture<void> done) {
        try {
            done.waitForFinished();
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
}

}  // namespace

QFuture<void> showInFolder(const QString& file) {
    // The folder goes to xdg-open as a path (always absolute here, so never read as an option)
    // rather than a URL, in which "#" or "%" in a name could be misread.
    const QString folder = QFileInfo(file).absolutePath();
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return openUrl(folder);

    QDBusMessage call = QDBusMessage::createMethodCall(
        kFileManager, QStringLiteral("/org/freedesktop/FileManager1"), kFileManager,
        QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded)} << QString();
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [promise, folder](QDBusPendingCallWatcher* answered) {
                         answered->deleteLater();
                         if (!QDBusPendingReply<>(*answered).isError()) {
                             promise->finish();
                             return;
                         }
                         // No file manager serves the interface: the folder alone.
                         settleWith(promise, openUrl(folder));
                     });
    return promise->future();
}

}  // namespace olvane
