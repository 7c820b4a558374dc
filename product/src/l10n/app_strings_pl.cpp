/*
 * Supplies the Polish wording of the product's texts through one shared AppStringsPl object. The
 * constructor hands the pl locale and the fixed labels to the AppStrings base as designated
 * initializers, which must follow the base's declaration order. The button text chooses among
 * three noun forms through threeFormPlural and pick from plural_form.h; the progress and savings
 * texts only join literals with numbers from QString::number.
 */
#include "l10n/app_strings_pl.h"

#include "l10n/plural_form.h"

namespace tulvio {

// Returns the single Polish text object, shared by every caller.
const AppStringsPl& AppStringsPl::instance() {
    // Built on the first call only and kept until program exit, so the returned reference stays
    // valid for the whole run.
    static const AppStringsPl strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
AppStringsPl::AppStringsPl()
    : AppStrings(olvane::OlvaneLocale::pl, {
          .qualityLabel = QStringLiteral("Jakość JPEG"),
          .outDirHeader = QStringLiteral("Folder wynikowy"),
          .outDirDefault = QStringLiteral("Obok oryginału"),
          .chooseFolder = QStringLiteral("Wybierz…"),
          .resetFolder = QStringLiteral("Domyślny"),
          .filesHeader = QStringLiteral("Pliki HEIC"),
          .addFiles = QStringLiteral("Dodaj pliki HEIC…"),
          .clearList = QStringLiteral("Wyczyść listę"),
          .emptyFiles = QStringLiteral("Dodaj zdjęcia z iPhone’a do konwersji"),
          .remove = QStringLiteral("Usuń"),
          .infoText = QStringLiteral("Konwersja korzysta z tego samego kodeka HEIF, którego Windows używa do miniatur w Eksploratorze — żadne obce biblioteki DLL nie są dołączane. Jeśli kodeka brakuje, aplikacja proponuje jednym kliknięciem darmowe rozszerzenie Microsoftu."),
          .idleTitle = QStringLiteral("Zdjęcia z iPhone’a → uniwersalne JPEG-i"),
          .idleSubtitle = QStringLiteral("Konwertuj HEIC/HEIF do JPG partiami, w wybranej jakości. Wszystko odbywa się na tym PC."),
          .converting = QStringLiteral("Konwertowanie…"),
          .statusNoCodec = QStringLiteral("Kodek HEIF nie jest zainstalowany"),
          .noCodecHint = QStringLiteral("Zainstaluj „Rozszerzenia obrazów HEIF” z Microsoft Store — bezpłatnie, jednym kliknięciem; w Eksploratorze pojawią się też miniatury HEIC."),
          .openStore = QStringLiteral("Otwórz Microsoft Store"),
          .statusFailed = QStringLiteral("Nie udało się skonwertować"),
          .stop = QStringLiteral("Zatrzymaj"),
          .showInFolder = QStringLiteral("Pokaż w folderze"),
      }) {}
// clang-format on

QString AppStringsPl::convertButton(int n) const {
    // threeFormPlural(n) selects one of the three noun forms, passed to pick in the order
    // singular, few, many; that order must match what pick expects.
    const QString word = pick(threeFormPlural(n), QStringLiteral("plik"), QStringLiteral("pliki"),
                              QStringLiteral("plików"));
    // The noun comes before the number inside the parentheses, so n = 5 yields "Konwertuj ("
    // followed by the chosen noun, ": 5" and ")".
    return QStringLiteral("Konwertuj (") + word + QStringLiteral(": ") + QString::number(n) +
           QStringLiteral(")");
}

// Both counts are printed unchecked: 3 and 8 give "gotowe 3 z 8".
QString AppStringsPl::progressLine(int done, int total) const {
    return QStringLiteral("gotowe ") + QString::number(done) + QStringLiteral(" z ") +
           QString::number(total);
}

// No space precedes the percent sign; 42 gives "Łącznie zaoszczędzono: 42%".
QString AppStringsPl::headerSaved(int percent) const {
    return QStringLiteral("Łącznie zaoszczędzono: ") + QString::number(percent) +
           QStringLiteral("%");
}

// Same number format as headerSaved, without the "Łącznie" prefix: "zaoszczędzono 42%".
QString AppStringsPl::savedLine(int percent) const {
    return QStringLiteral("zaoszczędzono ") + QString::number(percent) + QStringLiteral("%");
}

}  // namespace tulvio
