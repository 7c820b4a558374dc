/*
 * Supplies the French wording of the product's texts through one shared AppStringsFr object. The
 * constructor hands the fr locale and every fixed label to the AppStrings base, named field by
 * field; C++20 designated initializers require those names to keep the order in which the base's
 * text structure declares them. The four overrides build the texts that embed a count or a
 * percentage at call time, joining literals with numbers from QString::number.
 */
#include "l10n/app_strings_fr.h"

namespace tulvio {

// Callers reach the French texts only through this accessor, and every caller gets the same
// object.
const AppStringsFr& AppStringsFr::instance() {
    // A function-local static is built on the first call only, once even under concurrent first
    // calls as C++11 requires, and lives until program exit, so the returned reference stays
    // valid.
    static const AppStringsFr strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
AppStringsFr::AppStringsFr()
    : AppStrings(olvane::OlvaneLocale::fr, {
          .qualityLabel = QStringLiteral("Qualité JPEG"),
          .outDirHeader = QStringLiteral("Dossier de sortie"),
          .outDirDefault = QStringLiteral("À côté de l’original"),
          .chooseFolder = QStringLiteral("Choisir…"),
          .resetFolder = QStringLiteral("Par défaut"),
          .filesHeader = QStringLiteral("Fichiers HEIC"),
          .addFiles = QStringLiteral("Ajouter des fichiers HEIC…"),
          .clearList = QStringLiteral("Vider la liste"),
          .emptyFiles = QStringLiteral("Ajoutez des photos d’iPhone à convertir"),
          .remove = QStringLiteral("Retirer"),
          .infoText = QStringLiteral("La conversion utilise le même codec HEIF que Windows pour les vignettes de l’Explorateur — aucune DLL tierce n’est incluse. Si le codec manque, l’appli propose un lien en un clic vers l’extension gratuite de Microsoft."),
          .idleTitle = QStringLiteral("Photos d’iPhone → JPEG universels"),
          .idleSubtitle = QStringLiteral("Convertissez des HEIC/HEIF en JPG par lots, à la qualité de votre choix. Tout se passe sur ce PC."),
          .converting = QStringLiteral("Conversion…"),
          .statusNoCodec = QStringLiteral("Le codec HEIF n’est pas installé"),
          .noCodecHint = QStringLiteral("Installez « Extensions d’images HEIF » depuis le Microsoft Store — gratuit, en un clic, et l’Explorateur affichera aussi les vignettes HEIC."),
          .openStore = QStringLiteral("Ouvrir le Microsoft Store"),
          .statusFailed = QStringLiteral("Échec de la conversion"),
          .stop = QStringLiteral("Arrêter"),
          .showInFolder = QStringLiteral("Afficher dans le dossier"),
      }) {}
// clang-format on

QString AppStringsFr::convertButton(int n) const {
    // French keeps the singular for zero as well as one.
    if (n > 1)
        return QStringLiteral("Convertir ") + QString::number(n) + QStringLiteral(" fichiers");
    // Zero and negative counts land here as well: n = 0 gives "Convertir 0 fichier", while n = 3
    // took the branch above and gave "Convertir 3 fichiers".
    return QStringLiteral("Convertir ") + QString::number(n) + QStringLiteral(" fichier");
}

// done and total are printed as given, with no check that done stays within total; 2 and 5 give
// "terminé 2 sur 5".
QString AppStringsFr::progressLine(int done, int total) const {
    return QStringLiteral("terminé ") + QString::number(done) + QStringLiteral(" sur ") +
           QString::number(total);
}

// The space before the percent sign follows French typography; 42 yields "Total économisé : 42 %",
// and a negative value keeps its minus sign.
QString AppStringsFr::headerSaved(int percent) const {
    return QStringLiteral("Total économisé : ") + QString::number(percent) + QStringLiteral(" %");
}

// Same number and spacing as headerSaved, without the "Total" prefix: 42 gives "économisé 42 %".
QString AppStringsFr::savedLine(int percent) const {
    return QStringLiteral("économisé ") + QString::number(percent) + QStringLiteral(" %");
}

}  // namespace tulvio
