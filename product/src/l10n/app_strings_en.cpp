/*
 * English table of converter screen texts: fixed texts go to the AppStrings constructor, and the
 * four texts around a number are built by concatenation around QString::number, which writes ASCII
 * digits without grouping and a hyphen-minus for negatives.
 */
#include "l10n/app_strings_en.h"

namespace tulvio {

// The static local is built on first call and lives to program exit, so every call returns the
// same address, which appStringsFor stores and appStringsProvider compares.
const AppStringsEn& AppStringsEn::instance() {
    static const AppStringsEn strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
AppStringsEn::AppStringsEn()
    : AppStrings(olvane::OlvaneLocale::en, {
          .qualityLabel = QStringLiteral("JPEG quality"),
          .outDirHeader = QStringLiteral("Output folder"),
          .outDirDefault = QStringLiteral("Next to the original"),
          .chooseFolder = QStringLiteral("Choose…"),
          .resetFolder = QStringLiteral("Default"),
          .filesHeader = QStringLiteral("HEIC files"),
          .addFiles = QStringLiteral("Add HEIC files…"),
          .clearList = QStringLiteral("Clear list"),
          .emptyFiles = QStringLiteral("Add iPhone photos to convert"),
          .remove = QStringLiteral("Remove"),
          .infoText = QStringLiteral("Conversion uses the very same HEIF codec Windows uses for Explorer thumbnails — no third-party DLLs are bundled. If the codec is missing, the app offers a one-click link to the free Microsoft extension."),
          .idleTitle = QStringLiteral("iPhone photos → universal JPEGs"),
          .idleSubtitle = QStringLiteral("Convert HEIC/HEIF to JPG in a batch, at the quality you choose. Everything happens on this PC."),
          .converting = QStringLiteral("Converting…"),
          .statusNoCodec = QStringLiteral("HEIF codec is not installed"),
          .noCodecHint = QStringLiteral("Install “HEIF Image Extensions” from the Microsoft Store — free, one click, and Explorer gets HEIC thumbnails too."),
          .openStore = QStringLiteral("Open Microsoft Store"),
          .statusFailed = QStringLiteral("Could not convert"),
          .stop = QStringLiteral("Stop"),
          .showInFolder = QStringLiteral("Show in folder"),
      }) {}
// clang-format on

QString AppStringsEn::convertButton(int n) const {
    // Singular only for exactly 1; 0 gives Convert 0 files and 2 gives Convert 2 files.
    if (n == 1) return QStringLiteral("Convert 1 file");
    return QStringLiteral("Convert ") + QString::number(n) + QStringLiteral(" files");
}

// For 3 of 10 files: done 3 of 10.
QString AppStringsEn::progressLine(int done, int total) const {
    return QStringLiteral("done ") + QString::number(done) + QStringLiteral(" of ") +
           QString::number(total);
}

// No space before the sign here, unlike the Czech and German tables: 40 gives Total saved: 40%.
QString AppStringsEn::headerSaved(int percent) const {
    return QStringLiteral("Total saved: ") + QString::number(percent) + QStringLiteral("%");
}

// For a 35 percent saving: saved 35%.
QString AppStringsEn::savedLine(int percent) const {
    return QStringLiteral("saved ") + QString::number(percent) + QStringLiteral("%");
}

}  // namespace tulvio
