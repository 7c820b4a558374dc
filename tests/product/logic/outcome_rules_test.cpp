/*
 * Tests the plain rules around outcomes. classifyConvertError maps an error message to "no-codec"
 * or "failed". The path helpers split names and join folders. uniqueOutPath picks a free output
 * name by checking both the real folder and a ReservedPaths set, whose case rule decides which
 * names clash. It returns nothing when every number is used, and throws when a name cannot be
 * examined.
 */
#include "logic/models/classify_convert_error.h"
#include "logic/models/path_names.h"
#include "logic/models/unique_out_path.h"
#include "support/qstring_printer.h"
#include "support/scratch.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include <unistd.h>
#include <filesystem>

using namespace tulvio;
using logic_testing::Scratch;

TEST(ClassifyConvertError, MarkersOfAMissingDecoderInAnyLetterCaseMeanNoCodec) {
    const struct {
        const char* message;
        const char* code;
    } cases[] = {
        {"No imaging component suitable to complete this operation was found. (Exception from "
         "HRESULT: 0x88982F50)",
         "no-codec"},
        {"HRESULT 0X88982F50", "no-codec"},
        {"WINCODEC_ERR_COMPONENTNOTFOUND", "no-codec"},
        {"The CODEC is missing", "no-codec"},
        {"unsupported Image Format", "no-codec"},
        {"Imaging Component unavailable", "no-codec"},
        {"Не найден компонент, подходящий для завершения этой операции.", "no-codec"},
        {"НЕ НАЙДЕН КОМПОНЕНТ", "no-codec"},
        {"Access to the path 'C:\\out\\a.jpg' is denied.", "failed"},
        {"There is not enough space on the disk.", "failed"},
        {"", "failed"},
        // Near misses: the marker must occur as it is, not in pieces.
        {"code c", "failed"},
        {"imaging  component", "failed"},
    };
    // Matching ignores letter case, Cyrillic included, but the marker must appear whole. "code c"
    // has no "codec", and a double space breaks "imaging component". An empty message gives
    // "failed".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(classifyConvertError(QString::fromUtf8(c.message)), QString::fromUtf8(c.code));
    }
}

TEST(PathNames, ExtensionIsFromTheLastDotUnlessThatDotStartsTheName) {
    const struct {
        const char* name;
        const char* stem;
        const char* extension;
    } cases[] = {
        {"IMG_0001.heic", "IMG_0001", ".heic"},
        {"a.b.jpg", "a.b", ".jpg"},
        {"README", "README", ""},
        {".profile", ".profile", ""},
        {"..heic", ".", ".heic"},
        {"trailing.", "trailing", "."},
        {"", "", ""},
    };
    // The last dot starts the extension unless it is the first character. "..heic" splits at its
    // second dot, ".profile" has no extension, and "trailing." keeps a bare dot as its extension.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto split = splitExtension(QString::fromUtf8(c.name));
        EXPECT_EQ(split.stem, QString::fromUtf8(c.stem));
        EXPECT_EQ(split.extension, QString::fromUtf8(c.extension));
    }
}

TEST(PathNames, FolderAndFileNameOfAPath) {
    const struct {
        const char* path;
        const char* folder;
        const char* name;
    } cases[] = {
        {"/home/ann/IMG.heic", "/home/ann", "IMG.heic"},
        {"/IMG.heic", "/", "IMG.heic"},
        {"IMG.heic", ".", "IMG.heic"},
        {"photos/IMG.heic", "photos", "IMG.heic"},
    };
    // A bare name lies in ".", and a file at the root lies in "/". joinPath adds a slash only when
    // the folder does not end in one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(dirNameOf(QString::fromUtf8(c.path)), QString::fromUtf8(c.folder));
        EXPECT_EQ(fileNameOf(QString::fromUtf8(c.path)), QString::fromUtf8(c.name));
    }
    EXPECT_EQ(joinPath("/out", "a.jpg"), "/out/a.jpg");
    EXPECT_EQ(joinPath("/out/", "a.jpg"), "/out/a.jpg");
    EXPECT_EQ(joinPath("/", "a.jpg"), "/a.jpg");
}

namespace {

class UniqueOutPathTest : public ::testing::Test {
protected:
    // Declared before dir, whose initializer uses it; members are built in declaration order.
    Scratch scratch;
    QString dir = scratch.folder("out");

    // Creates an empty file in the out folder to take a name.
    QString taken(const QString& name) { return scratch.file("out/" + name); }
    QString in(const QString& name) const { return dir + "/" + name; }
};

}  // namespace

