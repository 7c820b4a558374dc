/*
 * Spanish table of converter screen texts: fixed texts go to the AppStrings constructor, and the
 * four texts around a number are built by concatenation around QString::number, which writes ASCII
 * digits without grouping and a hyphen-minus for negatives.
 */
#include "l10n/app_strings_es.h"

namespace tulvio {

// The static local is built on first call and lives to program exit, so every call returns the
// same address, which appStringsFor stores and appStringsProvider compares.
const AppStringsEs& AppStringsEs::instance() {
    static const AppStringsEs strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
AppStringsEs::AppStringsEs()
    : AppStrings(olvane::OlvaneLocale::es, {
          .qualityLabel = QStringLiteral("Calidad JPEG"),
          .outDirHeader = QStringLiteral("Carpeta de salida"),
          .outDirDefault = QStringLiteral("Junto al original"),
          .chooseFolder = QStringLiteral("Elegir…"),
          .resetFolder = QStringLiteral("Predeterminada"),
          .filesHeader = QStringLiteral("Archivos HEIC"),
          .addFiles = QStringLiteral("Añadir archivos HEIC…"),
          .clearList = QStringLiteral("Vaciar la lista"),
          .emptyFiles = QStringLiteral("Añade fotos del iPhone para convertir"),
          .remove = QStringLiteral("Quitar"),
          .infoText = QStringLiteral("La conversión usa el mismo códec HEIF con el que Windows dibuja las miniaturas en el Explorador — no se incluye ninguna DLL de terceros. Si falta el códec, la app ofrece un enlace de un clic a la extensión gratuita de Microsoft."),
          .idleTitle = QStringLiteral("Fotos del iPhone → JPEG universales"),
          .idleSubtitle = QStringLiteral("Convierte HEIC/HEIF a JPG por lotes, con la calidad que elijas. Todo ocurre en este PC."),
          .converting = QStringLiteral("Convirtiendo…"),
          .statusNoCodec = QStringLiteral("El códec HEIF no está instalado"),
          .noCodecHint = QStringLiteral("Instala «Extensiones de imágenes HEIF» desde Microsoft Store — es gratis, con un clic, y el Explorador también mostrará miniaturas HEIC."),
          .openStore = QStringLiteral("Abrir Microsoft Store"),
          .statusFailed = QStringLiteral("No se pudo convertir"),
          .stop = QStringLiteral("Detener"),
          .showInFolder = QStringLiteral("Mostrar en la carpeta"),
      }) {}
// clang-format on

QString AppStringsEs::convertButton(int n) const {
    // Singular only for exactly 1; 0 gives Convertir 0 archivos and 2 gives Convertir 2 archivos.
    if (n == 1) return QStringLiteral("Convertir 1 archivo");
    return QStringLiteral("Convertir ") + QString::number(n) + QStringLiteral(" archivos");
}

// For 3 of 10 files: hecho 3 de 10.
QString AppStringsEs::progressLine(int done, int total) const {
    return QStringLiteral("hecho ") + QString::number(done) + QStringLiteral(" de ") +
           QString::number(total);
}

// Written without a space before the sign, as in the English table: 40 gives Total ahorrado: 40%.
QString AppStringsEs::headerSaved(int percent) const {
    return QStringLiteral("Total ahorrado: ") + QString::number(percent) + QStringLiteral("%");
}

// For a 35 percent saving: ahorrado 35%.
QString AppStringsEs::savedLine(int percent) const {
    return QStringLiteral("ahorrado ") + QString::number(percent) + QStringLiteral("%");
}

}  // namespace tulvio
