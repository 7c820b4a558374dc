/*
 * Supplies the Turkish wording of the product's texts through one shared AppStringsTr object. The
 * constructor hands the tr locale and the fixed labels to the AppStrings base as designated
 * initializers, in the base's declaration order. The overrides put numbers before the words, and
 * the savings texts place the percent sign before the number, so both follow Turkish order without
 * separate plural handling.
 */
#include "l10n/app_strings_tr.h"

namespace tulvio {

// Every caller receives the same AppStringsTr from here.
const AppStringsTr& AppStringsTr::instance() {
    // The function-local static is created on the first call and lives until program exit, so the
    // reference never dangles.
    static const AppStringsTr strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
AppStringsTr::AppStringsTr()
    : AppStrings(olvane::OlvaneLocale::tr, {
          .qualityLabel = QStringLiteral("JPEG kalitesi"),
          .outDirHeader = QStringLiteral("Çıkış klasörü"),
          .outDirDefault = QStringLiteral("Orijinalin yanına"),
          .chooseFolder = QStringLiteral("Klasör seç…"),
          .resetFolder = QStringLiteral("Varsayılan"),
          .filesHeader = QStringLiteral("HEIC dosyaları"),
          .addFiles = QStringLiteral("HEIC dosyaları ekle…"),
          .clearList = QStringLiteral("Listeyi temizle"),
          .emptyFiles = QStringLiteral("Dönüştürmek için iPhone fotoğrafları ekleyin"),
          .remove = QStringLiteral("Kaldır"),
          .infoText = QStringLiteral("Dönüştürme, Windows’un Gezgin’deki küçük resimler için kullandığı HEIF kodeğinin aynısını kullanır — üçüncü taraf DLL yoktur. Kodek eksikse uygulama, Microsoft’un ücretsiz uzantısına tek tıkla açılan bir bağlantı sunar."),
          .idleTitle = QStringLiteral("iPhone fotoğrafları → her yerde açılan JPEG’ler"),
          .idleSubtitle = QStringLiteral("HEIC/HEIF dosyalarını seçtiğiniz kalitede, toplu olarak JPG’ye dönüştürün. Her şey bu PC’de gerçekleşir."),
          .converting = QStringLiteral("Dönüştürülüyor…"),
          .statusNoCodec = QStringLiteral("HEIF kodeği yüklü değil"),
          .noCodecHint = QStringLiteral("Microsoft Store’dan “HEIF Görüntü Uzantıları”nı yükleyin — ücretsiz, tek tıkla; üstelik Gezgin’de HEIC küçük resimleri de görünür."),
          .openStore = QStringLiteral("Microsoft Store’u aç"),
          .statusFailed = QStringLiteral("Dönüştürülemedi"),
          .stop = QStringLiteral("Durdur"),
          .showInFolder = QStringLiteral("Klasörde göster"),
      }) {}
// clang-format on

QString AppStringsTr::convertButton(int n) const {
    // This wording needs no plural form, so it reads right for every count.
    return QString::number(n) + QStringLiteral(" dosyayı dönüştür");
}

// The counts lead and are not checked against each other: 3 and 10 give "3 / 10 tamamlandı".
QString AppStringsTr::progressLine(int done, int total) const {
    return QString::number(done) + QStringLiteral(" / ") + QString::number(total) +
           QStringLiteral(" tamamlandı");
}

// The label ends in the percent sign, so the number is appended straight after it: 42 yields
// "Toplam tasarruf: %42".
QString AppStringsTr::headerSaved(int percent) const {
    // Turkish writes the percent sign before the number, minus sign included: %-35.
    return QStringLiteral("Toplam tasarruf: %") + QString::number(percent);
}

// The same sign-first order as headerSaved, with the word after the number: 42 gives "%42
// tasarruf".
QString AppStringsTr::savedLine(int percent) const {
    return QStringLiteral("%") + QString::number(percent) + QStringLiteral(" tasarruf");
}

}  // namespace tulvio
