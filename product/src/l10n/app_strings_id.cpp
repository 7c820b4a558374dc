/*
 * Supplies the Indonesian wording of the product's texts through one shared AppStringsId object.
 * The constructor passes the id locale and the fixed labels to the AppStrings base as designated
 * initializers, whose names must follow the declaration order of the base's text structure. The
 * overrides below build the texts that carry a number on each call, and they keep no state of
 * their own.
 */
#include "l10n/app_strings_id.h"

namespace tulvio {

// Returns the single AppStringsId, created lazily by the function-local static on the first call
// and kept until program exit, so callers may hold the reference.
const AppStringsId& AppStringsId::instance() {
    static const AppStringsId strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
AppStringsId::AppStringsId()
    : AppStrings(olvane::OlvaneLocale::id, {
          .qualityLabel = QStringLiteral("Kualitas JPEG"),
          .outDirHeader = QStringLiteral("Folder hasil"),
          .outDirDefault = QStringLiteral("Di samping file asli"),
          .chooseFolder = QStringLiteral("Pilih…"),
          .resetFolder = QStringLiteral("Default"),
          .filesHeader = QStringLiteral("File HEIC"),
          .addFiles = QStringLiteral("Tambah file HEIC…"),
          .clearList = QStringLiteral("Kosongkan daftar"),
          .emptyFiles = QStringLiteral("Tambahkan foto iPhone untuk dikonversi"),
          .remove = QStringLiteral("Hapus"),
          .infoText = QStringLiteral("Konversi memakai codec HEIF yang sama dengan yang dipakai Windows untuk thumbnail di Explorer — tanpa menyertakan DLL pihak ketiga. Jika codec belum ada, aplikasi menawarkan tautan sekali klik ke ekstensi gratis dari Microsoft."),
          .idleTitle = QStringLiteral("Foto iPhone → JPEG universal"),
          .idleSubtitle = QStringLiteral("Konversi HEIC/HEIF ke JPG sekaligus banyak, dengan kualitas pilihan Anda. Semuanya diproses di PC ini."),
          .converting = QStringLiteral("Mengonversi…"),
          .statusNoCodec = QStringLiteral("Codec HEIF belum terpasang"),
          .noCodecHint = QStringLiteral("Pasang “Ekstensi Gambar HEIF” dari Microsoft Store — gratis, sekali klik; Explorer juga akan menampilkan thumbnail HEIC."),
          .openStore = QStringLiteral("Buka Microsoft Store"),
          .statusFailed = QStringLiteral("Gagal dikonversi"),
          .stop = QStringLiteral("Hentikan"),
          .showInFolder = QStringLiteral("Tampilkan di folder"),
      }) {}
// clang-format on

QString AppStringsId::convertButton(int n) const {
    // The literal for one spells exactly what the general line below would build; Indonesian uses
    // "file" for every count, so both paths read alike.
    if (n == 1) return QStringLiteral("Konversi 1 file");
    // Every other count, including 0 and negatives, goes through here: 4 gives "Konversi 4 file".
    return QStringLiteral("Konversi ") + QString::number(n) + QStringLiteral(" file");
}

// The two counts are printed unchecked, so a done above total shows as is; 3 and 7 give "selesai 3
// dari 7".
QString AppStringsId::progressLine(int done, int total) const {
    return QStringLiteral("selesai ") + QString::number(done) + QStringLiteral(" dari ") +
           QString::number(total);
}

// No space sits before the percent sign here, unlike the French and Swedish texts: 42 yields
// "Total hemat: 42%".
QString AppStringsId::headerSaved(int percent) const {
    return QStringLiteral("Total hemat: ") + QString::number(percent) + QStringLiteral("%");
}

// Same format as headerSaved without the "Total" prefix, e.g. "hemat 42%".
QString AppStringsId::savedLine(int percent) const {
    return QStringLiteral("hemat ") + QString::number(percent) + QStringLiteral("%");
}

}  // namespace tulvio
