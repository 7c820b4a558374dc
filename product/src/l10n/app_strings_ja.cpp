/*
 * Supplies the Japanese wording of the product's texts through one shared AppStringsJa object. The
 * constructor hands the ja locale and the fixed labels to the AppStrings base as designated
 * initializers, in the order the base's text structure declares. The overrides place the number
 * first and the word after it, matching Japanese word order, and build the result anew on each
 * call.
 */
#include "l10n/app_strings_ja.h"

namespace tulvio {

// The only way to get the Japanese texts, since the constructor is private; every caller shares
// one object.
const AppStringsJa& AppStringsJa::instance() {
    // Built on the first call and kept until program exit, so the returned reference never
    // outlives its object.
    static const AppStringsJa strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
AppStringsJa::AppStringsJa()
    : AppStrings(olvane::OlvaneLocale::ja, {
          .qualityLabel = QStringLiteral("JPEG 品質"),
          .outDirHeader = QStringLiteral("出力先フォルダー"),
          .outDirDefault = QStringLiteral("元のファイルと同じ場所"),
          .chooseFolder = QStringLiteral("選択…"),
          .resetFolder = QStringLiteral("既定"),
          .filesHeader = QStringLiteral("HEIC ファイル"),
          .addFiles = QStringLiteral("HEIC ファイルを追加…"),
          .clearList = QStringLiteral("リストをクリア"),
          .emptyFiles = QStringLiteral("変換する iPhone の写真を追加してください"),
          .remove = QStringLiteral("削除"),
          .infoText = QStringLiteral("変換には、Windows がエクスプローラーのサムネイルに使っているのと同じ HEIF コーデックを使用します。サードパーティ製 DLL は同梱していません。コーデックがない場合は、Microsoft の無料拡張機能へのワンクリックリンクを表示します。"),
          .idleTitle = QStringLiteral("iPhone の写真 → どこでも開ける JPEG"),
          .idleSubtitle = QStringLiteral("HEIC/HEIF を選んだ品質でまとめて JPG に変換します。処理はすべてこの PC 内で行われます。"),
          .converting = QStringLiteral("変換中…"),
          .statusNoCodec = QStringLiteral("HEIF コーデックがインストールされていません"),
          .noCodecHint = QStringLiteral("Microsoft Store から「HEIF 画像拡張機能」をインストールしてください。無料でワンクリック、エクスプローラーでも HEIC のサムネイルが表示されます。"),
          .openStore = QStringLiteral("Microsoft Store を開く"),
          .statusFailed = QStringLiteral("変換できませんでした"),
          .stop = QStringLiteral("中止"),
          .showInFolder = QStringLiteral("フォルダーに表示"),
      }) {}
// clang-format on

QString AppStringsJa::convertButton(int n) const {
    // This wording needs no plural form, so it reads right for every count.
    return QString::number(n) + QStringLiteral(" 枚を変換");
}

// The number comes before the word here: 3 and 10 give "3 / 10 完了"; neither count is checked
// against the other.
QString AppStringsJa::progressLine(int done, int total) const {
    return QString::number(done) + QStringLiteral(" / ") + QString::number(total) +
           QStringLiteral(" 完了");
}

// The colon is the full-width form used in Japanese text, and no space follows it: 42 yields
// "合計削減：42%".
QString AppStringsJa::headerSaved(int percent) const {
    return QStringLiteral("合計削減：") + QString::number(percent) + QStringLiteral("%");
}

// A half-width space separates the word from the number: 42 gives "削減 42%".
QString AppStringsJa::savedLine(int percent) const {
    return QStringLiteral("削減 ") + QString::number(percent) + QStringLiteral("%");
}

}  // namespace tulvio
