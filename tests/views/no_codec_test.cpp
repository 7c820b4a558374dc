// The home screen with a stand-in worker beside this test program that reports every file the
// way tulvio-convert does on a system without the HEVC decoder. The stand-in waits for a gate
// file, so the tests can look at the window while the job runs.
#include "app_under_test.h"
#include "window_input.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest/QTest>

using views_testing::AppUnderTest;

namespace {

// Holds the stand-in worker until opened.
class Gate {
public:
    // Publishes the gate path before the convert click, so a worker started by that click can find
    // it. The file "open" does not exist yet, so the gate starts closed.
    Gate() { qputenv("TULVIO_TEST_GATE", QFile::encodeName(_folder.filePath("open"))); }
    // Opening first releases a worker that may still be held. Each test declares the Gate after
    // AppUnderTest, so the Gate is destroyed first and opens before the app goes away.
    ~Gate() {
        open();
        qunsetenv("TULVIO_TEST_GATE");
    }
    // Creating the empty file is what opens the gate. Opening again, as the destructor does after
    // an explicit open(), only truncates the same empty file.
    void open() {
        QFile file(_folder.filePath("open"));
        file.open(QIODevice::WriteOnly);
    }

private:
    // The folder and its "open" file are removed when the Gate is destroyed, after the destructor
    // body has run.
    QTemporaryDir _folder;
};

// Source files need not be photos: the stand-in never reads them.
QStringList someSources(const QTemporaryDir& folder, const QStringList& names) {
    // Each file holds the four bytes "heic". Paths come back in the order of the names given.
    QStringList paths;
    for (const QString& name : names) {
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write("heic");
        paths << file.fileName();
    }
    return paths;
}

// Adds the paths through the QML singleton's addFiles slot as a QVariantList of strings, so no
// file chooser is involved.
void addFiles(AppUnderTest& app, const QStringList& paths) {
    QVariantList list;
    for (const QString& path : paths) list << path;
    QMetaObject::invokeMethod(app.singleton("Tulvio", "Tulvio"), "addFiles",
                              Q_ARG(QVariantList, list));
}

// Puts a stand-in GNOME Software first on PATH that writes down how it was started, so the
// missing-decoder button has a software centre to open without starting a real one.
class SoftwareCentre {
public:
    // PATH is saved before it is changed, so the destructor can put the exact old value back.
    SoftwareCentre() : _previousPath(qgetenv("PATH")) {
        QFile script(_folder.filePath("gnome-software"));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        // The script appends each argument on its own line to started.txt beside itself, so every
        // launch adds lines to the log and none are overwritten.
        script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$(dirname \"$0\")/started.txt\"\n");
        script.close();
        // Without the owner execute bit, the lookup on PATH would not treat the script as a
        // program.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Prepending the folder makes this script win over any system copy of the same name.
        qputenv("PATH", QFile::encodeName(_folder.path()) + ":" + _previousPath);
    }
    ~SoftwareCentre() { qputenv("PATH", _previousPath); }

