/*
 * Czech table of converter screen texts: fixed texts go to the AppStrings constructor, and the
 * four texts around a number are built by concatenation around QString::number, which writes ASCII
 * digits without grouping and a hyphen-minus for negatives.
 */
#include "l10n/app_strings_cs.h"

#include "l10n/plural_form.h"

namespace tulvio {

// The static local is built on first call and lives to program exit, so every call returns the
// same address, which appStringsFor stores and appStringsProvider compares.
const AppStringsCs& AppStringsCs::instance() {
    static const AppStringsCs strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
AppStringsCs::AppStringsCs()
    : AppStrings(olvane::OlvaneLocale::cs, {
          .qualityLabel = QStringLiteral("Kvalita JPEG"),
          .outDirHeader = QStringLiteral("Složka výsledku"),
          .outDirDefault = QStringLiteral("Vedle originálu"),
          .chooseFolder = QStringLiteral("Vybrat…"),
          .resetFolder = QStringLiteral("Výchozí"),
          .filesHeader = QStringLiteral("Soubory HEIC"),
          .addFiles = QStringLiteral("Přidat soubory HEIC…"),
          .clearList = QStringLiteral("Vymazat seznam"),
          .emptyFiles = QStringLiteral("Přidejte fotky z iPhonu ke konverzi"),
          .remove = QStringLiteral("Odebrat"),
          .infoText = QStringLiteral("Konverze používá stejný kodek HEIF, kterým Windows vykresluje náhledy v Průzkumníku — žádné cizí DLL se nepřibalují. Pokud kodek chybí, aplikace nabídne jedním kliknutím odkaz na bezplatné rozšíření Microsoftu."),
          .idleTitle = QStringLiteral("Fotky z iPhonu → univerzální JPEG"),
          .idleSubtitle = QStringLiteral("Konvertujte HEIC/HEIF na JPG po dávkách a ve zvolené kvalitě. Vše probíhá na tomto PC."),
          .converting = QStringLiteral("Konvertuje se…"),
          .statusNoCodec = QStringLiteral("Kodek HEIF není nainstalován"),
          .noCodecHint = QStringLiteral("Nainstalujte „Rozšíření obrázků HEIF“ z Microsoft Store — zdarma, jedním kliknutím; v Průzkumníku se navíc objeví náhledy HEIC."),
          .openStore = QStringLiteral("Otevřít Microsoft Store"),
          .statusFailed = QStringLiteral("Konverze se nezdařila"),
          .stop = QStringLiteral("Zastavit"),
          .showInFolder = QStringLiteral("Zobrazit ve složce"),
      }) {}
// clang-format on

QString AppStringsCs::convertButton(int n) const {
    // pick returns one of the three noun forms according to threeFormPlural(n), so the word agrees
    // with the count.
    const QString word = pick(threeFormPlural(n), QStringLiteral("soubor"),
                              QStringLiteral("soubory"), QStringLiteral("souborů"));
    // The noun precedes a colon and the count, so 12 files give Konvertovat (word: 12) with word
    // chosen above.
    return QStringLiteral("Konvertovat (") + word + QStringLiteral(": ") + QString::number(n) +
           QStringLiteral(")");
}

// For 3 of 10 files this gives hotovo 3 z 10.
QString AppStringsCs::progressLine(int done, int total) const {
    return QStringLiteral("hotovo ") + QString::number(done) + QStringLiteral(" z ") +
           QString::number(total);
}

// Czech separates the percent sign with a space: 40 gives Celkem ušetřeno: 40 %.
QString AppStringsCs::headerSaved(int percent) const {
    return QStringLiteral("Celkem ušetřeno: ") + QString::number(percent) + QStringLiteral(" %");
}

// For a file that shrank by 35 percent: ušetřeno 35 %.
QString AppStringsCs::savedLine(int percent) const {
    return QStringLiteral("ušetřeno ") + QString::number(percent) + QStringLiteral(" %");
}

}  // namespace tulvio
