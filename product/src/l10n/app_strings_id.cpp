#include "l10n/app_strings_id.h"

namespace tulvio {

const AppStringsId& AppStringsId::instance() {
    static const AppStringsId strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
QString AppStringsId::qualityLabel() const { return QStringLiteral("Kualitas JPEG"); }
QString AppStringsId::outDirHeader() const { return QStringLiteral("Folder hasil"); }
QString AppStringsId::outDirDefault() const { return QStringLiteral("Di samping file asli"); }
QString AppStringsId::chooseFolder() const { return QStringLiteral("Pilih…"); }
QString AppStringsId::resetFolder() const { return QStringLiteral("Default"); }
QString AppStringsId::filesHeader() const { return QStringLiteral("File HEIC"); }
QString AppStringsId::addFiles() const { return QStringLiteral("Tambah file HEIC…"); }
QString AppStringsId::clearList() const { return QStringLiteral("Kosongkan daftar"); }
QString AppStringsId::emptyFiles() const { return QStringLiteral("Tambahkan foto iPhone untuk dikonversi"); }
QString AppStringsId::remove() const { return QStringLiteral("Hapus"); }
QString AppStringsId::infoText() const { return QStringLiteral("Konversi memakai codec HEIF yang sama dengan yang dipakai Windows untuk thumbnail di Explorer — tanpa menyertakan DLL pihak ketiga. Jika codec belum ada, aplikasi menawarkan tautan sekali klik ke ekstensi gratis dari Microsoft."); }
QString AppStringsId::idleTitle() const { return QStringLiteral("Foto iPhone → JPEG universal"); }
QString AppStringsId::idleSubtitle() const { return QStringLiteral("Konversi HEIC/HEIF ke JPG sekaligus banyak, dengan kualitas pilihan Anda. Semuanya diproses di PC ini."); }
QString AppStringsId::converting() const { return QStringLiteral("Mengonversi…"); }
QString AppStringsId::statusNoCodec() const { return QStringLiteral("Codec HEIF belum terpasang"); }
QString AppStringsId::noCodecHint() const { return QStringLiteral("Pasang “Ekstensi Gambar HEIF” dari Microsoft Store — gratis, sekali klik; Explorer juga akan menampilkan thumbnail HEIC."); }
QString AppStringsId::openStore() const { return QStringLiteral("Buka Microsoft Store"); }
QString AppStringsId::statusFailed() const { return QStringLiteral("Gagal dikonversi"); }
// clang-format on

QString AppStringsId::convertButton(int n) const {
    if (n == 1) return QStringLiteral("Konversi 1 file");
    return QStringLiteral("Konversi ") + QString::number(n) + QStringLiteral(" file");
}

QString AppStringsId::progressLine(int done, int total) const {
    return QStringLiteral("selesai ") + QString::number(done) + QStringLiteral(" dari ") +
           QString::number(total);
}

QString AppStringsId::headerSaved(int percent) const {
    return QStringLiteral("Total hemat: ") + QString::number(percent) + QStringLiteral("%");
}

QString AppStringsId::savedLine(int percent) const {
    return QStringLiteral("hemat ") + QString::number(percent) + QStringLiteral("%");
}

}  // namespace tulvio
