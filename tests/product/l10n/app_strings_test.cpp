/*
 * Checks the per-language text tables. appStringsFor hands out one AppStrings object per
 * OlvaneLocale, each with its own wording, plural rules and number formatting. Most tests compare
 * whole strings for every language, so a wording change must be mirrored here. Platform-dependent
 * texts are checked for both TextPlatform values. The last test drives a real Scope with in-memory
 * settings, to see the app and shell tables switch together and the choice be stored.
 */
#include "l10n/app_strings.h"
#include "app/app_providers.h"
#include "app/locale/olvane_locale_controller.h"
#include "app/shell_strings/olvane_shell_strings_provider.h"
#include "state/scope.h"
#include "tulvio_app_spec.h"

#include "memory_settings.h"

#include <gtest/gtest.h>
#include <QLocale>

#include <climits>
#include <memory>
#include <ostream>
#include <set>
#include <typeindex>
#include <vector>

// Readable failure messages for texts.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

using olvane::OlvaneLocale;
using tulvio::AppStrings;
using tulvio::appStringsFor;
using tulvio::TextPlatform;

using testing_support::MemorySettings;

namespace {

// Returns the table by reference, so the tests can compare addresses across calls.
const AppStrings& in(OlvaneLocale locale) { return appStringsFor(locale); }

// Gives the locale code as a std::string for SCOPED_TRACE labels.
std::string codeOf(OlvaneLocale locale) { return olvane::localeCode(locale).toStdString(); }

// Collects the twenty texts that take no number. infoText, noCodecHint and openStore are called in
// their no-argument form here.
std::vector<QString> plainTextsOf(const AppStrings& s) {
    return {s.qualityLabel(), s.outDirHeader(), s.outDirDefault(), s.chooseFolder(),
            s.resetFolder(),  s.filesHeader(),  s.addFiles(),      s.clearList(),
            s.emptyFiles(),   s.remove(),       s.infoText(),      s.idleTitle(),
            s.idleSubtitle(), s.converting(),   s.statusNoCodec(), s.noCodecHint(),
            s.openStore(),    s.statusFailed(),  s.stop(),          s.showInFolder()};
}

const QChar ellipsis(0x2026);
// A plain space must sit on each side of the arrow, and every idleTitle must contain it.
const QString arrow = QStringLiteral(" → ");

}  // namespace

// Distinct addresses show that no two locales share an object. Distinct typeid results show that
// each has its own dynamic type, which typeid can only report through a reference when AppStrings
// is polymorphic.
TEST(AppStrings, EveryLanguageHasItsOwnInstance) {
    std::set<const AppStrings*> instances;
    std::set<std::type_index> types;
    for (OlvaneLocale locale : olvane::allOlvaneLocales) {
        instances.insert(&in(locale));
        types.insert(typeid(in(locale)));
    }
    EXPECT_EQ(instances.size(), olvane::allOlvaneLocales.size());
    EXPECT_EQ(types.size(), olvane::allOlvaneLocales.size());
}

TEST(AppStrings, AValueOutsideTheMapGivesEnglish) {
    // Casts the count of locales to OlvaneLocale and expects the English instance back for that
    // value, compared by address.
    const auto unknown = static_cast<OlvaneLocale>(olvane::allOlvaneLocales.size());
    EXPECT_EQ(&appStringsFor(unknown), &in(OlvaneLocale::en));
}

