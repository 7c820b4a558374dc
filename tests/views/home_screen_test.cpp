// The home screen with the real worker beside this test program: texts, the frame's controls,
// the settings they save, adding files and a real conversion.
#include "app_under_test.h"
#include "heic_fixtures.h"
#include "window_input.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QColor>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest/QTest>

using views_testing::AppUnderTest;

namespace {

// A point of the results area that no text or control covers on the empty screen.
const QPoint kPagePoint(700, 650);

// Pairs an item's objectName with the text it must show; the name stays a plain C string so it can
// be streamed straight into a failure message.
struct ShownText {
    const char* objectName;
    QString expected;
};

// Each pair is checked with EXPECT rather than ASSERT, so one wrong text does not hide the others,
// and the object name is added so the failure says which item differed.
void expectTexts(AppUnderTest& app, const std::vector<ShownText>& texts) {
    for (const ShownText& shown : texts) {
        EXPECT_EQ(app.text(QString::fromLatin1(shown.objectName)), shown.expected)
            << shown.objectName;
    }
}

// Collects the text of every visible item named sectionTitle under the window's root, in the order
// visibleItems returns them, so a test can check both the titles and their order against one list.
QStringList sectionTitles(AppUnderTest& app) {
    QStringList titles;
    for (QQuickItem* title :
         views_testing::visibleItems(app.view().contentItem(), "sectionTitle")) {
        titles << title->property("text").toString();
    }
    return titles;
}

// Gives false both when no item has that name and when the item exists but is disabled.
bool isEnabled(AppUnderTest& app, const QString& objectName) {
    QQuickItem* found = app.item(objectName);
    return found && found->isEnabled();
}

// Reads the custom toolTipText property; an absent item gives an empty string, which cannot equal
// any expected tooltip.
QString toolTipOf(AppUnderTest& app, const QString& objectName) {
    QQuickItem* found = app.item(objectName);
    return found ? found->property("toolTipText").toString() : QString();
}

// Puts a stand-in xdg-open first on PATH that writes down the URLs it is asked to open, so the
// links can be followed without starting a browser.
class UrlRecorder {
public:
    // The old PATH is kept so the destructor can restore it; the script appends its first argument
    // as one line to opened.txt in its own folder.
    UrlRecorder() : _previousPath(qgetenv("PATH")) {
        QFile script(_folder.filePath("xdg-open"));
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"$(dirname \"$0\")/opened.txt\"\n");
        script.close();
        // Owner execute permission makes the shell treat the file as a command it can run.
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Prepending the folder makes this script the first xdg-open found; the colon separator is
        // the Unix PATH form.
        qputenv("PATH", QFile::encodeName(_folder.path()) + ":" + _previousPath);
    }
    // Restores PATH before the temporary folder with the script and its log is removed along with
    // the members.
    ~UrlRecorder() { qputenv("PATH", _previousPath); }

    // Reads the whole log on each call, so polling inside qWaitFor sees every URL opened so far.
    // Before the first open there is no file, so the list is empty. Blank parts are skipped, so
    // the trailing newline adds no entry.
    QStringList urls() const {
        QFile log(_folder.filePath("opened.txt"));
        if (!log.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    // A fresh folder for each recorder, so URLs logged during one test never reach another test's
    // log.
    QTemporaryDir _folder;
    QByteArray _previousPath;
};

}  // namespace

// With a Japanese interface, a click on the footer must open exactly one URL: the Frame
// singleton's feedbackUrl, with a Japanese path segment and a footer tracking parameter.
TEST(HomeScreen, FooterOpensTheFeedbackPageOfTheLanguage) {
    AppUnderTest app(QStringLiteral("ja"));
    // Created after the app has started and just before the click, so the log holds only what the
    // click opens.
    UrlRecorder opened;
    QQuickItem* footer = app.item("footerBar");
    ASSERT_NE(footer, nullptr);
    app.click(footer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.urls().size() == 1; }));
    // Reads the log a second time because the URL inside the wait was not kept.
    const QString url = opened.urls().value(0);
    EXPECT_EQ(url, app.singleton("Olvane", "Frame")->property("feedbackUrl").toString());
    EXPECT_TRUE(url.contains("/ja/")) << qPrintable(url);
    EXPECT_TRUE(url.contains("utm_medium=footer")) << qPrintable(url);
}

