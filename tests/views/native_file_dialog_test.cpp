// "Add files" opens the desktop's own file chooser when the user has named no platform theme.
// With no session bus (and so no portal) here, that is GTK's chooser; the test types a path into
// it as a user would, through the X server, and sees the photo join the list.
#include "app_under_test.h"
#include "desktop_session.h"
#include "heic_fixtures.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest/QTest>

using views_testing::AppUnderTest;

namespace {

// Runs xdotool to its end; its standard output, trimmed.
QString xdotool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    EXPECT_TRUE(process.waitForFinished(10000)) << qPrintable(arguments.join(' '));
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

TEST(NativeFileDialog, TypedPathInGtkChooserAddsThePhoto) {
    ASSERT_EQ(qgetenv("QT_QPA_PLATFORMTHEME"), "gtk3");
    QTemporaryDir photos;
    const QString photo = QDir(photos.path()).filePath("harbour.heic");
    ASSERT_TRUE(views_testing::writeHeic(photo));

    AppUnderTest app;
    app.click(app.item("addFilesButton"));

    // The chooser is a window of its own, titled with the button's text.
    QString chooser;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            chooser = xdotool({"search", "--onlyvisible", "--name", "Add HEIC files"});
            return !chooser.isEmpty();
        },
        20000));
    chooser = chooser.section('\n', 0, 0);

    // Keys that reach the chooser before GTK has finished setting it up are lost, so a user's
    // typing is repeated until the chooser takes it (the field is selected and typed over).
    const auto listed = [&] { return !app.listedFiles().isEmpty(); };
    for (int attempt = 0; attempt < 3 && !listed(); ++attempt) {
        QTest::qWait(1500);
        xdotool({"windowfocus", "--sync", chooser});
        // Ctrl+L opens the location field; the typed path is the file to open.
        xdotool({"key", "--clearmodifiers", "ctrl+l"});
        QTest::qWait(500);
        xdotool({"key", "--clearmodifiers", "ctrl+a"});
        xdotool({"type", "--delay", "30", photo});
        QTest::qWait(800);
        xdotool({"key", "Return"});
        if (QTest::qWaitFor(listed, 8000)) break;
    }
    ASSERT_TRUE(listed());
    EXPECT_EQ(app.listedFiles(), QStringList{photo});
    EXPECT_EQ(app.text("convertButton"), "Convert 1 file");
    // And the chooser is gone.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return xdotool({"search", "--onlyvisible", "--name", "Add HEIC files"}).isEmpty();
        },
        10000));
}

}  // namespace

// The program's own choice, made before the application object exists, as the host makes it.
int main(int argc, char** argv) {
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("XDG_RUNTIME_DIR");
    olvane::engine::chooseFileChooser();
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
