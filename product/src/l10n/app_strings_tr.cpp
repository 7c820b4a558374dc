#include "l10n/app_strings_tr.h"

namespace tulvio {

const AppStringsTr& AppStringsTr::instance() {
    static const AppStringsTr strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
QString AppStringsTr::qualityLabel() const { return QStringLiteral("JPEG kalitesi"); }
QString AppStringsTr::outDirHeader() const { return QStringLiteral("Çıkış klasörü"); }
QString AppStringsTr::outDirDefault() const { return QStringLiteral("Orijinalin yanına"); }
QString AppStringsTr::chooseFolder() const { return QStringLiteral("Klasör seç…"); }
QString AppStringsTr::resetFolder() const { return QStringLiteral("Varsayılan"); }
QString AppStringsTr::filesHeader() const { return QStringLiteral("HEIC dosyaları"); }
QString AppStringsTr::addFiles() const { return QStringLiteral("HEIC dosyaları ekle…"); }
QString AppStringsTr::clearList() const { return QStringLiteral("Listeyi temizle"); }
QString AppStringsTr::emptyFiles() const { return QStringLiteral("Dönüştürmek için iPhone fotoğrafları ekleyin"); }
QString AppStringsTr::remove() const { return QStringLiteral("Kaldır"); }
QString AppStringsTr::infoText() const { return QStringLiteral("Dönüştürme, Windows’un Gezgin’deki küçük resimler için kullandığı HEIF kodeğinin aynısını kullanır — üçüncü taraf DLL yoktur. Kodek eksikse uygulama, Microsoft’un ücretsiz uzantısına tek tıkla açılan bir bağlantı sunar."); }
QString AppStringsTr::idleTitle() const { return QStringLiteral("iPhone fotoğrafları → her yerde açılan JPEG’ler"); }
QString AppStringsTr::idleSubtitle() const { return QStringLiteral("HEIC/HEIF dosyalarını seçtiğiniz kalitede, toplu olarak JPG’ye dönüştürün. Her şey bu PC’de gerçekleşir."); }
QString AppStringsTr::converting() const { return QStringLiteral("Dönüştürülüyor…"); }
QString AppStringsTr::statusNoCodec() const { return QStringLiteral("HEIF kodeği yüklü değil"); }
QString AppStringsTr::noCodecHint() const { return QStringLiteral("Microsoft Store’dan “HEIF Görüntü Uzantıları”nı yükleyin — ücretsiz, tek tıkla; üstelik Gezgin’de HEIC küçük resimleri de görünür."); }
QString AppStringsTr::openStore() const { return QStringLiteral("Microsoft Store’u aç"); }
QString AppStringsTr::statusFailed() const { return QStringLiteral("Dönüştürülemedi"); }
// clang-format on

QString AppStringsTr::convertButton(int n) const {
    // This wording needs no plural form, so it reads right for every count.
    return QString::number(n) + QStringLiteral(" dosyayı dönüştür");
}

QString AppStringsTr::progressLine(int done, int total) const {
    return QString::number(done) + QStringLiteral(" / ") + QString::number(total) +
           QStringLiteral(" tamamlandı");
}

QString AppStringsTr::headerSaved(int percent) const {
    // Turkish writes the percent sign before the number, minus sign included: %-35.
    return QStringLiteral("Toplam tasarruf: %") + QString::number(percent);
}

QString AppStringsTr::savedLine(int percent) const {
    return QStringLiteral("%") + QString::number(percent) + QStringLiteral(" tasarruf");
}

}  // namespace tulvio
