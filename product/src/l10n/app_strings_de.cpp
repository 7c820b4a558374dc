#include "l10n/app_strings_de.h"

namespace tulvio {

const AppStringsDe& AppStringsDe::instance() {
    static const AppStringsDe strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
QString AppStringsDe::qualityLabel() const { return QStringLiteral("JPEG-Qualität"); }
QString AppStringsDe::outDirHeader() const { return QStringLiteral("Zielordner"); }
QString AppStringsDe::outDirDefault() const { return QStringLiteral("Neben dem Original"); }
QString AppStringsDe::chooseFolder() const { return QStringLiteral("Ordner wählen…"); }
QString AppStringsDe::resetFolder() const { return QStringLiteral("Standard"); }
QString AppStringsDe::filesHeader() const { return QStringLiteral("HEIC-Dateien"); }
QString AppStringsDe::addFiles() const { return QStringLiteral("HEIC-Dateien hinzufügen…"); }
QString AppStringsDe::clearList() const { return QStringLiteral("Liste leeren"); }
QString AppStringsDe::emptyFiles() const { return QStringLiteral("iPhone-Fotos zum Konvertieren hinzufügen"); }
QString AppStringsDe::remove() const { return QStringLiteral("Entfernen"); }
QString AppStringsDe::infoText() const { return QStringLiteral("Die Konvertierung nutzt denselben HEIF-Codec, mit dem Windows die Vorschaubilder im Explorer erzeugt — fremde DLLs werden nicht mitgeliefert. Fehlt der Codec, bietet die App einen Ein-Klick-Link zur kostenlosen Microsoft-Erweiterung."); }
QString AppStringsDe::idleTitle() const { return QStringLiteral("iPhone-Fotos → universelle JPEGs"); }
QString AppStringsDe::idleSubtitle() const { return QStringLiteral("Konvertieren Sie HEIC/HEIF stapelweise in JPG — in der Qualität Ihrer Wahl. Alles läuft auf diesem PC."); }
QString AppStringsDe::converting() const { return QStringLiteral("Wird konvertiert…"); }
QString AppStringsDe::statusNoCodec() const { return QStringLiteral("HEIF-Codec ist nicht installiert"); }
QString AppStringsDe::noCodecHint() const { return QStringLiteral("Installieren Sie „HEIF-Image-Erweiterungen“ aus dem Microsoft Store — kostenlos, mit einem Klick; im Explorer erscheinen dann auch HEIC-Vorschaubilder."); }
QString AppStringsDe::openStore() const { return QStringLiteral("Microsoft Store öffnen"); }
QString AppStringsDe::statusFailed() const { return QStringLiteral("Konvertierung fehlgeschlagen"); }
// clang-format on

QString AppStringsDe::convertButton(int n) const {
    if (n == 1) return QStringLiteral("1 Datei konvertieren");
    return QString::number(n) + QStringLiteral(" Dateien konvertieren");
}

QString AppStringsDe::progressLine(int done, int total) const {
    return QStringLiteral("fertig: ") + QString::number(done) + QStringLiteral(" von ") +
           QString::number(total);
}

QString AppStringsDe::headerSaved(int percent) const {
    return QStringLiteral("Insgesamt gespart: ") + QString::number(percent) + QStringLiteral(" %");
}

QString AppStringsDe::savedLine(int percent) const {
    return QStringLiteral("gespart: ") + QString::number(percent) + QStringLiteral(" %");
}

}  // namespace tulvio
