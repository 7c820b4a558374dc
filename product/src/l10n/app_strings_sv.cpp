#include "l10n/app_strings_sv.h"

namespace tulvio {

const AppStringsSv& AppStringsSv::instance() {
    static const AppStringsSv strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
QString AppStringsSv::qualityLabel() const { return QStringLiteral("JPEG-kvalitet"); }
QString AppStringsSv::outDirHeader() const { return QStringLiteral("Utmapp"); }
QString AppStringsSv::outDirDefault() const { return QStringLiteral("Bredvid originalet"); }
QString AppStringsSv::chooseFolder() const { return QStringLiteral("Välj…"); }
QString AppStringsSv::resetFolder() const { return QStringLiteral("Standard"); }
QString AppStringsSv::filesHeader() const { return QStringLiteral("HEIC-filer"); }
QString AppStringsSv::addFiles() const { return QStringLiteral("Lägg till HEIC-filer…"); }
QString AppStringsSv::clearList() const { return QStringLiteral("Rensa listan"); }
QString AppStringsSv::emptyFiles() const { return QStringLiteral("Lägg till iPhone-foton att konvertera"); }
QString AppStringsSv::remove() const { return QStringLiteral("Ta bort"); }
QString AppStringsSv::infoText() const { return QStringLiteral("Konverteringen använder samma HEIF-kodek som Windows använder för miniatyrer i Utforskaren — inga tredjeparts-DLL:er medföljer. Saknas kodeken erbjuder appen en länk med ett klick till Microsofts kostnadsfria tillägg."); }
QString AppStringsSv::idleTitle() const { return QStringLiteral("iPhone-foton → universella JPEG-filer"); }
QString AppStringsSv::idleSubtitle() const { return QStringLiteral("Konvertera HEIC/HEIF till JPG i bulk, med kvaliteten du väljer. Allt sker på den här datorn."); }
QString AppStringsSv::converting() const { return QStringLiteral("Konverterar…"); }
QString AppStringsSv::statusNoCodec() const { return QStringLiteral("HEIF-kodeken är inte installerad"); }
QString AppStringsSv::noCodecHint() const { return QStringLiteral("Installera ”HEIF-bildtillägg” från Microsoft Store — gratis, ett klick, och Utforskaren visar dessutom HEIC-miniatyrer."); }
QString AppStringsSv::openStore() const { return QStringLiteral("Öppna Microsoft Store"); }
QString AppStringsSv::statusFailed() const { return QStringLiteral("Kunde inte konvertera"); }
// clang-format on

QString AppStringsSv::convertButton(int n) const {
    if (n == 1) return QStringLiteral("Konvertera 1 fil");
    return QStringLiteral("Konvertera ") + QString::number(n) + QStringLiteral(" filer");
}

QString AppStringsSv::progressLine(int done, int total) const {
    return QStringLiteral("klart ") + QString::number(done) + QStringLiteral(" av ") +
           QString::number(total);
}

QString AppStringsSv::headerSaved(int percent) const {
    return QStringLiteral("Totalt sparat: ") + QString::number(percent) + QStringLiteral(" %");
}

QString AppStringsSv::savedLine(int percent) const {
    return QStringLiteral("sparat ") + QString::number(percent) + QStringLiteral(" %");
}

}  // namespace tulvio