// Checks the empty screen of a default start in English: texts, tooltips, window sizes and which
// controls are enabled before any file is added.
TEST(HomeScreen, FirstStartInEnglishShowsTheEmptyScreen) {
    AppUnderTest app;
    expectTexts(
        app, {
                 {"headerName", "Tulvio"},
                 {"headerVersion", "v0.1.0"},
                 {"footerText", "Olvane — utilities for your PC · Feedback on www.olvane.example"},
                 {"qualityLine", "JPEG quality: 90"},
                 {"outDirLine", "Next to the original"},
                 {"emptyFilesHint", "Add iPhone photos to convert"},
                 {"convertButton", "Convert 0 files"},
                 {"emptyTitle", "iPhone photos → universal JPEGs"},
             });
    // Only these two section titles are visible on the empty screen, in this order.
    EXPECT_EQ(sectionTitles(app), (QStringList{"OUTPUT FOLDER", "HEIC FILES"}));
    EXPECT_EQ(app.view().title(), "Tulvio");
    EXPECT_EQ(app.view().size(), QSize(1100, 760));
    EXPECT_EQ(app.view().minimumSize(), QSize(680, 480));
    EXPECT_EQ(toolTipOf(app, "schemeButton"), "Switch to light");
    EXPECT_EQ(toolTipOf(app, "languageButton"), "Interface language");
    EXPECT_EQ(toolTipOf(app, "moreButton"), "More options");
    EXPECT_EQ(toolTipOf(app, "addFilesButton"), "Add HEIC files…");
    EXPECT_EQ(toolTipOf(app, "clearListButton"), "Clear list");
    // With no files, adding stays possible while clearing and converting are disabled.
    EXPECT_TRUE(isEnabled(app, "addFilesButton"));
    EXPECT_FALSE(isEnabled(app, "clearListButton"));
    EXPECT_FALSE(isEnabled(app, "convertButton"));
    // The folder reset button and the result list do not exist at all on the empty screen.
    EXPECT_EQ(app.findItem("resetFolderButton", nullptr, true), nullptr);
    EXPECT_EQ(app.findItem("resultList", nullptr, true), nullptr);
    EXPECT_EQ(app.item("controlPanel")->width(), 380);
    EXPECT_EQ(app.item("bodyDivider")->width(), 1);
    // The logo: a 26-pixel square, corners of 0.28 × 26, primary at the top left turning to
    // tertiary at the bottom right.
    QQuickItem* logo = app.item("headerLogo");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->width(), 26);
    // 0.28 × 26 = 7.28; the radius is a double, so it is compared with a tolerance.
    EXPECT_NEAR(logo->property("radius").toDouble(), 7.28, 1e-9);
    const QVariantMap palette = app.singleton("Olvane", "Frame")->property("palette").toMap();
    const QColor primary = palette.value("primary").value<QColor>();
    const QColor tertiary = palette.value("tertiary").value<QColor>();
    // The sum of absolute channel differences, so the limit of 60 allows about 20 per channel of
    // blending at the sample points.
    auto distance = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue());
    };
    // The logo's top-left corner in window coordinates, because grabWindow returns the pixels of
    // the whole window.
    const QPointF origin = logo->mapToScene({0, 0});
    QColor nearStart;
    QColor nearEnd;
    // The canvas paints on a frame of its own after the window first shows.
    const bool painted = QTest::qWaitFor([&] {
        const QImage window = app.view().grabWindow();
        // Samples 5 pixels in from the top left and, at 21 = 26 − 5, 5 pixels in from the bottom
        // right. Both points lie inside the rounded corners, where the gradient is closest to its
        // end colours.
        nearStart = window.pixelColor((origin + QPointF(5, 5)).toPoint());
        nearEnd = window.pixelColor((origin + QPointF(21, 21)).toPoint());
        return distance(nearStart, primary) < 60 && distance(nearEnd, tertiary) < 60;
    });
    // On failure, prints the sampled colours beside the expected palette colours.
    EXPECT_TRUE(painted) << qPrintable(nearStart.name()) << " " << qPrintable(nearEnd.name())
                         << " for " << qPrintable(primary.name()) << " "
                         << qPrintable(tertiary.name());
    EXPECT_EQ(app.text("logoInitial"), "O");
    app.saveScreenshot("en-light-empty");
}

// Checks the Japanese texts across the screen and that the language menu object exists; the
// screenshot shows the glyphs as they are rendered.
TEST(HomeScreen, JapaneseTextsRenderAcrossTheScreen) {
    AppUnderTest app(QStringLiteral("ja"));
    expectTexts(
        app, {
                 {"footerText", "Olvane — PCのためのツール · www.olvane.example でフィードバック"},
                 {"qualityLine", "JPEG 品質: 90"},
                 {"outDirLine", "元のファイルと同じ場所"},
                 {"convertButton", "0 枚を変換"},
                 {"emptyTitle", "iPhone の写真 → どこでも開ける JPEG"},
             });
    EXPECT_EQ(sectionTitles(app), (QStringList{"出力先フォルダー", "HEIC ファイル"}));
    EXPECT_EQ(toolTipOf(app, "schemeButton"), "ライトテーマに切り替え");
    EXPECT_EQ(toolTipOf(app, "moreButton"), "その他のオプション");
    EXPECT_TRUE(app.object("languageMenu") != nullptr);
    app.saveScreenshot("ja-light-empty");
}

