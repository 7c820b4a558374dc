#include "l10n/app_strings_fr.h"

namespace tulvio {

const AppStringsFr& AppStringsFr::instance() {
    static const AppStringsFr strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
QString AppStringsFr::qualityLabel() const { return QStringLiteral("Qualité JPEG"); }
QString AppStringsFr::outDirHeader() const { return QStringLiteral("Dossier de sortie"); }
QString AppStringsFr::outDirDefault() const { return QStringLiteral("À côté de l’original"); }
QString AppStringsFr::chooseFolder() const { return QStringLiteral("Choisir…"); }
QString AppStringsFr::resetFolder() const { return QStringLiteral("Par défaut"); }
QString AppStringsFr::filesHeader() const { return QStringLiteral("Fichiers HEIC"); }
QString AppStringsFr::addFiles() const { return QStringLiteral("Ajouter des fichiers HEIC…"); }
QString AppStringsFr::clearList() const { return QStringLiteral("Vider la liste"); }
QString AppStringsFr::emptyFiles() const { return QStringLiteral("Ajoutez des photos d’iPhone à convertir"); }
QString AppStringsFr::remove() const { return QStringLiteral("Retirer"); }
QString AppStringsFr::infoText() const { return QStringLiteral("La conversion utilise le même codec HEIF que Windows pour les vignettes de l’Explorateur — aucune DLL tierce n’est incluse. Si le codec manque, l’appli propose un lien en un clic vers l’extension gratuite de Microsoft."); }
QString AppStringsFr::idleTitle() const { return QStringLiteral("Photos d’iPhone → JPEG universels"); }
QString AppStringsFr::idleSubtitle() const { return QStringLiteral("Convertissez des HEIC/HEIF en JPG par lots, à la qualité de votre choix. Tout se passe sur ce PC."); }
QString AppStringsFr::converting() const { return QStringLiteral("Conversion…"); }
QString AppStringsFr::statusNoCodec() const { return QStringLiteral("Le codec HEIF n’est pas installé"); }
QString AppStringsFr::noCodecHint() const { return QStringLiteral("Installez « Extensions d’images HEIF » depuis le Microsoft Store — gratuit, en un clic, et l’Explorateur affichera aussi les vignettes HEIC."); }
QString AppStringsFr::openStore() const { return QStringLiteral("Ouvrir le Microsoft Store"); }
QString AppStringsFr::statusFailed() const { return QStringLiteral("Échec de la conversion"); }
// clang-format on

QString AppStringsFr::convertButton(int n) const {
    // French keeps the singular for zero as well as one.
    if (n > 1)
        return QStringLiteral("Convertir ") + QString::number(n) + QStringLiteral(" fichiers");
    return QStringLiteral("Convertir ") + QString::number(n) + QStringLiteral(" fichier");
}

QString AppStringsFr::progressLine(int done, int total) const {
    return QStringLiteral("terminé ") + QString::number(done) + QStringLiteral(" sur ") +
           QString::number(total);
}

QString AppStringsFr::headerSaved(int percent) const {
    return QStringLiteral("Total économisé : ") + QString::number(percent) + QStringLiteral(" %");
}

QString AppStringsFr::savedLine(int percent) const {
    return QStringLiteral("économisé ") + QString::number(percent) + QStringLiteral(" %");
}

}  // namespace tulvio
