/*
 * German table of converter screen texts: fixed texts go to the AppStrings constructor, and the
 * four texts around a number are built by concatenation around QString::number, which writes ASCII
 * digits without grouping and a hyphen-minus for negatives.
 */
#include "l10n/app_strings_de.h"

namespace tulvio {

// The static local is built on first call and lives to program exit, so every call returns the
// same address, which appStringsFor stores and appStringsProvider compares.
const AppStringsDe& AppStringsDe::instance() {
    static const AppStringsDe strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
AppStringsDe::AppStringsDe()
    : AppStrings(olvane::OlvaneLocale::de, {
          .qualityLabel = QStringLiteral("JPEG-Qualität"),
          .outDirHeader = QStringLiteral("Zielordner"),
          .outDirDefault = QStringLiteral("Neben dem Original"),
          .chooseFolder = QStringLiteral("Ordner wählen…"),
          .resetFolder = QStringLiteral("Standard"),
          .filesHeader = QStringLiteral("HEIC-Dateien"),
          .addFiles = QStringLiteral("HEIC-Dateien hinzufügen…"),
          .clearList = QStringLiteral("Liste leeren"),
          .emptyFiles = QStringLiteral("iPhone-Fotos zum Konvertieren hinzufügen"),
          .remove = QStringLiteral("Entfernen"),
          .infoText = QStringLiteral("Die Konvertierung nutzt denselben HEIF-Codec, mit dem Windows die Vorschaubilder im Explorer erzeugt — fremde DLLs werden nicht mitgeliefert. Fehlt der Codec, bietet die App einen Ein-Klick-Link zur kostenlosen Microsoft-Erweiterung."),
          .idleTitle = QStringLiteral("iPhone-Fotos → universelle JPEGs"),
          .idleSubtitle = QStringLiteral("Konvertieren Sie HEIC/HEIF stapelweise in JPG — in der Qualität Ihrer Wahl. Alles läuft auf diesem PC."),
          .converting = QStringLiteral("Wird konvertiert…"),
          .statusNoCodec = QStringLiteral("HEIF-Codec ist nicht installiert"),
          .noCodecHint = QStringLiteral("Installieren Sie „HEIF-Image-Erweiterungen“ aus dem Microsoft Store — kostenlos, mit einem Klick; im Explorer erscheinen dann auch HEIC-Vorschaubilder."),
          .openStore = QStringLiteral("Microsoft Store öffnen"),
          .statusFailed = QStringLiteral("Konvertierung fehlgeschlagen"),
          .stop = QStringLiteral("Stoppen"),
          .showInFolder = QStringLiteral("Im Ordner anzeigen"),
      }) {}
// clang-format on

QString AppStringsDe::convertButton(int n) const {
    // Only exactly 1 takes the singular; 0, 2 and negative counts fall through to the plural, so 0
    // gives 0 Dateien konvertieren.
    if (n == 1) return QStringLiteral("1 Datei konvertieren");
    return QString::number(n) + QStringLiteral(" Dateien konvertieren");
}

// For 3 of 10 files: fertig: 3 von 10.
QString AppStringsDe::progressLine(int done, int total) const {
    return QStringLiteral("fertig: ") + QString::number(done) + QStringLiteral(" von ") +
           QString::number(total);
}

// German puts a space before the percent sign: 40 gives Insgesamt gespart: 40 %.
QString AppStringsDe::headerSaved(int percent) const {
    return QStringLiteral("Insgesamt gespart: ") + QString::number(percent) + QStringLiteral(" %");
}

// For a 35 percent saving: gespart: 35 %, spaced like the header.
QString AppStringsDe::savedLine(int percent) const {
    return QStringLiteral("gespart: ") + QString::number(percent) + QStringLiteral(" %");
}

}  // namespace tulvio