// Each click moves the scheme one step. Each table row gives the mode saved after that click, the
// tooltip that then offers the next mode, and whether the page should look dark.
TEST(HomeScreen, SchemeButtonCyclesTheModesAndSavesEach) {
    struct Step {
        QString savedMode;
        QString nextTip;
        bool dark;
    };
    const std::vector<Step> steps{
        {"light", "Switch to dark", false},
        {"dark", "Switch to system", true},
        {"system", "Switch to light", false},
    };
    AppUnderTest app;
    // The start is the system mode, whose tooltip offers light. After three clicks the saved mode
    // is system again, so this pixel must come back unchanged.
    const QColor lightBackground = app.view().grabWindow().pixelColor(kPagePoint);
    for (const Step& step : steps) {
        app.click(app.item("schemeButton"));
        EXPECT_EQ(toolTipOf(app, "schemeButton"), step.nextTip);
        // Polls, because the saved value may show up only after the event loop has run.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return app.savedSettings().value("themeMode") == step.savedMode;
        })) << qPrintable(step.savedMode);
        // What a person sees: the page itself turns dark and back.
        const QColor background = app.view().grabWindow().pixelColor(kPagePoint);
        // A lightness below 0.5 counts as dark.
        EXPECT_EQ(background.lightnessF() < 0.5, step.dark) << qPrintable(step.savedMode);
        // Only the dark step gets a screenshot.
        if (step.dark) app.saveScreenshot("en-dark-empty");
    }
    EXPECT_EQ(app.view().grabWindow().pixelColor(kPagePoint), lightBackground);
}

TEST(HomeScreen, LanguageMenuListsEveryLanguageAndSavesTheChoice) {
    AppUnderTest app;
    QObject* menu = app.object("languageMenu");
    ASSERT_NE(menu, nullptr);
    app.click(app.item("languageButton"));
    // Waits for the popup to report opened before its entries are looked up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->property("opened").toBool(); }));

    // The expected menu order: each entry must sit lower on screen than the one before it.
    const QStringList codes{"en", "ru", "id", "cs", "de", "es", "fr", "it",
                            "nl", "pl", "pt", "sv", "tr", "zh", "ja", "ko"};
    QStringList marked;
    // −1 lies above any point inside the window, so the first entry always passes the order check.
    double lastY = -1;
    for (const QString& code : codes) {
        QQuickItem* entry = app.findItem("languageItem_" + code);
        ASSERT_NE(entry, nullptr) << qPrintable(code);
        EXPECT_FALSE(entry->property("text").toString().isEmpty());
        const double y = entry->mapToScene({0, 0}).y();
        EXPECT_GT(y, lastY) << "menu order at " << qPrintable(code);
        lastY = y;
        if (entry->property("marked").toBool()) marked << code;
    }
    // On an English start, English is the only marked entry.
    EXPECT_EQ(marked, QStringList{"en"});
    EXPECT_EQ(app.findItem("languageItem_ru")->property("text").toString(), "Русский");
    app.saveScreenshot("en-light-language-menu");

    // Choosing Russian saves the locale and retranslates the open screen, as the texts checked
    // next show.
    app.click(app.findItem("languageItem_ru"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return app.savedSettings().value("locale") == "ru"; }));
    expectTexts(app, {
                         {"qualityLine", "Качество JPEG: 90"},
                         {"outDirLine", "Рядом с оригиналом"},
                         {"convertButton", "Конвертировать (0)"},
                     });
    EXPECT_EQ(toolTipOf(app, "moreButton"), "Другие параметры");
    EXPECT_TRUE(app.text("footerText").startsWith("Olvane — утилиты для ПК · "));
    app.saveScreenshot("ru-light-empty");

    // Choosing the language that is already checked saves it again.
    ASSERT_TRUE(QFile::remove(app.settingsFile()));
    // Waits for the menu to close after the first choice, so the next click opens it again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->property("visible").toBool(); }));
    app.click(app.item("languageButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->property("opened").toBool(); }));
    // Reopened, the menu marks Russian, the current choice, and no longer marks English.
    EXPECT_TRUE(app.findItem("languageItem_ru")->property("marked").toBool());
    EXPECT_FALSE(app.findItem("languageItem_en")->property("marked").toBool());
    app.click(app.findItem("languageItem_ru"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return app.savedSettings().value("locale") == "ru"; }));
}

