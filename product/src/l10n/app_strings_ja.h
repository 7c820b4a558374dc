#pragma once

#include "l10n/app_strings.h"

namespace tulvio {

// The product's texts in Japanese.
class AppStringsJa final : public AppStrings {
public:
    static const AppStringsJa& instance();

    QString qualityLabel() const override;
    QString outDirHeader() const override;
    QString outDirDefault() const override;
    QString chooseFolder() const override;
    QString resetFolder() const override;
    QString filesHeader() const override;
    QString addFiles() const override;
    QString clearList() const override;
    QString emptyFiles() const override;
    QString remove() const override;
    QString infoText() const override;
    QString convertButton(int n) const override;
    QString idleTitle() const override;
    QString idleSubtitle() const override;
    QString converting() const override;
    QString progressLine(int done, int total) const override;
    QString statusNoCodec() const override;
    QString noCodecHint() const override;
    QString openStore() const override;
    QString headerSaved(int percent) const override;
    QString savedLine(int percent) const override;
    QString statusFailed() const override;

private:
    AppStringsJa() = default;
};

}  // namespace tulvio
