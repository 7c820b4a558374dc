/*
 * Supplies the Italian wording of the product's texts through one shared AppStringsIt object. The
 * constructor hands the it locale and the fixed labels to the AppStrings base as designated
 * initializers, which must keep the order the base's text structure declares. The overrides below
 * join literals with numbers formatted by QString::number to build the texts that carry a count or
 * percentage.
 */
#include "l10n/app_strings_it.h"

namespace tulvio {

// Every caller receives the same AppStringsIt, so the labels are built only once per run.
const AppStringsIt& AppStringsIt::instance() {
    // Constructed on the first call only; C++11 makes that initialization happen once even if two
    // threads call at the same time, and the object lives until program exit.
    static const AppStringsIt strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
AppStringsIt::AppStringsIt()
    : AppStrings(olvane::OlvaneLocale::it, {
          .qualityLabel = QStringLiteral("Qualità JPEG"),
          .outDirHeader = QStringLiteral("Cartella di output"),
          .outDirDefault = QStringLiteral("Accanto all’originale"),
          .chooseFolder = QStringLiteral("Scegli…"),
          .resetFolder = QStringLiteral("Predefinita"),
          .filesHeader = QStringLiteral("File HEIC"),
          .addFiles = QStringLiteral("Aggiungi file HEIC…"),
          .clearList = QStringLiteral("Svuota elenco"),
          .emptyFiles = QStringLiteral("Aggiungi foto dall’iPhone da convertire"),
          .remove = QStringLiteral("Rimuovi"),
          .infoText = QStringLiteral("La conversione usa lo stesso codec HEIF che Windows impiega per le anteprime di Esplora file — nessuna DLL di terze parti inclusa. Se il codec manca, l’app propone un link con un clic all’estensione gratuita di Microsoft."),
          .idleTitle = QStringLiteral("Foto dall’iPhone → JPEG universali"),
          .idleSubtitle = QStringLiteral("Converti HEIC/HEIF in JPG in blocco, con la qualità che preferisci. Tutto avviene su questo PC."),
          .converting = QStringLiteral("Conversione in corso…"),
          .statusNoCodec = QStringLiteral("Il codec HEIF non è installato"),
          .noCodecHint = QStringLiteral("Installa «Estensioni immagini HEIF» dal Microsoft Store — è gratis, con un clic; anche Esplora file mostrerà le anteprime HEIC."),
          .openStore = QStringLiteral("Apri Microsoft Store"),
          .statusFailed = QStringLiteral("Conversione non riuscita"),
          .stop = QStringLiteral("Interrompi"),
          .showInFolder = QStringLiteral("Mostra nella cartella"),
      }) {}
// clang-format on

QString AppStringsIt::convertButton(int n) const {
    // The Italian noun "file" does not change with the count, so this literal matches what the
    // general line would produce for one.
    if (n == 1) return QStringLiteral("Converti 1 file");
    // Zero, negative and larger counts take this path: 5 gives "Converti 5 file".
    return QStringLiteral("Converti ") + QString::number(n) + QStringLiteral(" file");
}

// done and total are printed as given; 4 and 9 give "completati 4 di 9", and done is never clamped
// to total.
QString AppStringsIt::progressLine(int done, int total) const {
    return QStringLiteral("completati ") + QString::number(done) + QStringLiteral(" di ") +
           QString::number(total);
}

// The percentage follows the colon with no space before the sign: 42 yields "Totale risparmiato:
// 42%".
QString AppStringsIt::headerSaved(int percent) const {
    return QStringLiteral("Totale risparmiato: ") + QString::number(percent) + QStringLiteral("%");
}

// The per-file variant of headerSaved, e.g. 42 gives "risparmiato 42%".
QString AppStringsIt::savedLine(int percent) const {
    return QStringLiteral("risparmiato ") + QString::number(percent) + QStringLiteral("%");
}

}  // namespace tulvio