TEST(HomeScreen, RussianDarkScreenRendersCyrillic) {
    // The dark mode is saved before the start, so the page must already be dark without any click.
    AppUnderTest app(QStringLiteral("ru"), QJsonObject{{"themeMode", "dark"}});
    EXPECT_EQ(sectionTitles(app), (QStringList{"ПАПКА РЕЗУЛЬТАТА", "ФАЙЛЫ HEIC"}));
    EXPECT_LT(app.view().grabWindow().pixelColor(kPagePoint).lightnessF(), 0.5);
    app.saveScreenshot("ru-dark-empty");
}

TEST(HomeScreen, QualitySliderSavesEveryStep) {
    AppUnderTest app;
    QQuickItem* slider = app.item("qualitySlider");
    ASSERT_NE(slider, nullptr);
    // Gives the slider keyboard focus so arrow keys move it; each Right press raises the quality
    // by one from the starting 90.
    slider->forceActiveFocus();
    for (int expected : {91, 92, 93}) {
        QTest::keyClick(&app.view(), Qt::Key_Right);
        // The label follows at once, while the saved value is polled.
        EXPECT_EQ(app.text("qualityLine"), QString("JPEG quality: %1").arg(expected));
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return app.savedSettings().value("tulvio.quality") == expected;
        })) << expected;
    }
    // A click on the track's start takes the lowest quality.
    const QPointF start = slider->mapToScene({2, slider->height() / 2});
    QTest::mouseClick(&app.view(), Qt::LeftButton, Qt::NoModifier, start.toPoint());
    // 10 is the lowest value the slider offers, not 0.
    EXPECT_EQ(app.text("qualityLine"), "JPEG quality: 10");
    EXPECT_TRUE(QTest::qWaitFor([&] { return app.savedSettings().value("tulvio.quality") == 10; }));
}

// Photos as a phone takes them convert to smaller JPEG files: the README's picture.
TEST(HomeScreen, PhonePhotosSaveBytes) {
    QTemporaryDir photos;
    ASSERT_TRUE(photos.isValid());
    const QStringList names{"IMG_0412.HEIC", "IMG_0413.HEIC", "IMG_0415.HEIC"};
    for (int i = 0; i < names.size(); ++i) {
        // Writes three photos under names like those a phone camera gives.
        ASSERT_TRUE(views_testing::writePhoto(photos.filePath(names[i]), i));
    }
    AppUnderTest app;
    // Drops the folder itself, so the app has to find the photos inside it.
    ASSERT_TRUE(views_testing::dropUrls(app.view(), {QUrl::fromLocalFile(photos.path())}));
    QObject* tulvio = app.singleton("Tulvio", "Tulvio");
    ASSERT_TRUE(QTest::qWaitFor([&] { return tulvio->property("fileCount").toInt() == 3; }));
    app.click(app.item("convertButton"));
    // Converting full photos can take a while, so the wait allows 120 seconds; the total line
    // appearing marks the end of the job.
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.findItem("totalLine", nullptr, true) != nullptr; },
                                120000));
    // The pattern [1-9]\d* rejects 0 and any minus sign, so this total must be a real saving.
    EXPECT_TRUE(
        QRegularExpression("^Total saved: [1-9]\\d*%$").match(app.text("totalLine")).hasMatch())
        << qPrintable(app.text("totalLine"));
    EXPECT_EQ(app.text("showInFolderButton"), "Show in folder");
    app.saveScreenshot("en-light-phone-photos");
}

