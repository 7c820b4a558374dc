/*
 * Checks that heicFilesIn drops files that are not .heic or .heif, folders named like photos and
 * paths that do not exist. Extensions match in any letter case, and each dropped folder expands in
 * place to its photos, sorted by path and including subfolders. The expected list shows this: the
 * trip folder's three photos come before loose.HEIC.
 */
#include "ui/home_view/dropped_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tulvio;

namespace {

// Creates the parent folders and an empty file; a failed open ends only this helper, not the
// calling test.
void touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

}  // namespace

TEST(DroppedFiles, KeepsHeicFilesAndExpandsFoldersInOrder) {
    QTemporaryDir root;
    const auto at = [&](const QString& name) { return root.filePath(name); };
    for (const char* name : {"loose.HEIC", "notes.txt", "photo.jpg", "trip/b.heif", "trip/a.heic",
                             "trip/day 2/Фото.HeIc", "trip/readme.md", "empty/.keep"}) {
        touch(at(name));
    }
    QDir().mkpath(at("folder.heic"));  // a folder named like a photo is not a photo

    const QStringList dropped{at("notes.txt"), at("trip"), at("loose.HEIC"), at("photo.jpg"),
                              at("empty"), at("folder.heic"), at("gone.heic")};
    EXPECT_EQ(heicFilesIn(dropped), (QStringList{at("trip/a.heic"), at("trip/b.heif"),
                                                 at("trip/day 2/Фото.HeIc"), at("loose.HEIC")}));
}