TEST(AppStrings, EveryLanguageHasEveryText) {
    // The English texts are kept so the loop can check that every other language changed at least
    // one of them.
    const std::vector<QString> english = plainTextsOf(in(OlvaneLocale::en));
    for (OlvaneLocale locale : olvane::allOlvaneLocales) {
        SCOPED_TRACE(codeOf(locale));
        const AppStrings& s = in(locale);
        const std::vector<QString> texts = plainTextsOf(s);
        for (const QString& text : texts) {
            // Each text must be non-empty, carry no leading or trailing whitespace, and avoid the
            // three-dot form.
            EXPECT_FALSE(text.isEmpty());
            EXPECT_EQ(text, text.trimmed());
            EXPECT_FALSE(text.contains(QStringLiteral("...")));
        }
        // The whole list is compared, so one translated text is enough; single texts may still
        // equal the English ones.
        if (locale != OlvaneLocale::en) EXPECT_NE(texts, english);
        // Actions that open a dialog and the busy title end in the one-character ellipsis.
        EXPECT_TRUE(s.chooseFolder().endsWith(ellipsis));
        EXPECT_TRUE(s.addFiles().endsWith(ellipsis));
        EXPECT_TRUE(s.converting().endsWith(ellipsis));
        EXPECT_TRUE(s.idleTitle().contains(arrow));
        // Every number function shows its numbers.
        EXPECT_TRUE(s.convertButton(37).contains(QStringLiteral("37")));
        EXPECT_TRUE(s.progressLine(37, 41).contains(QStringLiteral("37")));
        EXPECT_TRUE(s.progressLine(37, 41).contains(QStringLiteral("41")));
        EXPECT_TRUE(s.savedLine(37).contains(QStringLiteral("37")));
        EXPECT_TRUE(s.headerSaved(37).contains(QStringLiteral("37")));
    }
}

