// Files handed to the program on its command line, as a file manager's "Open with" does: the
// app library lists them before the first view is drawn.
#include "app_under_test.h"
#include "heic_fixtures.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest/QTest>

using views_testing::AppUnderTest;

namespace {

// Leaves an empty file at `path`, which is enough for a name the list should pass over; when the
// file cannot be opened, the fatal failure names the path and ends only this helper.
void touch(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
}

// Eight arguments go in and four paths are expected out: the flag, the PNG, the missing file, the
// empty string and the repeated harbour.heic add nothing. The folder brings in its photos,
// including the upper-case .HEIF and the one inside "day 2", but not notes.txt.
TEST(OpenedFiles, PhotosAndFoldersJoinTheListAndEverythingElseIsPassedOver) {
    QTemporaryDir photos;
    const QDir root(photos.path());
    ASSERT_TRUE(views_testing::writeHeic(root.filePath("harbour.heic")));
    ASSERT_TRUE(root.mkpath("trip/day 2"));
    ASSERT_TRUE(views_testing::writeHeic(root.filePath("trip/b.HEIF")));
    ASSERT_TRUE(views_testing::writeHeic(root.filePath("trip/day 2/a.heic")));
    touch(root.filePath("trip/notes.txt"));
    touch(root.filePath("beach.png"));
    ASSERT_TRUE(views_testing::writeHeic(root.filePath("relative.heic")));

    // Relative paths count from the working folder, as in a terminal.
    const QString previous = QDir::currentPath();
    // The folder is made current before the app starts, so "relative.heic" is resolved while the
    // arguments are read; the expected entry is its full path under the temporary folder.
    ASSERT_TRUE(QDir::setCurrent(photos.path()));
    AppUnderTest app({}, {},
                     {root.filePath("harbour.heic"), "--verbose", root.filePath("beach.png"),
                      root.filePath("missing.heic"), "", root.filePath("trip"), "relative.heic",
                      root.filePath("harbour.heic")});
    // Restored straight after construction, so later tests keep the old working folder.
    QDir::setCurrent(previous);

    EXPECT_EQ(app.listedFiles(),
              (QStringList{root.filePath("harbour.heic"), root.filePath("trip/b.HEIF"),
                           root.filePath("trip/day 2/a.heic"), root.filePath("relative.heic")}));
    EXPECT_EQ(app.text("sourceName", app.item("sourceRow_0")), "harbour.heic");
    // The button's count follows the list, four here.
    EXPECT_EQ(app.text("convertButton"), "Convert 4 files");
}

// "-style Fusion" is a Qt option pair; neither it nor the text file becomes an entry, so the
// empty-list hint is shown.
TEST(OpenedFiles, NothingToOpenLeavesTheListEmpty) {
    QTemporaryDir folder;
    touch(QDir(folder.path()).filePath("notes.txt"));
    AppUnderTest app({}, {}, {QDir(folder.path()).filePath("notes.txt"), "-style", "Fusion"});
    EXPECT_TRUE(app.listedFiles().isEmpty());
    EXPECT_TRUE(app.item("emptyFilesHint")->isVisible());
}

}  // namespace
