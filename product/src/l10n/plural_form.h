#pragma once

#include <QString>

namespace tulvio {

// The three noun forms that Czech and Polish choose between after a number.
enum class PluralForm { one, few, many };

// The rule both languages use for the convert button: 1, 21, 31, 101 take the one form; 2–4,
// 22–24, 102 the few form; 0, 5–20, 25–30 and 111–114 the many form. Remainders are taken as
// non-negative, so a negative count never indexes outside the forms.
PluralForm threeFormPlural(int n);

QString pick(PluralForm form, const QString& one, const QString& few, const QString& many);

}  // namespace tulvio