TEST(AppStrings, ConvertButton) {
    struct Case {
        OlvaneLocale locale;
        int n;
        QString text;
    };
    using L = OlvaneLocale;
    // In Czech and Polish, a count ending in 1 takes the first form (1, 21, 101), but 11 and 111
    // do not. A count ending in 2 to 4 takes the second form (2, 3, 22, 1002), but 12 and 112 do
    // not. Everything else takes the third form (0, 5, 11, 12, 111, 112).
    const std::vector<Case> cases{
        // Every language at one and two files.
        {L::en, 1, QStringLiteral("Convert 1 file")},
        {L::en, 2, QStringLiteral("Convert 2 files")},
        {L::ru, 1, QStringLiteral("Конвертировать (1)")},
        {L::ru, 2, QStringLiteral("Конвертировать (2)")},
        {L::id, 1, QStringLiteral("Konversi 1 file")},
        {L::id, 2, QStringLiteral("Konversi 2 file")},
        {L::cs, 1, QStringLiteral("Konvertovat (soubor: 1)")},
        {L::cs, 2, QStringLiteral("Konvertovat (soubory: 2)")},
        {L::de, 1, QStringLiteral("1 Datei konvertieren")},
        {L::de, 2, QStringLiteral("2 Dateien konvertieren")},
        {L::es, 1, QStringLiteral("Convertir 1 archivo")},
        {L::es, 2, QStringLiteral("Convertir 2 archivos")},
        {L::fr, 1, QStringLiteral("Convertir 1 fichier")},
        {L::fr, 2, QStringLiteral("Convertir 2 fichiers")},
        {L::it, 1, QStringLiteral("Converti 1 file")},
        {L::it, 2, QStringLiteral("Converti 2 file")},
        {L::nl, 1, QStringLiteral("1 bestand converteren")},
        {L::nl, 2, QStringLiteral("2 bestanden converteren")},
        {L::pl, 1, QStringLiteral("Konwertuj (plik: 1)")},
        {L::pl, 2, QStringLiteral("Konwertuj (pliki: 2)")},
        {L::pt, 1, QStringLiteral("Converter 1 arquivo")},
        {L::pt, 2, QStringLiteral("Converter 2 arquivos")},
        {L::sv, 1, QStringLiteral("Konvertera 1 fil")},
        {L::sv, 2, QStringLiteral("Konvertera 2 filer")},
        {L::tr, 1, QStringLiteral("1 dosyayı dönüştür")},
        {L::tr, 2, QStringLiteral("2 dosyayı dönüştür")},
        {L::zh, 1, QStringLiteral("转换 1 个文件")},
        {L::zh, 2, QStringLiteral("转换 2 个文件")},
        {L::ja, 1, QStringLiteral("1 枚を変換")},
        {L::ja, 2, QStringLiteral("2 枚を変換")},
        {L::ko, 1, QStringLiteral("1장 변환")},
        {L::ko, 2, QStringLiteral("2장 변환")},
        // Zero: plural in English, singular in French, the invariant form in Russian.
        {L::en, 0, QStringLiteral("Convert 0 files")},
        {L::fr, 0, QStringLiteral("Convertir 0 fichier")},
        {L::ru, 0, QStringLiteral("Конвертировать (0)")},
        // Czech and Polish share one three-form rule, decided by the last one and two digits.
        {L::cs, 0, QStringLiteral("Konvertovat (souborů: 0)")},
        {L::cs, 3, QStringLiteral("Konvertovat (soubory: 3)")},
        {L::cs, 4, QStringLiteral("Konvertovat (soubory: 4)")},
        {L::cs, 5, QStringLiteral("Konvertovat (souborů: 5)")},
        {L::cs, 11, QStringLiteral("Konvertovat (souborů: 11)")},
        {L::cs, 12, QStringLiteral("Konvertovat (souborů: 12)")},
        {L::cs, 21, QStringLiteral("Konvertovat (soubor: 21)")},
        {L::cs, 22, QStringLiteral("Konvertovat (soubory: 22)")},
        {L::cs, 111, QStringLiteral("Konvertovat (souborů: 111)")},
        {L::cs, 112, QStringLiteral("Konvertovat (souborů: 112)")},
        {L::pl, 0, QStringLiteral("Konwertuj (plików: 0)")},
        {L::pl, 3, QStringLiteral("Konwertuj (pliki: 3)")},
        {L::pl, 4, QStringLiteral("Konwertuj (pliki: 4)")},
        {L::pl, 5, QStringLiteral("Konwertuj (plików: 5)")},
        {L::pl, 11, QStringLiteral("Konwertuj (plików: 11)")},
        {L::pl, 12, QStringLiteral("Konwertuj (plików: 12)")},
        {L::pl, 21, QStringLiteral("Konwertuj (plik: 21)")},
        {L::pl, 22, QStringLiteral("Konwertuj (pliki: 22)")},
        {L::pl, 101, QStringLiteral("Konwertuj (plik: 101)")},
        {L::pl, 111, QStringLiteral("Konwertuj (plików: 111)")},
        {L::pl, 112, QStringLiteral("Konwertuj (plików: 112)")},
        {L::pl, 1002, QStringLiteral("Konwertuj (pliki: 1002)")},
        // Negative counts use non-negative remainders (-1 leaves 9 and 99) and keep the
        // hyphen-minus; the extremes of int stay in range.
        {L::cs, -1, QStringLiteral("Konvertovat (souborů: -1)")},
        {L::cs, -9, QStringLiteral("Konvertovat (soubor: -9)")},
        {L::pl, -8, QStringLiteral("Konwertuj (pliki: -8)")},
        {L::pl, INT_MIN, QStringLiteral("Konwertuj (pliki: -2147483648)")},
        {L::en, -1, QStringLiteral("Convert -1 files")},
        {L::fr, -5, QStringLiteral("Convertir -5 fichier")},
        // No digit grouping.
        {L::de, 12345, QStringLiteral("12345 Dateien konvertieren")},
        {L::pl, INT_MAX, QStringLiteral("Konwertuj (plików: 2147483647)")},
    };
    // Negative rows: -1 leaves 9 and 99 (third form), -9 leaves 1 and 91 (first), and -8 leaves 2
    // and 92 (second). INT_MIN leaves 2 and 52 (second), and INT_MAX ends in 7 and 47 (third).
    // English is singular only for 1, so -1 is plural; French keeps the singular for -5 as for 0.
    for (const Case& c : cases) {
        // Labels each failure with the locale code and the count.
        SCOPED_TRACE(codeOf(c.locale) + " n=" + std::to_string(c.n));
        EXPECT_EQ(in(c.locale).convertButton(c.n), c.text);
    }
}