TEST(HomeScreen, DroppedFolderConvertsThroughTheRealWorker) {
    QTemporaryDir photos;
    ASSERT_TRUE(photos.isValid());
    const QStringList names{"beach.heic", "IMG_0001.HEIC", "portrait.heif"};
    for (const QString& name : names) ASSERT_TRUE(views_testing::writeHeic(photos.filePath(name)));
    // A text file in the same folder must be skipped, which is why three files are expected and
    // not four.
    QFile notes(photos.filePath("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a photo");
    notes.close();

    AppUnderTest app;
    ASSERT_TRUE(views_testing::dropUrls(app.view(), {QUrl::fromLocalFile(photos.path())}));
    QObject* tulvio = app.singleton("Tulvio", "Tulvio");
    ASSERT_TRUE(QTest::qWaitFor([&] { return tulvio->property("fileCount").toInt() == 3; }));
    EXPECT_EQ(app.text("convertButton"), "Convert 3 files");
    EXPECT_TRUE(isEnabled(app, "convertButton"));
    EXPECT_TRUE(isEnabled(app, "clearListButton"));
    EXPECT_EQ(app.findItem("emptyFilesHint", nullptr, true), nullptr);
    EXPECT_EQ(app.findItem("totalLine", nullptr, true), nullptr);

    QQuickItem* results = app.item("resultList");
    ASSERT_NE(results, nullptr);
    // Waits until all three rows show a status icon, since the rows are built after the file count
    // changes.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return views_testing::visibleItems(results, "statusIcon").size() == 3; }));
    for (QQuickItem* row : views_testing::visibleItems(results, "resultTitle")) {
        EXPECT_TRUE(names.contains(row->property("text").toString()));
    }
    // Before converting, every row is pending and has no size subtitle.
    for (int i = 0; i < 3; ++i) {
        QQuickItem* row = app.item(QString("resultRow_%1").arg(i));
        EXPECT_EQ(row->property("status").toString(), "pending");
        EXPECT_EQ(app.findItem("resultSubtitle", row, true), nullptr);
    }

    app.click(app.item("convertButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.findItem("totalLine", nullptr, true) != nullptr; },
                                60000));
    // This pattern also accepts zero and negative totals.
    EXPECT_TRUE(
        QRegularExpression("^Total saved: -?\\d+%$").match(app.text("totalLine")).hasMatch())
        << qPrintable(app.text("totalLine"));
    // Sizes have at most one decimal and an optional K or M before B; for example "1.2 MB → 640 KB
    // · saved 47%" matches.
    const QRegularExpression subtitle(
        "^\\d+(\\.\\d)? [KM]?B → \\d+(\\.\\d)? [KM]?B · saved -?\\d+%$");
    for (int i = 0; i < 3; ++i) {
        QQuickItem* row = app.item(QString("resultRow_%1").arg(i));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->property("status").toString(), "converted");
        EXPECT_TRUE(subtitle.match(app.text("resultSubtitle", row)).hasMatch())
            << qPrintable(app.text("resultSubtitle", row));
    }
    EXPECT_EQ(app.findItem("noCodecCard", nullptr, true), nullptr);
    for (const QString& name : names) {
        // completeBaseName drops only the last suffix, so beach.heic must have produced beach.jpg
        // in the same folder, the default output place.
        EXPECT_TRUE(QFileInfo::exists(photos.filePath(QFileInfo(name).completeBaseName() + ".jpg")))
            << qPrintable(name);
    }
    app.saveScreenshot("en-light-results");
    // From the system mode, two clicks go to light and then to dark, so the next screenshot is the
    // dark one.
    app.click(app.item("schemeButton"));
    app.click(app.item("schemeButton"));
    app.saveScreenshot("en-dark-results");

    // Removing a row takes its result away; clearing brings back the empty screen.
    app.click(app.item("removeButton", app.item("sourceRow_0")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return tulvio->property("fileCount").toInt() == 2; }));
    app.click(app.item("clearListButton"));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return app.findItem("emptyState", nullptr, true) != nullptr; }));
    EXPECT_EQ(app.findItem("totalLine", nullptr, true), nullptr);
    EXPECT_EQ(app.text("convertButton"), "Convert 0 files");
}

