// The `tulvio` executable as a user starts it: a copy of the program and its engine in a
// temporary folder, with a data folder that lacks a usable app library.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct BrokenInstall {
    const char* name;
    // Fills data/ with what the case needs; the folder exists.
    void (*prepare)(const QDir& data);
    const char* reason;
};

void copyInto(const QString& source, const QString& target) {
    ASSERT_TRUE(QFile::copy(source, target)) << qPrintable(source);
}

// The program ended with code 1 and one line naming `reason`, and, having started nothing, saved
// nothing in the data folder.
void expectRefusedInOneLine(QProcess& program, const char* reason, const QString& dataFolder) {
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 1);
    const QString error = QString::fromUtf8(program.readAllStandardError());
    EXPECT_EQ(error.count('\n'), 1) << qPrintable(error);
    EXPECT_TRUE(error.startsWith("tulvio: ")) << qPrintable(error);
    EXPECT_TRUE(error.contains(reason)) << qPrintable(error);
    EXPECT_TRUE(QDir(dataFolder).isEmpty());
}

class BrokenInstallTest : public ::testing::TestWithParam<BrokenInstall> {};

TEST_P(BrokenInstallTest, EndsWithCodeOneAndOneLineOnStandardError) {
    QTemporaryDir install;
    ASSERT_TRUE(install.isValid());
    const QDir root(install.path());
    copyInto(QStringLiteral(TULVIO_PROGRAM), root.filePath("tulvio"));
    copyInto(QStringLiteral(TULVIO_ENGINE_LIBRARY), root.filePath("libolvane_engine.so"));
    ASSERT_TRUE(root.mkpath("data"));
    GetParam().prepare(QDir(root.filePath("data")));

    QTemporaryDir settings;
    // Qt warns on standard error without a runtime folder; the program's own line is the test.
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("OLVANE_DATA_DIR", settings.path());
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    program.setProcessEnvironment(environment);
    // Started from elsewhere: the data folder is found beside the program, not here.
    program.setWorkingDirectory(QDir::rootPath());
    program.start(root.filePath("tulvio"), {});
    expectRefusedInOneLine(program, GetParam().reason, settings.path());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenInstallTest,
    ::testing::Values(BrokenInstall{"Missing", [](const QDir&) {}, "cannot load the app library"},
                      BrokenInstall{"NotALibrary",
                                    [](const QDir& data) {
                                        QFile file(data.filePath("app.so"));
                                        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                                        file.write("this is not a shared library\n");
                                    },
                                    "cannot load the app library"},
                      // A real shared library, but not the app: it has no entry to call.
                      BrokenInstall{"NoEntry",
                                    [](const QDir& data) {
                                        copyInto(QStringLiteral(TULVIO_ENGINE_LIBRARY),
                                                 data.filePath("app.so"));
                                    },
                                    "has no entry olvane_app_main"}),
    [](const auto& info) { return std::string(info.param.name); });

struct MissingDisplay {
    const char* name;
    // The display variables the program is started with; the others are removed.
    QStringList display;
    const char* reason;
};

class MissingDisplayTest : public ::testing::TestWithParam<MissingDisplay> {};

// Where no window can be opened the program says so in one line and ends with code 1, never with
// Qt's abort and a core dump.
TEST_P(MissingDisplayTest, EndsWithCodeOneAndOneLine) {
    QTemporaryDir settings;
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        environment.remove(variable);
    }
    for (const QString& assignment : GetParam().display) {
        environment.insert(assignment.section('=', 0, 0), assignment.section('=', 1));
    }
    environment.insert("OLVANE_DATA_DIR", settings.path());
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TULVIO_PROGRAM), {});
    expectRefusedInOneLine(program, GetParam().reason, settings.path());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MissingDisplayTest,
    ::testing::Values(MissingDisplay{"NoDisplayAtAll", {}, "no display to open a window on"},
                      // An X server that does not answer, and a Wayland socket that does not exist:
                      // whichever Qt tries, it reaches neither.
                      MissingDisplay{"DisplaysThatDoNotAnswer",
                                     {"DISPLAY=:4242", "WAYLAND_DISPLAY=tulvio-test-missing"},
                                     "no display could be reached"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
