/*
 * Declares the Japanese texts; the private constructor leaves instance() as the only source of the
 * one shared object, and final stops further subclassing.
 */
#pragma once

#include "l10n/app_strings.h"

namespace tulvio {

// The product's texts in Japanese.
class AppStringsJa final : public AppStrings {
public:
    static const AppStringsJa& instance();

    QString convertButton(int n) const override;
    QString progressLine(int done, int total) const override;
    QString headerSaved(int percent) const override;
    QString savedLine(int percent) const override;

private:
    AppStringsJa();
};

}  // namespace tulvio