// An empty PNG must not be added; the 50 ms wait lets any queued addition run before the checks.
TEST(HomeScreen, DropOfOtherFilesAddsNothing) {
    QTemporaryDir folder;
    QFile other(folder.filePath("holiday.png"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    AppUnderTest app;
    views_testing::dropUrls(app.view(), {QUrl::fromLocalFile(other.fileName())});
    QTest::qWait(50);
    EXPECT_TRUE(app.findItem("emptyState", nullptr, true) != nullptr);
    EXPECT_EQ(app.text("convertButton"), "Convert 0 files");
}

TEST(HomeScreen, OutputFolderLineShowsTheChoiceAndResets) {
    AppUnderTest app;
    QObject* tulvio = app.singleton("Tulvio", "Tulvio");
    QTemporaryDir target;
    // Sets the folder by calling setOutDir directly, without the folder dialog.
    QMetaObject::invokeMethod(tulvio, "setOutDir", Q_ARG(QVariant, QVariant(target.path())));
    // The chosen path is both the line's text and its tooltip.
    EXPECT_EQ(app.text("outDirLine"), target.path());
    EXPECT_EQ(app.item("outDirLine")->property("toolTipText").toString(), target.path());
    ASSERT_NE(app.findItem("resetFolderButton", nullptr, true), nullptr);
    EXPECT_EQ(app.text("resetFolderButton"), "Default");
    // Reset brings back the default: the next-to-original text, an empty tooltip and no reset
    // button.
    app.click(app.item("resetFolderButton"));
    EXPECT_EQ(app.text("outDirLine"), "Next to the original");
    EXPECT_EQ(app.item("outDirLine")->property("toolTipText").toString(), "");
    EXPECT_EQ(app.findItem("resetFolderButton", nullptr, true), nullptr);
}

TEST(HomeScreen, AboutBoxShowsTheLegalLineLinkAndLicences) {
    AppUnderTest app;
    QObject* menu = app.object("moreMenu");
    ASSERT_NE(menu, nullptr);
    app.click(app.item("moreButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu->property("opened").toBool(); }));
    EXPECT_EQ(app.text("aboutItem"), "About");
    app.click(app.item("aboutItem"));
    QObject* about = app.object("aboutDialog");
    ASSERT_NE(about, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return about->property("opened").toBool(); }));
    EXPECT_EQ(about->property("title").toString(), "Tulvio");
    expectTexts(
        app, {
                 {"aboutLegal",
                  QString("©%1 Olvane — utilities for your PC").arg(QDate::currentDate().year())},
                 {"aboutText", "This utility is free to use and share."},
                 {"viewLicencesButton", "View licences"},
                 {"aboutCloseButton", "Close"},
             });
    QQuickItem* linkText = app.item("aboutLinkText");
    ASSERT_NE(linkText, nullptr);
    EXPECT_EQ(linkText->property("text").toString(), "https://www.olvane.example/");
    EXPECT_TRUE(linkText->property("font").value<QFont>().underline());
    // The link is drawn in the palette's primary colour.
    EXPECT_EQ(linkText->property("color").value<QColor>(), app.singleton("Olvane", "Frame")
                                                               ->property("palette")
                                                               .toMap()
                                                               .value("primary")
                                                               .value<QColor>());
    app.saveScreenshot("en-light-about");

    // Created while the about dialog is open, so only the link's URL reaches the log.
    UrlRecorder opened;
    app.click(app.item("aboutLink"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened.urls().size() == 1; }));
    // The page address is followed by a query carrying the about tracking parameter.
    EXPECT_TRUE(opened.urls().value(0).startsWith("https://www.olvane.example/?"));
    EXPECT_TRUE(opened.urls().value(0).contains("utm_medium=about"));

    app.click(app.item("viewLicencesButton"));
    QObject* licences = app.object("licencesDialog");
    ASSERT_NE(licences, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return licences->property("opened").toBool(); }));
    EXPECT_EQ(licences->property("title").toString(), "Licences");
    QStringList listed;
    QQuickItem* list = app.item("licenceList");
    for (QQuickItem* entry : views_testing::visibleItems(list, "licenceComponent")) {
        listed << entry->property("text").toString();
    }
    // Each of these components must have its own visible entry in the licence list.
    for (const QString& component :
         {"libheif", "libde265", "libjpeg-turbo", "Material Icons font"}) {
        EXPECT_TRUE(listed.contains(component)) << qPrintable(component);
    }
    app.saveScreenshot("en-light-licences");
    app.click(app.item("licencesCloseButton"));
    // Closing the licences dialog leaves the about dialog open until its own button closes it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !licences->property("visible").toBool(); }));
    app.click(app.item("aboutCloseButton"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !about->property("visible").toBool(); }));
}

