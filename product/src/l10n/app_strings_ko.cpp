/*
 * Supplies the Korean wording of the product's texts through one shared AppStringsKo object. The
 * constructor hands the ko locale and the fixed labels to the AppStrings base as designated
 * initializers, whose names must follow the base's declaration order. The overrides build the
 * texts that embed a number on each call, putting the number before the verb as Korean does.
 */
#include "l10n/app_strings_ko.h"

namespace tulvio {

// Every caller gets the same AppStringsKo, created once by the function-local static on first use.
const AppStringsKo& AppStringsKo::instance() {
    // The static lives until program exit, so callers may keep the reference for the whole run.
    static const AppStringsKo strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
AppStringsKo::AppStringsKo()
    : AppStrings(olvane::OlvaneLocale::ko, {
          .qualityLabel = QStringLiteral("JPEG 품질"),
          .outDirHeader = QStringLiteral("출력 폴더"),
          .outDirDefault = QStringLiteral("원본 옆에"),
          .chooseFolder = QStringLiteral("선택…"),
          .resetFolder = QStringLiteral("기본값"),
          .filesHeader = QStringLiteral("HEIC 파일"),
          .addFiles = QStringLiteral("HEIC 파일 추가…"),
          .clearList = QStringLiteral("목록 비우기"),
          .emptyFiles = QStringLiteral("변환할 iPhone 사진을 추가하세요"),
          .remove = QStringLiteral("제거"),
          .infoText = QStringLiteral("변환에는 Windows가 탐색기 미리보기에 사용하는 것과 똑같은 HEIF 코덱을 사용합니다. 서드파티 DLL은 포함하지 않습니다. 코덱이 없으면 Microsoft의 무료 확장 기능으로 이동하는 클릭 한 번 링크를 안내합니다."),
          .idleTitle = QStringLiteral("iPhone 사진 → 어디서나 열리는 JPEG"),
          .idleSubtitle = QStringLiteral("HEIC/HEIF를 원하는 품질로 한꺼번에 JPG로 변환하세요. 모든 작업은 이 PC에서 이루어집니다."),
          .converting = QStringLiteral("변환 중…"),
          .statusNoCodec = QStringLiteral("HEIF 코덱이 설치되어 있지 않습니다"),
          .noCodecHint = QStringLiteral("Microsoft Store에서 “HEIF 이미지 확장”을 설치하세요. 무료이고 클릭 한 번이면 되며, 탐색기에서 HEIC 미리보기도 표시됩니다."),
          .openStore = QStringLiteral("Microsoft Store 열기"),
          .statusFailed = QStringLiteral("변환하지 못했습니다"),
          .stop = QStringLiteral("중지"),
          .showInFolder = QStringLiteral("폴더에서 보기"),
      }) {}
// clang-format on

QString AppStringsKo::convertButton(int n) const {
    // This wording needs no plural form, so it reads right for every count.
    return QString::number(n) + QStringLiteral("장 변환");
}

// The counts come first and are not checked: 3 and 10 give "3 / 10 완료".
QString AppStringsKo::progressLine(int done, int total) const {
    return QString::number(done) + QStringLiteral(" / ") + QString::number(total) +
           QStringLiteral(" 완료");
}

// The number sits between the prefix and the verb: 42 yields "총 42% 절감".
QString AppStringsKo::headerSaved(int percent) const {
    return QStringLiteral("총 ") + QString::number(percent) + QStringLiteral("% 절감");
}

// Same phrase as headerSaved without the leading "총", e.g. "42% 절감".
QString AppStringsKo::savedLine(int percent) const {
    return QString::number(percent) + QStringLiteral("% 절감");
}

}  // namespace tulvio
