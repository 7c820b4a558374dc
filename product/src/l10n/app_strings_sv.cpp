/*
 * Supplies the Swedish wording of the product's texts through one shared AppStringsSv object. The
 * constructor hands the sv locale and the fixed labels to the AppStrings base as designated
 * initializers, which must keep the order the base declares. The overrides pick the singular or
 * plural noun for the button and join literals with numbers from QString::number for the progress
 * and savings texts.
 */
#include "l10n/app_strings_sv.h"

namespace tulvio {

// Returns the single Swedish text object, shared by every caller.
const AppStringsSv& AppStringsSv::instance() {
    // Built on the first call, once even if threads race on it, and destroyed only at program
    // exit.
    static const AppStringsSv strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
AppStringsSv::AppStringsSv()
    : AppStrings(olvane::OlvaneLocale::sv, {
          .qualityLabel = QStringLiteral("JPEG-kvalitet"),
          .outDirHeader = QStringLiteral("Utmapp"),
          .outDirDefault = QStringLiteral("Bredvid originalet"),
          .chooseFolder = QStringLiteral("Välj…"),
          .resetFolder = QStringLiteral("Standard"),
          .filesHeader = QStringLiteral("HEIC-filer"),
          .addFiles = QStringLiteral("Lägg till HEIC-filer…"),
          .clearList = QStringLiteral("Rensa listan"),
          .emptyFiles = QStringLiteral("Lägg till iPhone-foton att konvertera"),
          .remove = QStringLiteral("Ta bort"),
          .infoText = QStringLiteral("Konverteringen använder samma HEIF-kodek som Windows använder för miniatyrer i Utforskaren — inga tredjeparts-DLL:er medföljer. Saknas kodeken erbjuder appen en länk med ett klick till Microsofts kostnadsfria tillägg."),
          .idleTitle = QStringLiteral("iPhone-foton → universella JPEG-filer"),
          .idleSubtitle = QStringLiteral("Konvertera HEIC/HEIF till JPG i bulk, med kvaliteten du väljer. Allt sker på den här datorn."),
          .converting = QStringLiteral("Konverterar…"),
          .statusNoCodec = QStringLiteral("HEIF-kodeken är inte installerad"),
          .noCodecHint = QStringLiteral("Installera ”HEIF-bildtillägg” från Microsoft Store — gratis, ett klick, och Utforskaren visar dessutom HEIC-miniatyrer."),
          .openStore = QStringLiteral("Öppna Microsoft Store"),
          .statusFailed = QStringLiteral("Kunde inte konvertera"),
          .stop = QStringLiteral("Stoppa"),
          .showInFolder = QStringLiteral("Visa i mapp"),
      }) {}
// clang-format on

QString AppStringsSv::convertButton(int n) const {
    // Only exactly one takes the singular noun "fil".
    if (n == 1) return QStringLiteral("Konvertera 1 fil");
    // Zero and negative counts use the plural too: 0 gives "Konvertera 0 filer".
    return QStringLiteral("Konvertera ") + QString::number(n) + QStringLiteral(" filer");
}

// done and total are printed unchecked: 2 and 5 give "klart 2 av 5".
QString AppStringsSv::progressLine(int done, int total) const {
    return QStringLiteral("klart ") + QString::number(done) + QStringLiteral(" av ") +
           QString::number(total);
}

// A space goes before the percent sign, as in Swedish typography: 42 yields "Totalt sparat: 42 %".
QString AppStringsSv::headerSaved(int percent) const {
    return QStringLiteral("Totalt sparat: ") + QString::number(percent) + QStringLiteral(" %");
}

// Same spacing as headerSaved, e.g. "sparat 42 %".
QString AppStringsSv::savedLine(int percent) const {
    return QStringLiteral("sparat ") + QString::number(percent) + QStringLiteral(" %");
}

}  // namespace tulvio
