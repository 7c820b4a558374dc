/*
 * Picks, for a language, the three Linux texts about the HEIF decoder: the info text, the hint
 * shown when the HEVC decoder is missing, and the label of the button that opens a software
 * centre. The table is built once and searched linearly on each call. A language the table lacks
 * gets the English entry. The returned reference points into static storage, so callers may keep
 * it for the life of the program. The package name "libheif-plugin-libde265" stays untranslated in
 * every language, so a user can type it into a package manager exactly as shown.
 */
#include "l10n/linux_decoder_texts.h"

#include <array>
#include <utility>

namespace tulvio {

using olvane::OlvaneLocale;

// Each text stays whole on one line, so it can be read and searched exactly as shown. Each is
// about as long as its Windows counterpart, so the info box and the missing-decoder card keep
// their layout in every language.
// clang-format off
const DecoderTexts& linuxDecoderTexts(OlvaneLocale locale) {
    // The array is sized for sixteen entries, and sixteen are written: en, ru, id, cs, de, es, fr,
    // it, nl, pl, pt, sv, tr, zh, ja and ko. If the size were larger than the number of entries,
    // the extra slots would be value-initialized pairs with empty texts that the search could
    // still match. The three strings of each entry fill DecoderTexts in field order: infoText,
    // noCodecHint and openStore. The third string therefore lands in the field named openStore
    // even though it names a software centre, not a store. English must stay first, because the
    // fallback below takes the front entry.
    static const std::array<std::pair<OlvaneLocale, DecoderTexts>, 16> tables{{
        {OlvaneLocale::en, {
            QStringLiteral("Photos are converted on this computer by the system’s HEIF decoder (libheif) and JPEG encoder — nothing is uploaded. Date, camera, place and colour profile are kept, and each picture is turned upright."),
            QStringLiteral("Install the HEVC decoder for libheif — on newer distributions the package “libheif-plugin-libde265” — then convert again."),
            QStringLiteral("Open software centre")}},
        {OlvaneLocale::ru, {
            QStringLiteral("Фото конвертируются прямо на этом компьютере системным декодером HEIF (libheif) и кодером JPEG — ничего никуда не отправляется. Дата, камера, место съёмки и цветовой профиль сохраняются, а снимок встаёт правильной стороной вверх."),
            QStringLiteral("Установите декодер HEVC для libheif — в новых дистрибутивах это пакет «libheif-plugin-libde265» — и запустите конвертацию ещё раз."),
            QStringLiteral("Открыть центр приложений")}},
        {OlvaneLocale::id, {
            QStringLiteral("Foto dikonversi di komputer ini oleh dekoder HEIF sistem (libheif) dan enkoder JPEG — tidak ada yang diunggah. Tanggal, kamera, lokasi, dan profil warna tetap tersimpan, dan setiap gambar diputar ke posisi tegak."),
            QStringLiteral("Pasang dekoder HEVC untuk libheif — di distribusi yang lebih baru nama paketnya “libheif-plugin-libde265” — lalu konversi ulang."),
            QStringLiteral("Buka pusat perangkat lunak")}},
        {OlvaneLocale::cs, {
            QStringLiteral("Fotky se převádějí přímo v tomto počítači systémovým dekodérem HEIF (libheif) a kodérem JPEG — nic se nikam neodesílá. Datum, fotoaparát, místo a barevný profil zůstanou zachovány a snímek se natočí správnou stranou nahoru."),
            QStringLiteral("Nainstalujte dekodér HEVC pro libheif — v novějších distribucích je to balíček „libheif-plugin-libde265“ — a převeďte fotky znovu."),
            QStringLiteral("Otevřít centrum softwaru")}},
        {OlvaneLocale::de, {
            QStringLiteral("Die Fotos werden auf diesem Computer vom HEIF-Decoder des Systems (libheif) und dem JPEG-Encoder umgewandelt — nichts wird hochgeladen. Datum, Kamera, Aufnahmeort und Farbprofil bleiben erhalten, und jedes Bild steht richtig herum."),
            QStringLiteral("Installieren Sie den HEVC-Decoder für libheif — auf neueren Distributionen das Paket „libheif-plugin-libde265“ — und konvertieren Sie erneut."),
            QStringLiteral("Softwarecenter öffnen")}},
        {OlvaneLocale::es, {
            QStringLiteral("Las fotos se convierten en este equipo con el decodificador HEIF del sistema (libheif) y su codificador JPEG — no se sube nada. Se conservan la fecha, la cámara, el lugar y el perfil de color, y cada imagen se endereza."),
            QStringLiteral("Instala el decodificador HEVC para libheif — en las distribuciones más recientes, el paquete «libheif-plugin-libde265» — y vuelve a convertir."),
            QStringLiteral("Abrir centro de software")}},
        {OlvaneLocale::fr, {
            QStringLiteral("Les photos sont converties sur cet ordinateur par le décodeur HEIF du système (libheif) et son encodeur JPEG — rien n’est envoyé en ligne. Date, appareil, lieu et profil colorimétrique sont conservés, et chaque image est remise à l’endroit."),
            QStringLiteral("Installez le décodeur HEVC pour libheif — sur les distributions récentes, le paquet « libheif-plugin-libde265 » — puis relancez la conversion."),
            QStringLiteral("Ouvrir la logithèque")}},
        {OlvaneLocale::it, {
            QStringLiteral("Le foto vengono convertite su questo computer dal decodificatore HEIF di sistema (libheif) e dal codificatore JPEG — nulla viene caricato online. Data, fotocamera, luogo e profilo colore restano, e ogni immagine viene raddrizzata."),
            QStringLiteral("Installa il decodificatore HEVC per libheif — nelle distribuzioni più recenti è il pacchetto «libheif-plugin-libde265» — e converti di nuovo."),
            QStringLiteral("Apri il centro software")}},
        {OlvaneLocale::nl, {
            QStringLiteral("De foto’s worden op deze computer omgezet door de HEIF-decoder van het systeem (libheif) en de JPEG-encoder — er wordt niets geüpload. Datum, camera, locatie en kleurprofiel blijven behouden, en elke foto wordt rechtop gezet."),
            QStringLiteral("Installeer de HEVC-decoder voor libheif — op nieuwere distributies is dat het pakket “libheif-plugin-libde265” — en converteer opnieuw."),
            QStringLiteral("Softwarecentrum openen")}},
        {OlvaneLocale::pl, {
            QStringLiteral("Zdjęcia są konwertowane na tym komputerze przez systemowy dekoder HEIF (libheif) i koder JPEG — nic nie jest wysyłane. Data, aparat, miejsce i profil kolorów zostają zachowane, a każde zdjęcie jest obracane właściwą stroną do góry."),
            QStringLiteral("Zainstaluj dekoder HEVC dla libheif — w nowszych dystrybucjach to pakiet „libheif-plugin-libde265” — i skonwertuj zdjęcia ponownie."),
            QStringLiteral("Otwórz centrum oprogramowania")}},
        {OlvaneLocale::pt, {
            QStringLiteral("As fotos são convertidas neste computador pelo decodificador HEIF do sistema (libheif) e pelo codificador JPEG — nada é enviado. Data, câmera, local e perfil de cor são mantidos, e cada imagem fica na posição certa."),
            QStringLiteral("Instale o decodificador HEVC para o libheif — nas distribuições mais novas, o pacote “libheif-plugin-libde265” — e converta de novo."),
            QStringLiteral("Abrir a central de programas")}},
        {OlvaneLocale::sv, {
            QStringLiteral("Bilderna konverteras på den här datorn av systemets HEIF-avkodare (libheif) och JPEG-kodare — inget laddas upp. Datum, kamera, plats och färgprofil behålls, och varje bild vänds rätt."),
            QStringLiteral("Installera HEVC-avkodaren för libheif — i nyare distributioner paketet ”libheif-plugin-libde265” — och konvertera sedan igen."),
            QStringLiteral("Öppna programcentralen")}},
        {OlvaneLocale::tr, {
            QStringLiteral("Fotoğraflar bu bilgisayarda, sistemin HEIF kod çözücüsü (libheif) ve JPEG kodlayıcısıyla dönüştürülür — hiçbir şey internete yüklenmez. Tarih, kamera, konum ve renk profili korunur; her resim de doğru yöne çevrilir."),
            QStringLiteral("libheif için HEVC kod çözücüsünü yükleyin — yeni dağıtımlarda “libheif-plugin-libde265” paketi — ve yeniden dönüştürün."),
            QStringLiteral("Yazılım merkezini aç")}},
        {OlvaneLocale::zh, {
            QStringLiteral("照片在本机由系统的 HEIF 解码器（libheif）和 JPEG 编码器转换 —— 不会上传任何内容。拍摄日期、相机、地点和色彩配置文件都会保留，照片也会自动转正。"),
            QStringLiteral("请安装 libheif 的 HEVC 解码器 —— 较新的发行版中为“libheif-plugin-libde265”软件包 —— 然后重新转换。"),
            QStringLiteral("打开软件中心")}},
        {OlvaneLocale::ja, {
            QStringLiteral("写真はこのコンピューター上で、システムの HEIF デコーダー（libheif）と JPEG エンコーダーによって変換されます。何もアップロードされません。撮影日時、カメラ、撮影場所、カラープロファイルは保持され、画像は正しい向きに回転されます。"),
            QStringLiteral("libheif 用の HEVC デコーダーをインストールしてから、もう一度変換してください。新しいディストリビューションでは「libheif-plugin-libde265」パッケージです。"),
            QStringLiteral("ソフトウェアセンターを開く")}},
        {OlvaneLocale::ko, {
            QStringLiteral("사진은 이 컴퓨터에서 시스템의 HEIF 디코더(libheif)와 JPEG 인코더로 변환되며, 아무것도 업로드되지 않습니다. 촬영 날짜, 카메라, 장소, 색 프로필은 그대로 유지되고 사진은 바른 방향으로 회전됩니다."),
            QStringLiteral("libheif용 HEVC 디코더를 설치한 뒤 다시 변환하세요. 최신 배포판에서는 “libheif-plugin-libde265” 패키지입니다."),
            QStringLiteral("소프트웨어 센터 열기")}},
    }};
    // A linear scan over at most sixteen pairs. The first entry whose key matches wins, so if a
    // locale were listed twice, its later entry would never be returned.
    for (const auto& [key, texts] : tables) {
        // Returns a reference to the texts inside the static array, not a copy, so the call costs
        // no string allocation.
        if (key == locale) return texts;
    }
    // Reached only when no key equals the locale; the front entry is English, so for example a
    // locale added to the enum but not to this table falls back to English.
    return tables.front().second;
}
// clang-format on

}  // namespace tulvio
