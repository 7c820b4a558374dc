/*
 * Supplies the Chinese texts of the app. One instance, built on first use, hands the fixed labels
 * to the AppStrings base together with the zh locale. The four methods that take counts or
 * percentages each build their text by placing QString::number of the argument between fixed
 * Chinese pieces.
 */
#include "l10n/app_strings_zh.h"

namespace tulvio {

const AppStringsZh& AppStringsZh::instance() {
    // A function-local static is built once, on the first call, and C++ makes that first
    // construction thread-safe; the returned reference stays valid until the program exits.
    static const AppStringsZh strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
AppStringsZh::AppStringsZh()
    : AppStrings(olvane::OlvaneLocale::zh, {
          .qualityLabel = QStringLiteral("JPEG 质量"),
          .outDirHeader = QStringLiteral("输出文件夹"),
          .outDirDefault = QStringLiteral("原图旁边"),
          .chooseFolder = QStringLiteral("选择…"),
          .resetFolder = QStringLiteral("默认"),
          .filesHeader = QStringLiteral("HEIC 文件"),
          .addFiles = QStringLiteral("添加 HEIC 文件…"),
          .clearList = QStringLiteral("清空列表"),
          .emptyFiles = QStringLiteral("添加要转换的 iPhone 照片"),
          .remove = QStringLiteral("移除"),
          .infoText = QStringLiteral("转换所用的是 Windows 在资源管理器中生成缩略图的同一个 HEIF 编解码器 —— 不捆绑任何第三方 DLL。如果缺少编解码器，应用会提供一键链接，安装微软的免费扩展。"),
          .idleTitle = QStringLiteral("iPhone 照片 → 通用的 JPEG"),
          .idleSubtitle = QStringLiteral("批量把 HEIC/HEIF 转成 JPG，质量由你决定。全部在本机完成。"),
          .converting = QStringLiteral("正在转换…"),
          .statusNoCodec = QStringLiteral("未安装 HEIF 编解码器"),
          .noCodecHint = QStringLiteral("从 Microsoft Store 安装“HEIF 图像扩展” —— 免费、一键完成；资源管理器也会显示 HEIC 缩略图。"),
          .openStore = QStringLiteral("打开 Microsoft Store"),
          .statusFailed = QStringLiteral("转换失败"),
          .stop = QStringLiteral("停止"),
          .showInFolder = QStringLiteral("在文件夹中显示"),
      }) {}
// clang-format on

QString AppStringsZh::convertButton(int n) const {
    // This wording needs no plural form, so it reads right for every count.
    return QStringLiteral("转换 ") + QString::number(n) + QStringLiteral(" 个文件");
}

// Both numbers are printed as given, with no check that done is at most total; for example, done 3
// and total 10 give "已完成 3 / 10".
QString AppStringsZh::progressLine(int done, int total) const {
    return QStringLiteral("已完成 ") + QString::number(done) + QStringLiteral(" / ") +
           QString::number(total);
}

// Differs from savedLine only in its prefix; a negative percent keeps its minus sign, so -5 gives
// "共节省 -5%".
QString AppStringsZh::headerSaved(int percent) const {
    return QStringLiteral("共节省 ") + QString::number(percent) + QStringLiteral("%");
}

QString AppStringsZh::savedLine(int percent) const {
    return QStringLiteral("节省 ") + QString::number(percent) + QStringLiteral("%");
}

}  // namespace tulvio
