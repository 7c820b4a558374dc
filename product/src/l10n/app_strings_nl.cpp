#include "l10n/app_strings_nl.h"

namespace tulvio {

const AppStringsNl& AppStringsNl::instance() {
    static const AppStringsNl strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
QString AppStringsNl::qualityLabel() const { return QStringLiteral("JPEG-kwaliteit"); }
QString AppStringsNl::outDirHeader() const { return QStringLiteral("Uitvoermap"); }
QString AppStringsNl::outDirDefault() const { return QStringLiteral("Naast het origineel"); }
QString AppStringsNl::chooseFolder() const { return QStringLiteral("Map kiezen…"); }
QString AppStringsNl::resetFolder() const { return QStringLiteral("Standaard"); }
QString AppStringsNl::filesHeader() const { return QStringLiteral("HEIC-bestanden"); }
QString AppStringsNl::addFiles() const { return QStringLiteral("HEIC-bestanden toevoegen…"); }
QString AppStringsNl::clearList() const { return QStringLiteral("Lijst wissen"); }
QString AppStringsNl::emptyFiles() const { return QStringLiteral("Voeg foto’s van je iPhone toe om te converteren"); }
QString AppStringsNl::remove() const { return QStringLiteral("Verwijderen"); }
QString AppStringsNl::infoText() const { return QStringLiteral("De conversie gebruikt dezelfde HEIF-codec die Windows voor Verkenner-miniaturen gebruikt — er worden geen DLL’s van derden meegeleverd. Ontbreekt de codec, dan biedt de app een link met één klik naar de gratis Microsoft-uitbreiding."); }
QString AppStringsNl::idleTitle() const { return QStringLiteral("iPhone-foto’s → universele JPEG’s"); }
QString AppStringsNl::idleSubtitle() const { return QStringLiteral("Converteer HEIC/HEIF in batches naar JPG, in de kwaliteit die jij kiest. Alles gebeurt op deze pc."); }
QString AppStringsNl::converting() const { return QStringLiteral("Converteren…"); }
QString AppStringsNl::statusNoCodec() const { return QStringLiteral("HEIF-codec is niet geïnstalleerd"); }
QString AppStringsNl::noCodecHint() const { return QStringLiteral("Installeer “HEIF-afbeeldingsuitbreidingen” uit de Microsoft Store — gratis, met één klik; Verkenner toont dan ook HEIC-miniaturen."); }
QString AppStringsNl::openStore() const { return QStringLiteral("Microsoft Store openen"); }
QString AppStringsNl::statusFailed() const { return QStringLiteral("Converteren mislukt"); }
// clang-format on

QString AppStringsNl::convertButton(int n) const {
    if (n == 1) return QStringLiteral("1 bestand converteren");
    return QString::number(n) + QStringLiteral(" bestanden converteren");
}

QString AppStringsNl::progressLine(int done, int total) const {
    return QStringLiteral("klaar ") + QString::number(done) + QStringLiteral(" van ") +
           QString::number(total);
}

QString AppStringsNl::headerSaved(int percent) const {
    return QStringLiteral("Totaal bespaard: ") + QString::number(percent) + QStringLiteral("%");
}

QString AppStringsNl::savedLine(int percent) const {
    return QStringLiteral("bespaard ") + QString::number(percent) + QStringLiteral("%");
}

}  // namespace tulvio
