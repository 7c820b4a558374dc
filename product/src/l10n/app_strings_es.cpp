#include "l10n/app_strings_es.h"

namespace tulvio {

const AppStringsEs& AppStringsEs::instance() {
    static const AppStringsEs strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
QString AppStringsEs::qualityLabel() const { return QStringLiteral("Calidad JPEG"); }
QString AppStringsEs::outDirHeader() const { return QStringLiteral("Carpeta de salida"); }
QString AppStringsEs::outDirDefault() const { return QStringLiteral("Junto al original"); }
QString AppStringsEs::chooseFolder() const { return QStringLiteral("Elegir…"); }
QString AppStringsEs::resetFolder() const { return QStringLiteral("Predeterminada"); }
QString AppStringsEs::filesHeader() const { return QStringLiteral("Archivos HEIC"); }
QString AppStringsEs::addFiles() const { return QStringLiteral("Añadir archivos HEIC…"); }
QString AppStringsEs::clearList() const { return QStringLiteral("Vaciar la lista"); }
QString AppStringsEs::emptyFiles() const { return QStringLiteral("Añade fotos del iPhone para convertir"); }
QString AppStringsEs::remove() const { return QStringLiteral("Quitar"); }
QString AppStringsEs::infoText() const { return QStringLiteral("La conversión usa el mismo códec HEIF con el que Windows dibuja las miniaturas en el Explorador — no se incluye ninguna DLL de terceros. Si falta el códec, la app ofrece un enlace de un clic a la extensión gratuita de Microsoft."); }
QString AppStringsEs::idleTitle() const { return QStringLiteral("Fotos del iPhone → JPEG universales"); }
QString AppStringsEs::idleSubtitle() const { return QStringLiteral("Convierte HEIC/HEIF a JPG por lotes, con la calidad que elijas. Todo ocurre en este PC."); }
QString AppStringsEs::converting() const { return QStringLiteral("Convirtiendo…"); }
QString AppStringsEs::statusNoCodec() const { return QStringLiteral("El códec HEIF no está instalado"); }
QString AppStringsEs::noCodecHint() const { return QStringLiteral("Instala «Extensiones de imágenes HEIF» desde Microsoft Store — es gratis, con un clic, y el Explorador también mostrará miniaturas HEIC."); }
QString AppStringsEs::openStore() const { return QStringLiteral("Abrir Microsoft Store"); }
QString AppStringsEs::statusFailed() const { return QStringLiteral("No se pudo convertir"); }
// clang-format on

QString AppStringsEs::convertButton(int n) const {
    if (n == 1) return QStringLiteral("Convertir 1 archivo");
    return QStringLiteral("Convertir ") + QString::number(n) + QStringLiteral(" archivos");
}

QString AppStringsEs::progressLine(int done, int total) const {
    return QStringLiteral("hecho ") + QString::number(done) + QStringLiteral(" de ") +
           QString::number(total);
}

QString AppStringsEs::headerSaved(int percent) const {
    return QStringLiteral("Total ahorrado: ") + QString::number(percent) + QStringLiteral("%");
}

QString AppStringsEs::savedLine(int percent) const {
    return QStringLiteral("ahorrado ") + QString::number(percent) + QStringLiteral("%");
}

}  // namespace tulvio
