/*
 * Checks three converter pieces alone. OutputLines cuts raw worker reads into decoded text lines,
 * parseResultLine reads one line as an OK or ERR result for a path, and BatchTargets gives each
 * source one output file and writes the matching list file. Most tests walk tables under
 * SCOPED_TRACE. The BatchTargets tests plan against real Scratch folders, so clashes with existing
 * files are real.
 */
#include "logic/converter/batch_targets.h"
#include "logic/converter/output_lines.h"
#include "logic/converter/parse_result_line.h"
#include "support/qstring_printer.h"
#include "support/scratch.h"

#include <gtest/gtest.h>
#include <QSet>

#include <optional>

using namespace tulvio;
using logic_testing::Scratch;

namespace {

// Everything the reader produced for the chunks, the unterminated last line included.
QStringList linesOf(const QList<QByteArray>& chunks) {
    OutputLines reader;
    QStringList lines;
    for (const QByteArray& chunk : chunks) lines += reader.feed(chunk);
    // finish returns the text after the last break, if any; without it, "OK|b" in the "no break at
    // the end" case would be lost.
    if (auto last = reader.finish()) lines.append(*last);
    return lines;
}

}  // namespace

// Each chunk is fed as its own read, so a CR that ends one read and an LF that starts the next
// still make one break, giving two lines rather than three. An LF followed by a CR is two breaks.
TEST(OutputLines, BreaksAtLfCrAndCrLfEvenWhenSplitBetweenReads) {
    const struct {
        const char* label;
        QList<QByteArray> chunks;
        QStringList lines;
    } cases[] = {
        {"LF", {"OK|a\nOK|b\n"}, {"OK|a", "OK|b"}},
        {"CR LF", {"OK|a\r\nOK|b\r\n"}, {"OK|a", "OK|b"}},
        {"CR alone", {"OK|a\rOK|b"}, {"OK|a", "OK|b"}},
        {"CR LF split", {"OK|a\r", "\nOK|b\r", "\n"}, {"OK|a", "OK|b"}},
        {"blank lines stay lines", {"\n\r\n\r\r\n"}, {"", "", "", ""}},
        {"LF CR is two breaks", {"a\n\rb"}, {"a", "", "b"}},
        {"no break at the end", {"OK|a\nOK|", "b"}, {"OK|a", "OK|b"}},
        {"nothing", {}, {}},
        {"one byte at a time", {"O", "K", "|", "x", "\r", "\n", "y"}, {"OK|x", "y"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(linesOf(c.chunks), c.lines);
    }
}

TEST(OutputLines, DecodesUtf8PerLineAndReplacesMalformedBytes) {
    const QByteArray cyrillic = QString("OK|/фото/снимок.heic").toUtf8();
    // A multi-byte character split between two reads arrives whole.
    EXPECT_EQ(linesOf({cyrillic.left(8), cyrillic.mid(8) + "\n"}),
              QStringList{"OK|/фото/снимок.heic"});
    // 0xFF and 0xFE never occur in UTF-8, so each becomes its own U+FFFD, and the next line
    // decodes normally.
    EXPECT_EQ(
        linesOf({"OK|/a\xff\xfe.heic\nOK|/b.heic\n"}),
        (QStringList{QString("OK|/a") + QChar(0xFFFD) + QChar(0xFFFD) + ".heic", "OK|/b.heic"}));
    // A sequence cut off by the line break spoils only its own line.
    EXPECT_EQ(linesOf({"OK|/\xd0\nOK|/b"}),
              (QStringList{QString("OK|/") + QChar(0xFFFD), "OK|/b"}));
}

TEST(OutputLines, DropsALineTooLongToNameAFile) {
    OutputLines reader;
    // 3 << 20 is 3,145,728 bytes. That line is dropped with nothing in its place, yet the reader
    // still finds its LF and returns the line after it.
    const QByteArray huge(3 << 20, 'x');
    EXPECT_EQ(reader.feed("OK|" + huge + "\nOK|/a\n"), QStringList{"OK|/a"});
    EXPECT_EQ(reader.finish(), std::nullopt);
}

TEST(ResultLine, OkErrAndAnythingElse) {
    // "/p/x" is listed too, so one ERR row has two listed candidates ending before a "|", and it
    // shows the longer one chosen.
    const QSet<QString> listed = {"/p/a.heic", "/p/x|y.heic", "/p/x"};
    const auto isListed = [&](const QString& path) { return listed.contains(path); };
    // By the rows, OK lines carry no error. An ERR message reading "no codec", "codec missing" or
    // the HRESULT shown gives "no-codec", and any other message, an empty one or none gives
    // "failed". Prefixes match exactly, so lowercase or a leading space gets the line ignored.
    const struct {
        QString line;
        std::optional<QString> path;  // none: the line is ignored
        std::optional<QString> error;
    } cases[] = {
        {"OK|/p/a.heic", "/p/a.heic", std::nullopt},
        {"OK|", "", std::nullopt},
        {"OK|/p/x|y.heic", "/p/x|y.heic", std::nullopt},
        {"ERR|/p/a.heic|Access denied", "/p/a.heic", "failed"},
        {"ERR|/p/a.heic|HRESULT 0x88982F50", "/p/a.heic", "no-codec"},
        {"ERR|/p/a.heic|", "/p/a.heic", "failed"},
        {"ERR|/p/a.heic", "/p/a.heic", "failed"},
        {"ERR|/p/a.heic|no codec|extra", "/p/a.heic", "no-codec"},
        // A "|" inside a listed path: the longest listed path before a "|" wins.
        {"ERR|/p/x|y.heic|codec missing", "/p/x|y.heic", "no-codec"},
        // An unknown path ends at the first "|".
        {"ERR|/q/u|v|disk full", "/q/u", "failed"},
        {"", std::nullopt, std::nullopt},
        {"ok|/p/a.heic", std::nullopt, std::nullopt},
        {" OK|/p/a.heic", std::nullopt, std::nullopt},
        {"ERR /p/a.heic", std::nullopt, std::nullopt},
        {"Loading assemblies...", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const auto parsed = parseResultLine(c.line, isListed);
        // ASSERT rather than EXPECT: on a mismatch the test ends before *c.path reads an empty
        // optional.
        ASSERT_EQ(parsed.has_value(), c.path.has_value());
        if (!parsed) continue;
        EXPECT_EQ(parsed->sourcePath, *c.path);
        EXPECT_EQ(parsed->error, c.error);
    }
}

TEST(BatchTargets, OneRecordPerDistinctSourceWithUniqueOutputs) {
    Scratch scratch;
    const QString out = scratch.folder("out");
    scratch.file("out/IMG_0001.jpg");
    const QStringList files = {"/a/IMG_0001.heic", "/a/IMG_0001.heif", "/b/IMG_0001.HEIC",
                               "/a/IMG_0001.heic", "/a/img_0001.heic", "/a/noext"};
    // Six sources give five records: the second "/a/IMG_0001.heic" adds none, while
    // "/a/img_0001.heic" differs in text and stays. As out/IMG_0001.jpg exists, the three IMG_0001
    // sources take -1, -2 and -3, and "/a/noext" just gains .jpg.
    const auto plan = BatchTargets::plan(files, out, FileNameCase::insensitive);
    ASSERT_EQ(plan.targets().size(), 5u);
    // The last source differs from the existing file only in case: the Linux file system where
    // this runs still has that name free, and no earlier output of the batch reserved it.
    const QStringList expected = {"IMG_0001-1.jpg", "IMG_0001-2.jpg", "IMG_0001-3.jpg",
                                  "img_0001.jpg", "noext.jpg"};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(plan.targets()[i].output, out + "/" + expected[i]);
    }
    EXPECT_EQ(plan.outputFor("/a/IMG_0001.heic"), out + "/IMG_0001-1.jpg");
    EXPECT_EQ(plan.outputFor("/A/IMG_0001.heic"), std::nullopt);  // looked up by exact text

    const auto caseSensitive = BatchTargets::plan(files, out, FileNameCase::sensitive);
    EXPECT_EQ(caseSensitive.outputFor("/a/img_0001.heic"), out + "/img_0001.jpg");
}

// Each record is source, TAB, output. CR LF separates records, with none after the last, and the
// UTF-8 text follows a three-byte byte order mark, which the Cyrillic names exercise.
TEST(BatchTargets, ListFileHasBomTabsAndCrLfBetweenRecordsOnly) {
    Scratch scratch;
    const QString out = scratch.folder("вывод");
    const auto one = BatchTargets::plan({"/фото/один.heic"}, out, FileNameCase::sensitive);
    EXPECT_EQ(one.listFile(),
              "\xEF\xBB\xBF" + QString("/фото/один.heic\t" + out + "/один.jpg").toUtf8());
    const auto two = BatchTargets::plan({"/a/x.heic", "/a/y.heic"}, out, FileNameCase::sensitive);
    EXPECT_EQ(
        two.listFile(),
        "\xEF\xBB\xBF" +
            QString("/a/x.heic\t" + out + "/x.jpg\r\n" + "/a/y.heic\t" + out + "/y.jpg").toUtf8());
}

TEST(BatchTargets, PathsThatWouldBreakARecordAreLeftOut) {
    Scratch scratch;
    const QString out = scratch.folder("out");
    // A TAB would split a record's fields and a CR or LF would end the record early, so such
    // sources get no record.
    const auto plan = BatchTargets::plan(
        {"/a/tab\there.heic", "/a/line\nbreak.heic", "/a/cr\rhere.heic", "/a/fine.heic"}, out,
        FileNameCase::sensitive);
    ASSERT_EQ(plan.targets().size(), 1u);
    EXPECT_EQ(plan.targets()[0].source, "/a/fine.heic");
    EXPECT_FALSE(plan.isListed("/a/tab\there.heic"));

    // A TAB in the output folder would appear in every output path, so even a clean source is left
    // out.
    const QString badOut = scratch.folder("out\tfolder");
    EXPECT_TRUE(
        BatchTargets::plan({"/a/fine.heic"}, badOut, FileNameCase::sensitive).targets().empty());
}

TEST(BatchTargets, ASourceWithoutAFreeNameIsLeftOutAndTheOthersGoOn) {
    Scratch scratch;
    const QString out = scratch.folder("out");
    scratch.file("out/full.jpg");
    // full.jpg and full-1.jpg through full-9999.jpg now exist. full-10000.jpg is still free, yet
    // the source gets no record, so the numbered search ends at 9999.
    for (int i = 1; i <= 9999; ++i) scratch.file(QString("out/full-%1.jpg").arg(i));
    const auto plan =
        BatchTargets::plan({"/a/full.heic", "/a/free.heic"}, out, FileNameCase::sensitive);
    ASSERT_EQ(plan.targets().size(), 1u);
    EXPECT_EQ(plan.targets()[0].output, out + "/free.jpg");
}
