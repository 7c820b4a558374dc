#include "platform/show_in_folder.h"
#include "wait_for.h"

#include <gtest/gtest.h>
#include <QDBusConnection>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

using testing_support::failureOf;

namespace {

// Stands in for the desktop's file manager on the test's own session bus and notes every
// request.
class RecordingFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public slots:
    void ShowItems(const QStringList& uris, const QString&) { shown << uris; }

public:
    QStringList shown;
};

// A session bus of the test's own and an xdg-open that writes down its arguments, first on
// PATH; the previous environment comes back at the end.
class ShowInFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedPath = qgetenv("PATH");
        savedBus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        bus.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        ASSERT_TRUE(bus.waitForReadyRead(30000)) << "dbus-daemon did not start";
        address = QString::fromUtf8(bus.readLine().trimmed());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());

        QFile opener(tools.filePath("xdg-open"));
        ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.record\"\n");
        opener.close();
        opener.setPermissions(opener.permissions() | QFileDevice::ExeOwner);
        qputenv("PATH", tools.path().toUtf8() + ":" + savedPath);
    }

    void TearDown() override {
        qputenv("PATH", savedPath);
        qputenv("DBUS_SESSION_BUS_ADDRESS", savedBus);
        bus.kill();
        bus.waitForFinished();
    }

    QByteArray opened() const {
        QFile record(tools.filePath("xdg-open.record"));
        return record.open(QIODevice::ReadOnly) ? record.readAll() : QByteArray();
    }

    QProcess bus;
    QString address;
    QTemporaryDir tools;
    QByteArray savedPath;
    QByteArray savedBus;
};

}  // namespace

// One test, since the program's session bus connection is made once per process.
TEST_F(ShowInFolderTest, AsksTheFileManagerOverDBusAndOpensTheFolderWhereNoneAnswers) {
    const QString photo = "/home/someone/Фото 2024/IMG_0001 #1.jpg";

    // Nothing on the bus serves the file manager interface: the folder opens instead.
    ASSERT_EQ(failureOf(olvane::showInFolder(photo)), "");
    EXPECT_EQ(opened(), "/home/someone/Фото 2024\n");

    RecordingFileManager fileManager;
    QDBusConnection own = QDBusConnection::connectToBus(address, "file-manager");
    ASSERT_TRUE(own.registerService("org.freedesktop.FileManager1"));
    ASSERT_TRUE(own.registerObject("/org/freedesktop/FileManager1", &fileManager,
                                   QDBusConnection::ExportAllSlots));

    ASSERT_EQ(failureOf(olvane::showInFolder(photo)), "");
    // The file itself, as a URL whose blank, "#" and Cyrillic letters are escaped.
    EXPECT_EQ(fileManager.shown, QStringList{"file:///home/someone/%D0%A4%D0%BE%D1%82%D0%BE%202024/"
                                             "IMG_0001%20%231.jpg"});
    EXPECT_EQ(opened(), "/home/someone/Фото 2024\n");  // not opened a second time
    QDBusConnection::disconnectFromBus("file-manager");
}

#include "show_in_folder_test.moc"
