#include "l10n/app_strings_en.h"

namespace tulvio {

const AppStringsEn& AppStringsEn::instance() {
    static const AppStringsEn strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
QString AppStringsEn::qualityLabel() const { return QStringLiteral("JPEG quality"); }
QString AppStringsEn::outDirHeader() const { return QStringLiteral("Output folder"); }
QString AppStringsEn::outDirDefault() const { return QStringLiteral("Next to the original"); }
QString AppStringsEn::chooseFolder() const { return QStringLiteral("Choose…"); }
QString AppStringsEn::resetFolder() const { return QStringLiteral("Default"); }
QString AppStringsEn::filesHeader() const { return QStringLiteral("HEIC files"); }
QString AppStringsEn::addFiles() const { return QStringLiteral("Add HEIC files…"); }
QString AppStringsEn::clearList() const { return QStringLiteral("Clear list"); }
QString AppStringsEn::emptyFiles() const { return QStringLiteral("Add iPhone photos to convert"); }
QString AppStringsEn::remove() const { return QStringLiteral("Remove"); }
QString AppStringsEn::infoText() const { return QStringLiteral("Conversion uses the very same HEIF codec Windows uses for Explorer thumbnails — no third-party DLLs are bundled. If the codec is missing, the app offers a one-click link to the free Microsoft extension."); }
QString AppStringsEn::idleTitle() const { return QStringLiteral("iPhone photos → universal JPEGs"); }
QString AppStringsEn::idleSubtitle() const { return QStringLiteral("Convert HEIC/HEIF to JPG in a batch, at the quality you choose. Everything happens on this PC."); }
QString AppStringsEn::converting() const { return QStringLiteral("Converting…"); }
QString AppStringsEn::statusNoCodec() const { return QStringLiteral("HEIF codec is not installed"); }
QString AppStringsEn::noCodecHint() const { return QStringLiteral("Install “HEIF Image Extensions” from the Microsoft Store — free, one click, and Explorer gets HEIC thumbnails too."); }
QString AppStringsEn::openStore() const { return QStringLiteral("Open Microsoft Store"); }
QString AppStringsEn::statusFailed() const { return QStringLiteral("Could not convert"); }
// clang-format on

QString AppStringsEn::convertButton(int n) const {
    if (n == 1) return QStringLiteral("Convert 1 file");
    return QStringLiteral("Convert ") + QString::number(n) + QStringLiteral(" files");
}

QString AppStringsEn::progressLine(int done, int total) const {
    return QStringLiteral("done ") + QString::number(done) + QStringLiteral(" of ") +
           QString::number(total);
}

QString AppStringsEn::headerSaved(int percent) const {
    return QStringLiteral("Total saved: ") + QString::number(percent) + QStringLiteral("%");
}

QString AppStringsEn::savedLine(int percent) const {
    return QStringLiteral("saved ") + QString::number(percent) + QStringLiteral("%");
}

}  // namespace tulvio
