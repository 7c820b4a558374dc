/*
 * Chooses one of three noun forms from a number's last one and last two digits, then returns the
 * string given for that form.
 */
#include "l10n/plural_form.h"

namespace tulvio {

namespace {

// C++ % keeps the sign of n, so -3 % 10 is -3; adding 10 and taking % again gives 7.
int nonNegativeRemainder(int n, int divisor) { return ((n % divisor) + divisor) % divisor; }

}  // namespace

PluralForm threeFormPlural(int n) {
    const int r10 = nonNegativeRemainder(n, 10);
    const int r100 = nonNegativeRemainder(n, 100);
    if (r10 == 1 && r100 != 11) return PluralForm::one;
    if (r10 >= 2 && r10 <= 4 && (r100 < 12 || r100 > 14)) return PluralForm::few;
    return PluralForm::many;
}

QString pick(PluralForm form, const QString& one, const QString& few, const QString& many) {
    switch (form) {
        case PluralForm::one:
            return one;
        case PluralForm::few:
            return few;
        case PluralForm::many:
            break;
    }
    // Reached for many, and for any other value a cast puts into the enum.
    return many;
}

}  // namespace tulvio