    // Returns an empty list when the program was never started, since there is then no log.
    // SkipEmptyParts drops the empty piece after the final newline.
    QStringList arguments() const {
        QFile log(_folder.filePath("started.txt"));
        if (!log.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    QTemporaryDir _folder;
    QByteArray _previousPath;
};

bool isBusy(AppUnderTest& app) {
    return app.singleton("Tulvio", "Tulvio")->property("busy").toBool();
}

}  // namespace

// The gate is created after the files and output folder are set, but before the click. The worker
// therefore starts held and stays busy while the window is inspected.
TEST(NoCodec, BusyStateDisablesWhatWouldChangeTheJob) {
    QTemporaryDir sources;
    QTemporaryDir target;
    AppUnderTest app;
    addFiles(app, someSources(sources, {"a.heic", "b.heic"}));
    QMetaObject::invokeMethod(app.singleton("Tulvio", "Tulvio"), "setOutDir",
                              Q_ARG(QVariant, QVariant(target.path())));
    Gate gate;
    app.click(app.item("convertButton"));
    // qWaitFor without a timeout waits Qt's default of five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return isBusy(app); }));

    EXPECT_EQ(app.text("convertingTitle"), "Converting…");
    // While the gate is closed no file has reported, so the counter stays at zero of the two files
    // added.
    EXPECT_EQ(app.text("progressLine"), "done 0 of 2");
    EXPECT_FALSE(app.item("progressBar")->property("indeterminate").toBool());
    EXPECT_EQ(app.findItem("resultsBlock", nullptr, true), nullptr);
    EXPECT_EQ(app.findItem("emptyState", nullptr, true), nullptr);

    struct Control {
        QString objectName;
        bool enabledWhileBusy;
    };
    // Only adding and clearing files are disabled. The convert button stays enabled because during
    // a job it is the Stop button.
    const std::vector<Control> controls{
        {"addFilesButton", false}, {"clearListButton", false},   {"convertButton", true},
        {"qualitySlider", true},   {"chooseFolderButton", true}, {"resetFolderButton", true},
        {"schemeButton", true},    {"languageButton", true},     {"moreButton", true},
    };
    for (const Control& control : controls) {
        QQuickItem* item = app.item(control.objectName);
        ASSERT_NE(item, nullptr) << qPrintable(control.objectName);
        EXPECT_EQ(item->isEnabled(), control.enabledWhileBusy) << qPrintable(control.objectName);
    }
    for (QQuickItem* remove : views_testing::visibleItems(app.item("fileList"), "removeButton")) {
        EXPECT_FALSE(remove->isEnabled());
    }
    // The loop above would pass on an empty list, so this count makes sure both rows' remove
    // buttons were actually checked.
    EXPECT_EQ(views_testing::visibleItems(app.item("fileList"), "removeButton").size(), 2);
    // Nothing dropped on the window joins a running job.
    EXPECT_FALSE(views_testing::dropUrls(app.view(), {QUrl::fromLocalFile(sources.path())}));
    app.saveScreenshot("en-light-converting");

    gate.open();
    // Opening the gate lets the worker report and finish; up to 30 seconds are allowed for that.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !isBusy(app); }, 30000));
    EXPECT_TRUE(app.item("addFilesButton")->isEnabled());
    EXPECT_TRUE(app.item("convertButton")->isEnabled());
}

// The temporary folder of the program while a test runs, to see what the job leaves there.
class OwnTemporaryFolder {
public:
    // TMPDIR is redirected so the program's batch folder lands in a folder the test owns. Each
    // test creates this object before AppUnderTest.
    OwnTemporaryFolder() : _saved(qgetenv("TMPDIR")) {
        qputenv("TMPDIR", QFile::encodeName(_folder.path()));
    }
    ~OwnTemporaryFolder() { qputenv("TMPDIR", _saved); }
    // The program's batch folders there.
    QStringList leftovers() const {
        // Matches entries whose names start with "tulvio_", hidden ones included.
        return QDir(_folder.path()).entryList({"tulvio_*"}, QDir::AllEntries | QDir::Hidden);
    }

private:
    QTemporaryDir _folder;
    QByteArray _saved;
};

// The gate is never opened, so the job is still running when the same button is clicked a second
// time as Stop.
TEST(NoCodec, StopEndsTheJobAndLeavesTheFilesWithoutAResult) {
    QTemporaryDir sources;
    OwnTemporaryFolder temporary;
    AppUnderTest app;
    addFiles(app, someSources(sources, {"a.heic", "b.heic"}));
    Gate gate;
    app.click(app.item("convertButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return isBusy(app); }));
    EXPECT_EQ(app.text("convertButton"), "Stop");
    // Exactly one batch folder exists while the job runs.
    EXPECT_EQ(temporary.leftovers().size(), 1);  // the batch's folder

    app.click(app.item("convertButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !isBusy(app); }, 30000));
    // After stopping, the label counts the files again. The rows stay "pending" because no result
    // arrived, and the batch folder is gone.
    EXPECT_EQ(app.text("convertButton"), "Convert 2 files");
    for (int i = 0; i < 2; ++i) {
        QQuickItem* row = app.item(QString("resultRow_%1").arg(i));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->property("status").toString(), "pending");
    }
    EXPECT_EQ(temporary.leftovers(), QStringList());
}

// Closing the window mid-job must end the job by the time the window is hidden: busy is already
// false and no batch folder is left.
TEST(NoCodec, ClosingTheWindowDuringAJobStopsItBeforeTheWindowGoes) {
    QTemporaryDir sources;
    OwnTemporaryFolder temporary;
    AppUnderTest app;
    addFiles(app, someSources(sources, {"a.heic"}));
    Gate gate;
    app.click(app.item("convertButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return isBusy(app); }));

    app.view().close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !app.view().isVisible(); }, 30000));
    EXPECT_FALSE(isBusy(app));
    EXPECT_EQ(temporary.leftovers(), QStringList());
}

// The gate is opened before the click, so the worker reports at once.
TEST(NoCodec, MissingDecoderShowsTheCardAndFailedRows) {
    QTemporaryDir sources;
    SoftwareCentre centre;
    AppUnderTest app;
    addFiles(app, someSources(sources, {"first.heic", "second.heic"}));
    Gate gate;
    gate.open();
    app.click(app.item("convertButton"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return app.findItem("noCodecCard", nullptr, true) != nullptr; }, 30000));
    EXPECT_EQ(app.text("noCodecTitle"), "HEIF codec is not installed");
    // Linux's own help: what to install for libheif, and the software centre to get it from.
    EXPECT_EQ(app.text("noCodecHint"),
              "Install the HEVC decoder for libheif — on newer distributions the package "
              "“libheif-plugin-libde265” — then convert again.");
    EXPECT_EQ(app.text("openStoreButton"), "Open software centre");
    EXPECT_TRUE(app.item("openStoreButton")->isEnabled());
    EXPECT_EQ(app.item("noCodecCard")->property("radius").toInt(), 14);
    // Nothing converted, so there is no total.
    EXPECT_EQ(app.findItem("totalLine", nullptr, true), nullptr);
    for (int i = 0; i < 2; ++i) {
        QQuickItem* row = app.item(QString("resultRow_%1").arg(i));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->property("status").toString(), "failed");
        EXPECT_EQ(app.text("resultSubtitle", row), "HEIF codec is not installed");
    }
    app.saveScreenshot("en-light-no-codec");
    app.click(app.item("openStoreButton"));
    EXPECT_TRUE(QTest::qWaitFor([&] {
        // The log is appended on each launch, so this equality also requires that the software
        // centre was started only once, with one argument.
        return centre.arguments() == QStringList{"--details-pkg=libheif-plugin-libde265"};
    })) << qPrintable(centre.arguments().join(' '));

    // The card goes with the last failed file.
    app.click(app.item("removeButton", app.item("sourceRow_0")));
    EXPECT_NE(app.findItem("noCodecCard", nullptr, true), nullptr);
    app.click(app.item("removeButton", app.item("sourceRow_0")));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return app.findItem("emptyState", nullptr, true) != nullptr; }));
    EXPECT_EQ(app.findItem("noCodecCard", nullptr, true), nullptr);
}

