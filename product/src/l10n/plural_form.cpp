#include "l10n/plural_form.h"

#include <QtGlobal>

namespace tulvio {

namespace {

// Both languages choose by the magnitude, so -2 takes the form of 2. Widened first so that the
// magnitude of the smallest int is representable.
qint64 magnitude(int n) { return n < 0 ? -static_cast<qint64>(n) : n; }

}  // namespace

PluralForm czechPluralForm(int n) {
    const qint64 m = magnitude(n);
    if (m == 1) return PluralForm::one;
    if (m >= 2 && m <= 4) return PluralForm::few;
    return PluralForm::many;
}

PluralForm polishPluralForm(int n) {
    const qint64 m = magnitude(n);
    if (m == 1) return PluralForm::one;
    const qint64 r10 = m % 10;
    const qint64 r100 = m % 100;
    if (r10 >= 2 && r10 <= 4 && !(r100 >= 12 && r100 <= 14)) return PluralForm::few;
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
    return many;
}

}  // namespace tulvio
