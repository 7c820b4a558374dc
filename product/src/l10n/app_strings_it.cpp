#include "l10n/app_strings_it.h"

namespace tulvio {

const AppStringsIt& AppStringsIt::instance() {
    static const AppStringsIt strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
QString AppStringsIt::qualityLabel() const { return QStringLiteral("Qualità JPEG"); }
QString AppStringsIt::outDirHeader() const { return QStringLiteral("Cartella di output"); }
QString AppStringsIt::outDirDefault() const { return QStringLiteral("Accanto all’originale"); }
QString AppStringsIt::chooseFolder() const { return QStringLiteral("Scegli…"); }
QString AppStringsIt::resetFolder() const { return QStringLiteral("Predefinita"); }
QString AppStringsIt::filesHeader() const { return QStringLiteral("File HEIC"); }
QString AppStringsIt::addFiles() const { return QStringLiteral("Aggiungi file HEIC…"); }
QString AppStringsIt::clearList() const { return QStringLiteral("Svuota elenco"); }
QString AppStringsIt::emptyFiles() const { return QStringLiteral("Aggiungi foto dall’iPhone da convertire"); }
QString AppStringsIt::remove() const { return QStringLiteral("Rimuovi"); }
QString AppStringsIt::infoText() const { return QStringLiteral("La conversione usa lo stesso codec HEIF che Windows impiega per le anteprime di Esplora file — nessuna DLL di terze parti inclusa. Se il codec manca, l’app propone un link con un clic all’estensione gratuita di Microsoft."); }
QString AppStringsIt::idleTitle() const { return QStringLiteral("Foto dall’iPhone → JPEG universali"); }
QString AppStringsIt::idleSubtitle() const { return QStringLiteral("Converti HEIC/HEIF in JPG in blocco, con la qualità che preferisci. Tutto avviene su questo PC."); }
QString AppStringsIt::converting() const { return QStringLiteral("Conversione in corso…"); }
QString AppStringsIt::statusNoCodec() const { return QStringLiteral("Il codec HEIF non è installato"); }
QString AppStringsIt::noCodecHint() const { return QStringLiteral("Installa «Estensioni immagini HEIF» dal Microsoft Store — è gratis, con un clic; anche Esplora file mostrerà le anteprime HEIC."); }
QString AppStringsIt::openStore() const { return QStringLiteral("Apri Microsoft Store"); }
QString AppStringsIt::statusFailed() const { return QStringLiteral("Conversione non riuscita"); }
// clang-format on

QString AppStringsIt::convertButton(int n) const {
    if (n == 1) return QStringLiteral("Converti 1 file");
    return QStringLiteral("Converti ") + QString::number(n) + QStringLiteral(" file");
}

QString AppStringsIt::progressLine(int done, int total) const {
    return QStringLiteral("completati ") + QString::number(done) + QStringLiteral(" di ") +
           QString::number(total);
}

QString AppStringsIt::headerSaved(int percent) const {
    return QStringLiteral("Totale risparmiato: ") + QString::number(percent) + QStringLiteral("%");
}

QString AppStringsIt::savedLine(int percent) const {
    return QStringLiteral("risparmiato ") + QString::number(percent) + QStringLiteral("%");
}

}  // namespace tulvio
