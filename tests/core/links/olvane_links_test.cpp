/*
 * Tests the link helpers, which add tracking parameters to a URL and build the per-language
 * feedback URL, and openUrl, which passes a URL to the xdg-open program found on PATH. The opener
 * tests swap PATH for a temporary folder that holds a recording shell script.
 */
#include "analytics/olvane_links.h"
#include "platform/open_url.h"
#include "wait_for.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace olvane;
using testing_support::failureOf;

namespace {

// Only the website URL varies between cases; id and version feed the tracking parameters.
AppSpec specWithWebsite(const QString& websiteUrl) {
    return {.id = "tulvio", .displayName = "Tulvio", .version = "0.1.0", .vendor = "Olvane", .websiteUrl = websiteUrl};
}

}  // namespace

// utm_source is the id, utm_medium the given medium and utm_campaign "v" plus the version. "?"
// starts the query when there is none, and "&" joins it otherwise, even after a bare trailing "?".
// The medium is percent-encoded, so "a b&c" becomes a%20b%26c.
TEST(OlvaneLinks, TrackedUrlAppendsTheParametersWithTheRightSeparator) {
    const struct {
        QString url, medium, expected;
    } cases[] = {
        {"https://www.olvane.example/", "about",
         "https://www.olvane.example/?utm_source=tulvio&utm_medium=about&utm_campaign=v0.1.0"},
        {"https://www.olvane.example/?ref=app", "footer",
         "https://www.olvane.example/?ref=app&utm_source=tulvio&utm_medium=footer&utm_campaign=v0.1.0"},
        {"https://x.example/a?", "a b&c", "https://x.example/a?&utm_source=tulvio&utm_medium=a%20b%26c&utm_campaign=v0.1.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(olvaneTrackedUrl(c.url, c.medium, specWithWebsite(c.url)), c.expected);
    }
}

// Trailing slashes on the website collapse to one. English adds no language segment; other
// languages add their two-letter code.
TEST(OlvaneLinks, FeedbackUrlHasTheLanguageSegmentExceptInEnglish) {
    const struct {
        QString website;
        OlvaneLocale locale;
        QString expected;
    } cases[] = {
        {"https://www.olvane.example", OlvaneLocale::en, "https://www.olvane.example/feedback/"},
        {"https://www.olvane.example/", OlvaneLocale::en, "https://www.olvane.example/feedback/"},
        {"https://www.olvane.example///", OlvaneLocale::ru, "https://www.olvane.example/ru/feedback/"},
        {"https://www.olvane.example/", OlvaneLocale::ja, "https://www.olvane.example/ja/feedback/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(olvaneFeedbackUrl(c.locale, specWithWebsite(c.website)), c.expected);
    }
    // A feedback URL has no query yet, so tracking it starts with "?".
    const auto spec = specWithWebsite("https://www.olvane.example/");
    EXPECT_EQ(olvaneTrackedUrl(olvaneFeedbackUrl(OlvaneLocale::ru, spec), "footer", spec),
              "https://www.olvane.example/ru/feedback/?utm_source=tulvio&utm_medium=footer&utm_campaign=v0.1.0");
}

// The desktop's opener is a program found on PATH; these tests put a recording one there.
class OpenUrlTest : public ::testing::Test {
protected:
    // PATH holds only the temporary folder, so the fake opener is the only xdg-open that can be
    // found. TearDown puts the saved value back.
    void SetUp() override {
        savedPath = qgetenv("PATH");
        qputenv("PATH", bin.path().toUtf8());
    }
    void TearDown() override { qputenv("PATH", savedPath); }

    // The script writes each argument followed by "|" into the file "opened", then exits with the
    // given code. The owner execute bit makes it runnable.
    void installOpener(int exitCode) {
        QFile script(bin.filePath("xdg-open"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s|' \"$@\" > '%1'\nexit %2\n")
                         .arg(bin.filePath("opened"))
                         .arg(exitCode)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Empty when the script never ran.
    QByteArray opened() const {
        QFile file(bin.filePath("opened"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir bin;
    QByteArray savedPath;
};

// The URL is full of shell metacharacters. Exactly one argument, written back verbatim, shows it
// reached the opener unsplit and unexpanded.
TEST_F(OpenUrlTest, HandsTheUrlOverAsOneArgument) {
    installOpener(0);
    const QString url = "https://www.olvane.example/?a=1&b=$(touch x) 'q' \"d\"";
    EXPECT_EQ(failureOf(openUrl(url)), "");
    EXPECT_EQ(opened(), url.toUtf8() + "|");
}

TEST_F(OpenUrlTest, ARefusalNamesTheOpenerTheUrlAndTheCode) {
    installOpener(3);
    EXPECT_EQ(failureOf(openUrl("nohandler://x")), "xdg-open failed for \"nohandler://x\" (code 3)");
}

// No opener is installed, so PATH has no xdg-open. Only the message prefix is checked, since the
// rest depends on how the start failed; the test finishing at all shows openUrl does not hang.
TEST_F(OpenUrlTest, AMissingOpenerFailsInsteadOfHanging) {
    const std::string failure = failureOf(openUrl("https://www.olvane.example/"));
    EXPECT_EQ(failure.rfind("xdg-open failed for \"https://www.olvane.example/\" (", 0), 0u) << failure;
}