TEST(NoCodec, WithoutASoftwareCentreTheCardOffersNoButton) {
    const QByteArray previousPath = qgetenv("PATH");
    // Restricting PATH to system folders hides any launcher set up by other tests. The test is
    // skipped when a real software centre is found there.
    qputenv("PATH", "/usr/bin:/bin");
    if (!QStandardPaths::findExecutable("gnome-software").isEmpty()) {
        qputenv("PATH", previousPath);
        GTEST_SKIP() << "GNOME Software is installed on this machine";
    }
    QTemporaryDir sources;
    AppUnderTest app;
    addFiles(app, someSources(sources, {"only.heic"}));
    Gate gate;
    gate.open();
    app.click(app.item("convertButton"));
    // EXPECT and an if are used here instead of ASSERT, so the test does not return early before
    // PATH is restored at the end.
    const bool shown = QTest::qWaitFor(
        [&] { return app.findItem("noCodecCard", nullptr, true) != nullptr; }, 30000);
    EXPECT_TRUE(shown);
    if (shown) {
        EXPECT_FALSE(app.text("noCodecHint").isEmpty());
        EXPECT_EQ(app.findItem("openStoreButton", nullptr, true), nullptr);
    }
    qputenv("PATH", previousPath);
}

TEST(NoCodec, JapaneseDarkCardRendersCjk) {
    QTemporaryDir sources;
    SoftwareCentre centre;
    // Starts in Japanese with the dark theme. The CJK file name is checked as the row title.
    AppUnderTest app(QStringLiteral("ja"), QJsonObject{{"themeMode", "dark"}});
    addFiles(app, someSources(sources, {"写真.heic"}));
    Gate gate;
    gate.open();
    app.click(app.item("convertButton"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return app.findItem("noCodecCard", nullptr, true) != nullptr; }, 30000));
    EXPECT_EQ(app.text("noCodecTitle"), "HEIF コーデックがインストールされていません");
    EXPECT_EQ(app.text("openStoreButton"), "ソフトウェアセンターを開く");
    EXPECT_EQ(app.text("resultTitle", app.item("resultRow_0")), "写真.heic");
    app.saveScreenshot("ja-dark-no-codec");
}

TEST(NoCodec, EmptyListWinsOverProgressAndResults) {
    QTemporaryDir sources;
    AppUnderTest app;
    addFiles(app, someSources(sources, {"only.heic"}));
    Gate gate;
    app.click(app.item("convertButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return isBusy(app); }));
    ASSERT_NE(app.findItem("progressBlock", nullptr, true), nullptr);

    QMetaObject::invokeMethod(app.singleton("Tulvio", "Tulvio"), "clearFiles");
    // Clearing during a job leaves the job running. The empty screen still replaces the progress
    // block.
    EXPECT_TRUE(isBusy(app));
    EXPECT_NE(app.findItem("emptyState", nullptr, true), nullptr);
    EXPECT_EQ(app.findItem("progressBlock", nullptr, true), nullptr);

    // Once the gate opens, the outcomes come back for files no longer listed. Neither results nor
    // the card appear.
    gate.open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !isBusy(app); }, 30000));
    // The job's outcomes arrive for a list that is empty now: still the empty screen.
    EXPECT_NE(app.findItem("emptyState", nullptr, true), nullptr);
    EXPECT_EQ(app.findItem("resultsBlock", nullptr, true), nullptr);
    EXPECT_EQ(app.findItem("noCodecCard", nullptr, true), nullptr);
}
