#pragma once

#include <QString>

namespace tulvio {

// The three noun forms that Czech and Polish choose between after a number.
enum class PluralForm { one, few, many };

// Czech: 1 soubor, 2–4 soubory, every other count souborů (21 souborů, 22 souborů).
PluralForm czechPluralForm(int n);

// Polish: 1 plik; pliki when the last digit is 2–4 except in 12–14 (2, 22, 102 pliki); every
// other count plików (0, 5, 11, 21, 112 plików).
PluralForm polishPluralForm(int n);

QString pick(PluralForm form, const QString& one, const QString& few, const QString& many);

}  // namespace tulvio