TEST(AppStrings, ProgressLine) {
    struct Case {
        OlvaneLocale locale;
        int done;
        int total;
        QString text;
    };
    using L = OlvaneLocale;
    // Every language is checked at zero. The later rows check that done always comes before total,
    // whether the words lead (en, zh) or follow (tr). Large and negative counts must be printed as
    // they are, with no grouping.
    const std::vector<Case> cases{
        {L::en, 0, 0, QStringLiteral("done 0 of 0")},
        {L::ru, 0, 0, QStringLiteral("готово 0 из 0")},
        {L::id, 0, 0, QStringLiteral("selesai 0 dari 0")},
        {L::cs, 0, 0, QStringLiteral("hotovo 0 z 0")},
        {L::de, 0, 0, QStringLiteral("fertig: 0 von 0")},
        {L::es, 0, 0, QStringLiteral("hecho 0 de 0")},
        {L::fr, 0, 0, QStringLiteral("terminé 0 sur 0")},
        {L::it, 0, 0, QStringLiteral("completati 0 di 0")},
        {L::nl, 0, 0, QStringLiteral("klaar 0 van 0")},
        {L::pl, 0, 0, QStringLiteral("gotowe 0 z 0")},
        {L::pt, 0, 0, QStringLiteral("concluídos 0 de 0")},
        {L::sv, 0, 0, QStringLiteral("klart 0 av 0")},
        {L::tr, 0, 0, QStringLiteral("0 / 0 tamamlandı")},
        {L::zh, 0, 0, QStringLiteral("已完成 0 / 0")},
        {L::ja, 0, 0, QStringLiteral("0 / 0 完了")},
        {L::ko, 0, 0, QStringLiteral("0 / 0 완료")},
        // The counts keep their order in languages that put them first.
        {L::en, 3, 12, QStringLiteral("done 3 of 12")},
        {L::tr, 3, 12, QStringLiteral("3 / 12 tamamlandı")},
        {L::zh, 3, 12, QStringLiteral("已完成 3 / 12")},
        {L::sv, 12000, 123456, QStringLiteral("klart 12000 av 123456")},
        {L::de, -1, -2, QStringLiteral("fertig: -1 von -2")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(codeOf(c.locale));
        EXPECT_EQ(in(c.locale).progressLine(c.done, c.total), c.text);
    }
}

// Each row checks savedLine and headerSaved with the same percent. Czech, German, French and
// Swedish put a space before the percent sign. Turkish puts the sign before the number. INT_MIN is
// printed in full.
TEST(AppStrings, SavedPercentages) {
    struct Case {
        OlvaneLocale locale;
        int percent;
        QString line;
        QString header;
    };
    using L = OlvaneLocale;
    // Negative (a file that grew) in every language: the hyphen-minus always stays.
    const std::vector<Case> cases{
        {L::en, -35, QStringLiteral("saved -35%"), QStringLiteral("Total saved: -35%")},
        {L::ru, -35, QStringLiteral("легче на -35%"), QStringLiteral("Итого легче на -35%")},
        {L::id, -35, QStringLiteral("hemat -35%"), QStringLiteral("Total hemat: -35%")},
        {L::cs, -35, QStringLiteral("ušetřeno -35 %"), QStringLiteral("Celkem ušetřeno: -35 %")},
        {L::de, -35, QStringLiteral("gespart: -35 %"), QStringLiteral("Insgesamt gespart: -35 %")},
        {L::es, -35, QStringLiteral("ahorrado -35%"), QStringLiteral("Total ahorrado: -35%")},
        {L::fr, -35, QStringLiteral("économisé -35 %"), QStringLiteral("Total économisé : -35 %")},
        {L::it, -35, QStringLiteral("risparmiato -35%"),
         QStringLiteral("Totale risparmiato: -35%")},
        {L::nl, -35, QStringLiteral("bespaard -35%"), QStringLiteral("Totaal bespaard: -35%")},
        {L::pl, -35, QStringLiteral("zaoszczędzono -35%"),
         QStringLiteral("Łącznie zaoszczędzono: -35%")},
        {L::pt, -35, QStringLiteral("economizado -35%"), QStringLiteral("Total economizado: -35%")},
        {L::sv, -35, QStringLiteral("sparat -35 %"), QStringLiteral("Totalt sparat: -35 %")},
        {L::tr, -35, QStringLiteral("%-35 tasarruf"), QStringLiteral("Toplam tasarruf: %-35")},
        {L::zh, -35, QStringLiteral("节省 -35%"), QStringLiteral("共节省 -35%")},
        {L::ja, -35, QStringLiteral("削減 -35%"), QStringLiteral("合計削減：-35%")},
        {L::ko, -35, QStringLiteral("-35% 절감"), QStringLiteral("총 -35% 절감")},
        {L::en, 0, QStringLiteral("saved 0%"), QStringLiteral("Total saved: 0%")},
        {L::tr, 100, QStringLiteral("%100 tasarruf"), QStringLiteral("Toplam tasarruf: %100")},
        {L::ko, -999, QStringLiteral("-999% 절감"), QStringLiteral("총 -999% 절감")},
        {L::en, INT_MIN, QStringLiteral("saved -2147483648%"),
         QStringLiteral("Total saved: -2147483648%")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(codeOf(c.locale) + " p=" + std::to_string(c.percent));
        EXPECT_EQ(in(c.locale).savedLine(c.percent), c.line);
        EXPECT_EQ(in(c.locale).headerSaved(c.percent), c.header);
    }
}

TEST(AppStrings, NumbersStayAsciiWhateverTheProcessLocale) {
    // Captures the current default so it can be put back.
    const QLocale before;
    // Arabic (Egypt) formats numbers with its own digits, so any text built through the default
    // QLocale would no longer match the ASCII expectations.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const QString button = in(OlvaneLocale::de).convertButton(12345);
    const QString header = in(OlvaneLocale::ja).headerSaved(-1234);
    // The default is restored before the checks, so a failing expectation cannot leave the process
    // locale changed for later tests.
    QLocale::setDefault(before);
    EXPECT_EQ(button, QStringLiteral("12345 Dateien konvertieren"));
    EXPECT_EQ(header, QStringLiteral("合計削減：-1234%"));
}

TEST(AppStrings, TextsWhereAWrongCharacterIsEasyToMiss) {
    struct Case {
        QString actual;
        QString expected;
    };
    // The Swedish hint is cut to its first 29 characters: 11 for "Installera " with its space, 1
    // for each quote and 16 for the name between them.
    const std::vector<Case> cases{
        // Full-width colon, no space.
        {in(OlvaneLocale::ja).headerSaved(12), QStringLiteral("合計削減") + QChar(0xFF1A) + "12%"},
        // Typographic apostrophe, not the ASCII one.
        {in(OlvaneLocale::fr).outDirDefault(),
         QStringLiteral("À côté de l") + QChar(0x2019) + QStringLiteral("original")},
        {in(OlvaneLocale::tr).openStore(TextPlatform::windows),
         QStringLiteral("Microsoft Store") + QChar(0x2019) + QStringLiteral("u aç")},
        // Swedish quotes with the closing mark on both sides.
        {in(OlvaneLocale::sv).noCodecHint(TextPlatform::windows).left(29),
         QStringLiteral("Installera ") + QChar(0x201D) + QStringLiteral("HEIF-bildtillägg") +
             QChar(0x201D)},
        // Plain spaces around the French colon and before the percent sign.
        {in(OlvaneLocale::fr).headerSaved(7), QStringLiteral("Total économisé : 7 %")},
        {in(OlvaneLocale::en).chooseFolder(), QStringLiteral("Choose") + ellipsis},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
    // Same wording, still each language's own table.
    EXPECT_EQ(in(OlvaneLocale::id).filesHeader(), in(OlvaneLocale::it).filesHeader());
    EXPECT_EQ(in(OlvaneLocale::de).resetFolder(), in(OlvaneLocale::sv).resetFolder());
}

TEST(AppStrings, WindowsDecoderTextsAreKeptWordForWord) {
    // Pins the exact English texts and two translated ones. The loop then requires the Latin store
    // name on the store button in every language.
    const AppStrings& en = in(OlvaneLocale::en);
    EXPECT_EQ(en.infoText(TextPlatform::windows),
              QStringLiteral("Conversion uses the very same HEIF codec Windows uses for Explorer "
                             "thumbnails — no third-party DLLs are bundled. If the codec is "
                             "missing, the app offers a one-click link to the free Microsoft "
                             "extension."));
    EXPECT_EQ(en.noCodecHint(TextPlatform::windows),
              QStringLiteral("Install “HEIF Image Extensions” from the Microsoft Store — free, "
                             "one click, and Explorer gets HEIC thumbnails too."));
    EXPECT_EQ(en.openStore(TextPlatform::windows), QStringLiteral("Open Microsoft Store"));
    EXPECT_EQ(in(OlvaneLocale::ja).openStore(TextPlatform::windows),
              QStringLiteral("Microsoft Store を開く"));
    EXPECT_EQ(in(OlvaneLocale::ru).noCodecHint(TextPlatform::windows),
              QStringLiteral("Установите «Расширения изображений HEIF» из Microsoft Store — "
                             "бесплатно, в один клик; заодно в Проводнике появятся эскизы HEIC."));
    for (OlvaneLocale locale : olvane::allOlvaneLocales) {
        SCOPED_TRACE(codeOf(locale));
        EXPECT_TRUE(in(locale).openStore(TextPlatform::windows).contains("Microsoft Store"));
    }
}

// On Linux nothing comes from Microsoft: the texts name libheif and the package that brings the
// HEVC decoder, and none of them sends the user to Windows, its Explorer or its Store.
TEST(AppStrings, LinuxDecoderTextsNameLibheifAndNothingOfWindows) {
    // These words must never appear in a Linux text: Windows-only terms, and the file manager's
    // name as each language writes it.
    const QStringList windowsWords{"Windows",   "Microsoft",  "Explorer",         "DLL",
                                   "Проводник", "Průzkumník", "Explorador",       "Explorateur",
                                   "Esplora",   "Verkenner",  "Eksplorator",      "Utforskaren",
                                   "Gezgin",    "资源管理器", "エクスプローラー", "탐색기"};
    for (OlvaneLocale locale : olvane::allOlvaneLocales) {
        SCOPED_TRACE(codeOf(locale));
        const AppStrings& s = in(locale);
        // Each Linux text is paired with its Windows counterpart for the length bounds below.
        const std::vector<std::pair<QString, QString>> linuxAndWindows{
            {s.infoText(TextPlatform::linuxDesktop), s.infoText(TextPlatform::windows)},
            {s.noCodecHint(TextPlatform::linuxDesktop), s.noCodecHint(TextPlatform::windows)},
            {s.openStore(TextPlatform::linuxDesktop), s.openStore(TextPlatform::windows)},
        };
        for (const auto& [onLinux, onWindows] : linuxAndWindows) {
            SCOPED_TRACE(onLinux.toStdString());
            for (const QString& word : windowsWords)
                EXPECT_FALSE(onLinux.contains(word)) << word.toStdString();
            EXPECT_EQ(onLinux, onLinux.trimmed());
            // About as long as the Windows text, so the info box and the card keep their layout.
            // A button label may be shorter: the Windows one carries the Latin "Microsoft Store"
            // even in Chinese, Japanese and Korean.
            EXPECT_LT(onLinux.size(), onWindows.size() * 1.45);
            if (onWindows.size() > 40) EXPECT_GT(onLinux.size(), onWindows.size() * 0.75);
        }
        // The Linux texts must name the library, the output format, the codec and the package to
        // install.
        EXPECT_TRUE(s.infoText(TextPlatform::linuxDesktop).contains("libheif"));
        EXPECT_TRUE(s.infoText(TextPlatform::linuxDesktop).contains("JPEG"));
        EXPECT_TRUE(s.noCodecHint(TextPlatform::linuxDesktop).contains("HEVC"));
        EXPECT_TRUE(s.noCodecHint(TextPlatform::linuxDesktop).contains("libheif-plugin-libde265"));
        // Built for Linux, the screen shows the Linux texts.
        EXPECT_EQ(s.infoText(), s.infoText(TextPlatform::linuxDesktop));
        EXPECT_EQ(s.noCodecHint(), s.noCodecHint(TextPlatform::linuxDesktop));
        EXPECT_EQ(s.openStore(), s.openStore(TextPlatform::linuxDesktop));
    }
}

TEST(AppStrings, SwitchingTheLanguageChangesBothTablesAtOnce) {
    // Removes OLVANE_LOCALE so the result does not depend on that variable in the environment.
    qunsetenv("OLVANE_LOCALE");
    auto settings = std::make_shared<MemorySettings>();
    // The starting language is English, read from the in-memory settings.
    settings->setString(QStringLiteral("locale"), QStringLiteral("en"));
    olvane::state::Scope scope({
        olvane::settingsServiceProvider.overrideWithValue(settings),
        olvane::appSpecProvider.overrideWithValue(tulvio::tulvioAppSpec()),
    });
    EXPECT_EQ(scope.read(tulvio::appStringsProvider)->convertButton(3),
              QStringLiteral("Convert 3 files"));

    std::vector<const AppStrings*> seen;
    // Records every AppStrings pointer the provider publishes. Nothing is recorded when
    // subscribing, as the later check on seen shows.
    auto subscription =
        scope.listen(tulvio::appStringsProvider,
                     [&](const AppStrings* const& strings) { seen.push_back(strings); });
    QString shellTooltipWhenAppChanged;
    // Reads the shell strings from inside the app-strings notification. Finding the German tooltip
    // there proves that the shell table had already switched when the app table announced its
    // change.
    auto consistency = scope.listen(tulvio::appStringsProvider, [&](const AppStrings* const&) {
        shellTooltipWhenAppChanged = scope.read(olvane::olvaneShellStringsProvider)->switchToSystem;
    });

    auto& language = scope.controller(olvane::olvaneLocaleProvider);
    // Switching publishes the German table, changes the shell strings and writes "de" back to the
    // locale setting.
    language.set(OlvaneLocale::de);
    const AppStrings* german = scope.read(tulvio::appStringsProvider);
    EXPECT_EQ(german->convertButton(3), QStringLiteral("3 Dateien konvertieren"));
    EXPECT_EQ(german->resetFolder(), QStringLiteral("Standard"));
    EXPECT_EQ(scope.read(olvane::olvaneShellStringsProvider)->switchToSystem,
              QStringLiteral("Systemdesign"));
    EXPECT_EQ(shellTooltipWhenAppChanged, QStringLiteral("Systemdesign"));
    EXPECT_EQ(settings->getString(QStringLiteral("locale")), QStringLiteral("de"));

    language.set(OlvaneLocale::de);  // the same language again: nothing to redraw
    // Two sets of de produce exactly one notification, with the German table, because setting the
    // current language again publishes nothing.
    EXPECT_EQ(seen, (std::vector<const AppStrings*>{&in(OlvaneLocale::de)}));

    // The feedback label must start with the site host and end with the Korean suffix, so it
    // follows the language as well.
    const QString host = olvane::olvaneWebsiteHost(tulvio::tulvioAppSpec().websiteUrl);
    language.set(OlvaneLocale::ko);
    EXPECT_TRUE(scope.read(olvane::olvaneFeedbackLabelProvider).startsWith(host));
    EXPECT_TRUE(
        scope.read(olvane::olvaneFeedbackLabelProvider).endsWith(QStringLiteral("에서 피드백")));
}