TEST(HomeScreen, FileDialogAddsTheChosenPhoto) {
    QTemporaryDir photos;
    ASSERT_TRUE(views_testing::writeHeic(photos.filePath("harbour.heic")));
    // A PNG with the same base name lies beside the photo; the dialog's filter must hide it.
    QFile other(photos.filePath("harbour.png"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();

    AppUnderTest app;
    QObject* dialog = app.object("addFilesDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->property("nameFilters").toStringList(),
              QStringList{"HEIC (*.heic *.heif *.HEIC *.HEIF)"});
    // Where the dialog opens is the dialog's business; the test points it at its own folder.
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(photos.path()));
    app.click(app.item("addFilesButton"));

    QQuickItem* photo = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // Delegate names carry their row index, and four rows are more than this two-file folder
        // can fill.
        for (int i = 0; i < 4 && !photo; ++i) {
            QQuickItem* entry = app.findItem(QString("fileDialogDelegate%1").arg(i), nullptr, true);
            if (entry && entry->property("fileName").toString() == "harbour.heic") photo = entry;
        }
        return photo != nullptr;
    }));
    // The type group shows HEIC photos only.
    QStringList shown;
    // Polls for up to three seconds until the listing is exactly the one photo.
    const bool onlyPhotos = QTest::qWaitFor(
        [&] {
            shown.clear();
            for (int i = 0; i < 4; ++i) {
                QQuickItem* entry =
                    app.findItem(QString("fileDialogDelegate%1").arg(i), nullptr, true);
                if (entry) shown << entry->property("fileName").toString();
            }
            return shown == QStringList{"harbour.heic"};
        },
        3000);
    EXPECT_TRUE(onlyPhotos) << shown.join(", ").toStdString();
    // The folder's own button in the path bar shows its name as written, not in capitals.
    const QString folderName = QDir(photos.path()).dirName();
    QQuickItem* folderButton = nullptr;
    // Searches every visible item for a button with the folder's name; if there are several, the
    // last one found is kept.
    for (QQuickItem* candidate : views_testing::visibleItems(app.view().contentItem(), QString())) {
        if (candidate->inherits("QQuickAbstractButton") &&
            candidate->property("text").toString() == folderName) {
            folderButton = candidate;
        }
    }
    ASSERT_NE(folderButton, nullptr) << qPrintable(folderName);
    EXPECT_EQ(folderButton->property("font").value<QFont>().capitalization(), QFont::MixedCase);
    // Looked up again at row 0, because once the list is filtered the only photo sits there.
    photo = app.findItem("fileDialogDelegate0", nullptr, true);
    app.saveScreenshot("en-light-file-dialog");
    app.click(photo);

    QQuickItem* open = nullptr;
    // The Open button is found by its text, in the same way as the folder button.
    for (QQuickItem* candidate : views_testing::visibleItems(app.view().contentItem(), QString())) {
        if (candidate->inherits("QQuickAbstractButton") &&
            candidate->property("text").toString() == "Open") {
            open = candidate;
        }
    }
    ASSERT_NE(open, nullptr);
    app.click(open);

    QObject* tulvio = app.singleton("Tulvio", "Tulvio");
    ASSERT_TRUE(QTest::qWaitFor([&] { return tulvio->property("fileCount").toInt() == 1; }));
    // The list makes its row when it next lays itself out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.findItem("sourceRow_0", nullptr, true); }));
    // The row keeps the full path of the chosen file.
    EXPECT_EQ(app.item("sourceRow_0")->property("path"), photos.filePath("harbour.heic"));
    EXPECT_EQ(app.text("sourceName", app.item("sourceRow_0")), "harbour.heic");
    // One file gives the singular wording.
    EXPECT_EQ(app.text("convertButton"), "Convert 1 file");
}

TEST(HomeScreen, EveryControlIsReachedWithTabAndNamedByItsTooltip) {
    QTemporaryDir photos;
    QFile photo(photos.filePath("lake.heic"));
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    photo.close();
    AppUnderTest app;
    // An empty file with a HEIC suffix is enough to make a row, so the row's remove button exists
    // and converting is enabled for Tab to reach.
    QMetaObject::invokeMethod(app.singleton("Tulvio", "Tulvio"), "addFiles",
                              Q_ARG(QVariantList, QVariantList{photo.fileName()}));

    QMap<QString, QString> reached;
    // Focus starts on the header name, so the Tab presses walk forward from the top of the window.
    app.item("headerName")->forceActiveFocus();
    // 30 presses are more than the controls to be reached; the map keeps each name once, with the
    // accessible name from the last time it was focused.
    for (int step = 0; step < 30; ++step) {
        QTest::keyClick(&app.view(), Qt::Key_Tab);
        QQuickItem* focused = app.view().activeFocusItem();
        // Items without an objectName, such as inner parts of controls, are skipped.
        if (!focused || focused->objectName().isEmpty()) continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(focused);
        reached.insert(focused->objectName(),
                       accessible ? accessible->text(QAccessible::Name) : QString());
    }
    // The footer's accessible name is the feedback URL it opens.
    const QMap<QString, QString> expected{
        {"schemeButton", "Switch to light"},
        {"languageButton", "Interface language"},
        {"moreButton", "More options"},
        {"qualitySlider", "JPEG quality"},
        {"chooseFolderButton", "Choose…"},
        {"addFilesButton", "Add HEIC files…"},
        {"clearListButton", "Clear list"},
        {"removeButton", "Remove"},
        {"convertButton", "Convert 1 file"},
        {"footerBar", app.singleton("Olvane", "Frame")->property("feedbackUrl").toString()},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        EXPECT_TRUE(reached.contains(it.key())) << qPrintable(it.key());
        EXPECT_EQ(reached.value(it.key()), it.value()) << qPrintable(it.key());
    }

    // And they work from the keyboard: Space switches the scheme, Return opens the menu.
    app.item("schemeButton")->forceActiveFocus();
    QTest::keyClick(&app.view(), Qt::Key_Space);
    // From the system start, the first switch saves light.
    EXPECT_TRUE(QTest::qWaitFor([&] { return app.savedSettings().value("themeMode") == "light"; }));
    app.item("languageButton")->forceActiveFocus();
    QTest::keyClick(&app.view(), Qt::Key_Return);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return app.object("languageMenu")->property("opened").toBool(); }));
}