TEST_F(UniqueOutPathTest, FirstFreeNumberWinsAndThePlainNameIsKeptWhenFree) {
    const struct {
        QStringList existing;
        QString name;
        QString expected;
    } cases[] = {
        {{}, "IMG_0001.jpg", "IMG_0001.jpg"},
        {{"IMG_0001-1.jpg", "IMG_0001-2.jpg"}, "IMG_0001.jpg", "IMG_0001.jpg"},
        {{"IMG_0001.jpg", "IMG_0001-1.jpg", "IMG_0001-2.jpg"}, "IMG_0001.jpg", "IMG_0001-3.jpg"},
        {{"IMG_0001.jpg", "IMG_0001-2.jpg"}, "IMG_0001.jpg", "IMG_0001-1.jpg"},
        {{"notes", "notes-1"}, "notes", "notes-2"},
        {{"a.b.jpg"}, "a.b.jpg", "a.b-1.jpg"},
        {{".profile"}, ".profile", ".profile-1"},
    };
    // The plain name wins whenever it is free, even with numbered names present. Otherwise the
    // lowest free number is used, so a gap at -1 is filled before -3. The number goes before the
    // extension splitExtension finds: a.b.jpg becomes a.b-1.jpg, and .profile becomes .profile-1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        // Each case starts from an empty folder.
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
        for (const QString& name : c.existing) taken(name);
        EXPECT_EQ(uniqueOutPath(dir, c.name, ReservedPaths(FileNameCase::sensitive)),
                  in(c.expected));
    }
}

TEST_F(UniqueOutPathTest, AFolderOfThatNameIsNoFileButALinkIs) {
    // A folder with the wanted name does not block that name.
    scratch.folder("out/IMG.jpg");
    EXPECT_EQ(uniqueOutPath(dir, "IMG.jpg", ReservedPaths(FileNameCase::sensitive)), in("IMG.jpg"));
    // A dangling link would carry the write to wherever it points.
    ASSERT_EQ(::symlink("/nonexistent/elsewhere.jpg", QFile::encodeName(in("B.jpg")).constData()),
              0);
    // The dangling link counts as taken, so the next name, B-1.jpg, is returned.
    EXPECT_EQ(uniqueOutPath(dir, "B.jpg", ReservedPaths(FileNameCase::sensitive)), in("B-1.jpg"));
}

TEST_F(UniqueOutPathTest, ReservedPathsFollowTheFileNameRule) {
    const struct {
        FileNameCase rule;
        QString reserved;
        QString expected;
    } cases[] = {
        {FileNameCase::sensitive, "IMG_0001.jpg", "IMG_0001-1.jpg"},
        {FileNameCase::sensitive, "img_0001.JPG", "IMG_0001.jpg"},
        {FileNameCase::insensitive, "img_0001.JPG", "IMG_0001-1.jpg"},
        {FileNameCase::insensitive, "ФОТО.jpg", "фото-1.jpg"},
        {FileNameCase::sensitive, "ФОТО.jpg", "фото.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        // The reservation exists only in the set, not on disk. Under the sensitive rule a name
        // that differs only in case is free; under the insensitive rule it clashes, Cyrillic case
        // included.
        ReservedPaths reserved(c.rule);
        reserved.add(in(c.reserved));
        // Cases that expect a фото name ask for фото.jpg; the rest ask for IMG_0001.jpg.
        const QString name = c.expected.contains("фото") ? "фото.jpg" : "IMG_0001.jpg";
        EXPECT_EQ(uniqueOutPath(dir, name, reserved), in(c.expected));
    }
}

TEST_F(UniqueOutPathTest, WhenEveryNameIsTakenThereIsNoPathAndNothingIsTouched) {
    taken("full.jpg");
    // Takes the plain name and every number from 1 to 9999.
    for (int i = 1; i <= 9999; ++i) taken(QString("full-%1.jpg").arg(i));
    EXPECT_EQ(uniqueOutPath(dir, "full.jpg", ReservedPaths(FileNameCase::sensitive)), std::nullopt);
    // With no number left the result is nullopt, and the folder still holds exactly the 10000
    // files made here.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files).size(), 10000);

    // The last number is still tried.
    QFile::remove(in("full-9999.jpg"));
    // Once full-9999.jpg is freed it is returned, so 9999 is the last number tried.
    EXPECT_EQ(uniqueOutPath(dir, "full.jpg", ReservedPaths(FileNameCase::sensitive)),
              in("full-9999.jpg"));
}

TEST_F(UniqueOutPathTest, AnExistenceTestThatFailsIsAnErrorNotAFreeName) {
    // A folder name longer than any file system allows cannot be examined at all.
    const QString unreachable = dir + "/" + QString(300, u'n');
    // A name that cannot be examined must throw filesystem_error, not be reported as free.
    EXPECT_THROW(uniqueOutPath(unreachable, "a.jpg", ReservedPaths(FileNameCase::sensitive)),
                 std::filesystem::filesystem_error);
}
