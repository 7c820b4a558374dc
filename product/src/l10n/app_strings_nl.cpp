/*
 * Supplies the Dutch wording of the product's texts through one shared AppStringsNl object. The
 * constructor hands the nl locale and the fixed labels to the AppStrings base as designated
 * initializers, in the order the base's text structure declares. The overrides choose the singular
 * or plural noun for the button and join literals with numbers from QString::number for the
 * progress and savings texts.
 */
#include "l10n/app_strings_nl.h"

namespace tulvio {

// Callers reach the Dutch texts only through here, and all of them share one object.
const AppStringsNl& AppStringsNl::instance() {
    // Created on the first call only, even if several threads make that call at once, and
    // destroyed at program exit.
    static const AppStringsNl strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
AppStringsNl::AppStringsNl()
    : AppStrings(olvane::OlvaneLocale::nl, {
          .qualityLabel = QStringLiteral("JPEG-kwaliteit"),
          .outDirHeader = QStringLiteral("Uitvoermap"),
          .outDirDefault = QStringLiteral("Naast het origineel"),
          .chooseFolder = QStringLiteral("Map kiezen…"),
          .resetFolder = QStringLiteral("Standaard"),
          .filesHeader = QStringLiteral("HEIC-bestanden"),
          .addFiles = QStringLiteral("HEIC-bestanden toevoegen…"),
          .clearList = QStringLiteral("Lijst wissen"),
          .emptyFiles = QStringLiteral("Voeg foto’s van je iPhone toe om te converteren"),
          .remove = QStringLiteral("Verwijderen"),
          .infoText = QStringLiteral("De conversie gebruikt dezelfde HEIF-codec die Windows voor Verkenner-miniaturen gebruikt — er worden geen DLL’s van derden meegeleverd. Ontbreekt de codec, dan biedt de app een link met één klik naar de gratis Microsoft-uitbreiding."),
          .idleTitle = QStringLiteral("iPhone-foto’s → universele JPEG’s"),
          .idleSubtitle = QStringLiteral("Converteer HEIC/HEIF in batches naar JPG, in de kwaliteit die jij kiest. Alles gebeurt op deze pc."),
          .converting = QStringLiteral("Converteren…"),
          .statusNoCodec = QStringLiteral("HEIF-codec is niet geïnstalleerd"),
          .noCodecHint = QStringLiteral("Installeer “HEIF-afbeeldingsuitbreidingen” uit de Microsoft Store — gratis, met één klik; Verkenner toont dan ook HEIC-miniaturen."),
          .openStore = QStringLiteral("Microsoft Store openen"),
          .statusFailed = QStringLiteral("Converteren mislukt"),
          .stop = QStringLiteral("Stoppen"),
          .showInFolder = QStringLiteral("Weergeven in map"),
      }) {}
// clang-format on

QString AppStringsNl::convertButton(int n) const {
    // Only exactly one takes the singular noun; the count stays before the verb, as Dutch orders
    // it.
    if (n == 1) return QStringLiteral("1 bestand converteren");
    // Zero and negative counts use the plural as well: 0 gives "0 bestanden converteren", 3 gives
    // "3 bestanden converteren".
    return QString::number(n) + QStringLiteral(" bestanden converteren");
}

// done and total are printed as given, with no clamping; 2 and 5 give "klaar 2 van 5".
QString AppStringsNl::progressLine(int done, int total) const {
    return QStringLiteral("klaar ") + QString::number(done) + QStringLiteral(" van ") +
           QString::number(total);
}

// No space goes before the percent sign: 42 yields "Totaal bespaard: 42%".
QString AppStringsNl::headerSaved(int percent) const {
    return QStringLiteral("Totaal bespaard: ") + QString::number(percent) + QStringLiteral("%");
}

// The per-file form of headerSaved, e.g. "bespaard 42%".
QString AppStringsNl::savedLine(int percent) const {
    return QStringLiteral("bespaard ") + QString::number(percent) + QStringLiteral("%");
}

}  // namespace tulvio
