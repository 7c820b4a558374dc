#include "l10n/app_strings_ko.h"

namespace tulvio {

const AppStringsKo& AppStringsKo::instance() {
    static const AppStringsKo strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
QString AppStringsKo::qualityLabel() const { return QStringLiteral("JPEG 품질"); }
QString AppStringsKo::outDirHeader() const { return QStringLiteral("출력 폴더"); }
QString AppStringsKo::outDirDefault() const { return QStringLiteral("원본 옆에"); }
QString AppStringsKo::chooseFolder() const { return QStringLiteral("선택…"); }
QString AppStringsKo::resetFolder() const { return QStringLiteral("기본값"); }
QString AppStringsKo::filesHeader() const { return QStringLiteral("HEIC 파일"); }
QString AppStringsKo::addFiles() const { return QStringLiteral("HEIC 파일 추가…"); }
QString AppStringsKo::clearList() const { return QStringLiteral("목록 비우기"); }
QString AppStringsKo::emptyFiles() const { return QStringLiteral("변환할 iPhone 사진을 추가하세요"); }
QString AppStringsKo::remove() const { return QStringLiteral("제거"); }
QString AppStringsKo::infoText() const { return QStringLiteral("변환에는 Windows가 탐색기 미리보기에 사용하는 것과 똑같은 HEIF 코덱을 사용합니다. 서드파티 DLL은 포함하지 않습니다. 코덱이 없으면 Microsoft의 무료 확장 기능으로 이동하는 클릭 한 번 링크를 안내합니다."); }
QString AppStringsKo::idleTitle() const { return QStringLiteral("iPhone 사진 → 어디서나 열리는 JPEG"); }
QString AppStringsKo::idleSubtitle() const { return QStringLiteral("HEIC/HEIF를 원하는 품질로 한꺼번에 JPG로 변환하세요. 모든 작업은 이 PC에서 이루어집니다."); }
QString AppStringsKo::converting() const { return QStringLiteral("변환 중…"); }
QString AppStringsKo::statusNoCodec() const { return QStringLiteral("HEIF 코덱이 설치되어 있지 않습니다"); }
QString AppStringsKo::noCodecHint() const { return QStringLiteral("Microsoft Store에서 “HEIF 이미지 확장”을 설치하세요. 무료이고 클릭 한 번이면 되며, 탐색기에서 HEIC 미리보기도 표시됩니다."); }
QString AppStringsKo::openStore() const { return QStringLiteral("Microsoft Store 열기"); }
QString AppStringsKo::statusFailed() const { return QStringLiteral("변환하지 못했습니다"); }
// clang-format on

QString AppStringsKo::convertButton(int n) const {
    // This wording needs no plural form, so it reads right for every count.
    return QString::number(n) + QStringLiteral("장 변환");
}

QString AppStringsKo::progressLine(int done, int total) const {
    return QString::number(done) + QStringLiteral(" / ") + QString::number(total) +
           QStringLiteral(" 완료");
}

QString AppStringsKo::headerSaved(int percent) const {
    return QStringLiteral("총 ") + QString::number(percent) + QStringLiteral("% 절감");
}

QString AppStringsKo::savedLine(int percent) const {
    return QString::number(percent) + QStringLiteral("% 절감");
}

}  // namespace tulvio