TEST(HomeScreen, DraggingTheSliderSavesEachValueAndShowsItInTheBubble) {
    AppUnderTest app;
    QQuickItem* slider = app.item("qualitySlider");
    ASSERT_NE(slider, nullptr);
    // The slider exposes its handle item as a property; dragging starts at the handle's centre.
    QQuickItem* handle = slider->property("handle").value<QQuickItem*>();
    ASSERT_NE(handle, nullptr);
    const QPoint start = handle->mapToScene({handle->width() / 2, handle->height() / 2}).toPoint();
    QTest::mousePress(&app.view(), Qt::LeftButton, Qt::NoModifier, start);
    QQuickItem* bubble = app.findItem("qualityIndicator", slider, true);
    ASSERT_NE(bubble, nullptr);
    // Moves left of the handle, which starts at 90, and checks each position while the button is
    // still held.
    for (int dx : {-40, -80, -120}) {
        QTest::mouseMove(&app.view(), start + QPoint(dx, 0));
        // Reads the value the singleton holds, since how far 40 pixels moves it depends on the
        // track's width.
        const int shown = app.singleton("Tulvio", "Tulvio")->property("quality").toInt();
        EXPECT_LT(shown, 90);
        EXPECT_EQ(app.text("qualityLine"), QString("JPEG quality: %1").arg(shown));
        // The bubble's first child carries the number it shows.
        EXPECT_EQ(bubble->childItems().value(0)->property("text").toString(),
                  QString::number(shown));
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return app.savedSettings().value("tulvio.quality") == shown; }));
    }
    QTest::mouseRelease(&app.view(), Qt::LeftButton, Qt::NoModifier, start + QPoint(-120, 0));
    // The bubble hides once the button is released.
    EXPECT_FALSE(bubble->isVisible());
}

TEST(HomeScreen, LongListScrollsInItsHalfAndTheConvertButtonStaysInView) {
    AppUnderTest app;
    // Shrinks the window to the minimum size found in the first-start test.
    app.view().resize(680, 480);
    QVariantList paths;
    // Forty paths that do not exist on disk, which are still added as rows.
    for (int i = 0; i < 40; ++i) paths << QString("/photos/IMG_%1.HEIC").arg(1000 + i);
    QMetaObject::invokeMethod(app.singleton("Tulvio", "Tulvio"), "addFiles",
                              Q_ARG(QVariantList, paths));
    // Waits for the new size to reach the window, then 50 ms more for the layout to settle.
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.view().height() == 480; }));
    QTest::qWait(50);

    QQuickItem* list = app.item("fileList");
    QQuickItem* foot = app.item("foot");
    QQuickItem* convert = app.item("convertButton");
    ASSERT_TRUE(list && foot && convert);
    EXPECT_EQ(app.text("convertButton"), "Convert 40 files");
    // The list content is taller than the list, so it has to scroll.
    EXPECT_GT(list->property("contentHeight").toDouble(), list->height());
    // The foot never gets more than the list's half, and shows the button whole.
    EXPECT_LE(foot->height(), list->height() + 0.5);
    const QRectF footArea = foot->mapRectToScene(QRectF(0, 0, foot->width(), foot->height()));
    const QRectF button =
        convert->mapRectToScene(QRectF(0, 0, convert->width(), convert->height()));
    EXPECT_TRUE(footArea.adjusted(-0.5, -0.5, 0.5, 0.5).contains(button))
        << button.y() << " " << button.bottom() << " in " << footArea.y() << " "
        << footArea.bottom();
    app.saveScreenshot("en-light-small-window");
    // The button takes the click where it is shown: these paths do not exist, so the job ends
    // with every row failed.
    app.click(convert);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // A result block exists and its first row failed.
            return app.findItem("resultsBlock", nullptr, true) &&
                   app.item("resultRow_0")->property("status") == "failed";
        },
        30000));
}

TEST(HomeScreen, SectionTitlesUseLanguageIndependentCapitals) {
    AppUnderTest app(QStringLiteral("tr"));
    EXPECT_EQ(sectionTitles(app), (QStringList{"ÇIKIŞ KLASÖRÜ", "HEIC DOSYALARI"}));
    // Turkish rules would give a dotted capital İ; the headings keep the plain I everywhere.
    QString upper;
    // Calls upperCase directly and gets its result through Q_RETURN_ARG; the phrase holds the
    // dotted small i in both of its words.
    QMetaObject::invokeMethod(app.singleton("Olvane", "Frame"), "upperCase",
                              Q_RETURN_ARG(QString, upper),
                              Q_ARG(QString, QStringLiteral("dosya işlemleri")));
    EXPECT_EQ(upper, "DOSYA IŞLEMLERI");
}
