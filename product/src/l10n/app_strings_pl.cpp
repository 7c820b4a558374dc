#include "l10n/app_strings_pl.h"

#include "l10n/plural_form.h"

namespace tulvio {

const AppStringsPl& AppStringsPl::instance() {
    static const AppStringsPl strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
QString AppStringsPl::qualityLabel() const { return QStringLiteral("Jakość JPEG"); }
QString AppStringsPl::outDirHeader() const { return QStringLiteral("Folder wynikowy"); }
QString AppStringsPl::outDirDefault() const { return QStringLiteral("Obok oryginału"); }
QString AppStringsPl::chooseFolder() const { return QStringLiteral("Wybierz…"); }
QString AppStringsPl::resetFolder() const { return QStringLiteral("Domyślny"); }
QString AppStringsPl::filesHeader() const { return QStringLiteral("Pliki HEIC"); }
QString AppStringsPl::addFiles() const { return QStringLiteral("Dodaj pliki HEIC…"); }
QString AppStringsPl::clearList() const { return QStringLiteral("Wyczyść listę"); }
QString AppStringsPl::emptyFiles() const { return QStringLiteral("Dodaj zdjęcia z iPhone’a do konwersji"); }
QString AppStringsPl::remove() const { return QStringLiteral("Usuń"); }
QString AppStringsPl::infoText() const { return QStringLiteral("Konwersja korzysta z tego samego kodeka HEIF, którego Windows używa do miniatur w Eksploratorze — żadne obce biblioteki DLL nie są dołączane. Jeśli kodeka brakuje, aplikacja proponuje jednym kliknięciem darmowe rozszerzenie Microsoftu."); }
QString AppStringsPl::idleTitle() const { return QStringLiteral("Zdjęcia z iPhone’a → uniwersalne JPEG-i"); }
QString AppStringsPl::idleSubtitle() const { return QStringLiteral("Konwertuj HEIC/HEIF do JPG partiami, w wybranej jakości. Wszystko odbywa się na tym PC."); }
QString AppStringsPl::converting() const { return QStringLiteral("Konwertowanie…"); }
QString AppStringsPl::statusNoCodec() const { return QStringLiteral("Kodek HEIF nie jest zainstalowany"); }
QString AppStringsPl::noCodecHint() const { return QStringLiteral("Zainstaluj „Rozszerzenia obrazów HEIF” z Microsoft Store — bezpłatnie, jednym kliknięciem; w Eksploratorze pojawią się też miniatury HEIC."); }
QString AppStringsPl::openStore() const { return QStringLiteral("Otwórz Microsoft Store"); }
QString AppStringsPl::statusFailed() const { return QStringLiteral("Nie udało się skonwertować"); }
// clang-format on

QString AppStringsPl::convertButton(int n) const {
    const QString word = pick(threeFormPlural(n), QStringLiteral("plik"), QStringLiteral("pliki"),
                              QStringLiteral("plików"));
    return QStringLiteral("Konwertuj (") + word + QStringLiteral(": ") + QString::number(n) +
           QStringLiteral(")");
}

QString AppStringsPl::progressLine(int done, int total) const {
    return QStringLiteral("gotowe ") + QString::number(done) + QStringLiteral(" z ") +
           QString::number(total);
}

QString AppStringsPl::headerSaved(int percent) const {
    return QStringLiteral("Łącznie zaoszczędzono: ") + QString::number(percent) +
           QStringLiteral("%");
}

QString AppStringsPl::savedLine(int percent) const {
    return QStringLiteral("zaoszczędzono ") + QString::number(percent) + QStringLiteral("%");
}

}  // namespace tulvio
