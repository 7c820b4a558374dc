#include "l10n/app_strings_ja.h"

namespace tulvio {

const AppStringsJa& AppStringsJa::instance() {
    static const AppStringsJa strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
QString AppStringsJa::qualityLabel() const { return QStringLiteral("JPEG 品質"); }
QString AppStringsJa::outDirHeader() const { return QStringLiteral("出力先フォルダー"); }
QString AppStringsJa::outDirDefault() const { return QStringLiteral("元のファイルと同じ場所"); }
QString AppStringsJa::chooseFolder() const { return QStringLiteral("選択…"); }
QString AppStringsJa::resetFolder() const { return QStringLiteral("既定"); }
QString AppStringsJa::filesHeader() const { return QStringLiteral("HEIC ファイル"); }
QString AppStringsJa::addFiles() const { return QStringLiteral("HEIC ファイルを追加…"); }
QString AppStringsJa::clearList() const { return QStringLiteral("リストをクリア"); }
QString AppStringsJa::emptyFiles() const { return QStringLiteral("変換する iPhone の写真を追加してください"); }
QString AppStringsJa::remove() const { return QStringLiteral("削除"); }
QString AppStringsJa::infoText() const { return QStringLiteral("変換には、Windows がエクスプローラーのサムネイルに使っているのと同じ HEIF コーデックを使用します。サードパーティ製 DLL は同梱していません。コーデックがない場合は、Microsoft の無料拡張機能へのワンクリックリンクを表示します。"); }
QString AppStringsJa::idleTitle() const { return QStringLiteral("iPhone の写真 → どこでも開ける JPEG"); }
QString AppStringsJa::idleSubtitle() const { return QStringLiteral("HEIC/HEIF を選んだ品質でまとめて JPG に変換します。処理はすべてこの PC 内で行われます。"); }
QString AppStringsJa::converting() const { return QStringLiteral("変換中…"); }
QString AppStringsJa::statusNoCodec() const { return QStringLiteral("HEIF コーデックがインストールされていません"); }
QString AppStringsJa::noCodecHint() const { return QStringLiteral("Microsoft Store から「HEIF 画像拡張機能」をインストールしてください。無料でワンクリック、エクスプローラーでも HEIC のサムネイルが表示されます。"); }
QString AppStringsJa::openStore() const { return QStringLiteral("Microsoft Store を開く"); }
QString AppStringsJa::statusFailed() const { return QStringLiteral("変換できませんでした"); }
// clang-format on

QString AppStringsJa::convertButton(int n) const {
    // This wording needs no plural form, so it reads right for every count.
    return QString::number(n) + QStringLiteral(" 枚を変換");
}

QString AppStringsJa::progressLine(int done, int total) const {
    return QString::number(done) + QStringLiteral(" / ") + QString::number(total) +
           QStringLiteral(" 完了");
}

QString AppStringsJa::headerSaved(int percent) const {
    return QStringLiteral("合計削減：") + QString::number(percent) + QStringLiteral("%");
}

QString AppStringsJa::savedLine(int percent) const {
    return QStringLiteral("削減 ") + QString::number(percent) + QStringLiteral("%");
}

}  // namespace tulvio
