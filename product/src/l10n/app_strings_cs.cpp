#include "l10n/app_strings_cs.h"

#include "l10n/plural_form.h"

namespace tulvio {

const AppStringsCs& AppStringsCs::instance() {
    static const AppStringsCs strings;
    return strings;
}

// Each text stays whole on one line, so it can be read and searched exactly as shown.
// clang-format off
QString AppStringsCs::qualityLabel() const { return QStringLiteral("Kvalita JPEG"); }
QString AppStringsCs::outDirHeader() const { return QStringLiteral("Složka výsledku"); }
QString AppStringsCs::outDirDefault() const { return QStringLiteral("Vedle originálu"); }
QString AppStringsCs::chooseFolder() const { return QStringLiteral("Vybrat…"); }
QString AppStringsCs::resetFolder() const { return QStringLiteral("Výchozí"); }
QString AppStringsCs::filesHeader() const { return QStringLiteral("Soubory HEIC"); }
QString AppStringsCs::addFiles() const { return QStringLiteral("Přidat soubory HEIC…"); }
QString AppStringsCs::clearList() const { return QStringLiteral("Vymazat seznam"); }
QString AppStringsCs::emptyFiles() const { return QStringLiteral("Přidejte fotky z iPhonu ke konverzi"); }
QString AppStringsCs::remove() const { return QStringLiteral("Odebrat"); }
QString AppStringsCs::infoText() const { return QStringLiteral("Konverze používá stejný kodek HEIF, kterým Windows vykresluje náhledy v Průzkumníku — žádné cizí DLL se nepřibalují. Pokud kodek chybí, aplikace nabídne jedním kliknutím odkaz na bezplatné rozšíření Microsoftu."); }
QString AppStringsCs::idleTitle() const { return QStringLiteral("Fotky z iPhonu → univerzální JPEG"); }
QString AppStringsCs::idleSubtitle() const { return QStringLiteral("Konvertujte HEIC/HEIF na JPG po dávkách a ve zvolené kvalitě. Vše probíhá na tomto PC."); }
QString AppStringsCs::converting() const { return QStringLiteral("Konvertuje se…"); }
QString AppStringsCs::statusNoCodec() const { return QStringLiteral("Kodek HEIF není nainstalován"); }
QString AppStringsCs::noCodecHint() const { return QStringLiteral("Nainstalujte „Rozšíření obrázků HEIF“ z Microsoft Store — zdarma, jedním kliknutím; v Průzkumníku se navíc objeví náhledy HEIC."); }
QString AppStringsCs::openStore() const { return QStringLiteral("Otevřít Microsoft Store"); }
QString AppStringsCs::statusFailed() const { return QStringLiteral("Konverze se nezdařila"); }
// clang-format on

QString AppStringsCs::convertButton(int n) const {
    const QString word = pick(threeFormPlural(n), QStringLiteral("soubor"),
                              QStringLiteral("soubory"), QStringLiteral("souborů"));
    return QStringLiteral("Konvertovat (") + word + QStringLiteral(": ") + QString::number(n) +
           QStringLiteral(")");
}

QString AppStringsCs::progressLine(int done, int total) const {
    return QStringLiteral("hotovo ") + QString::number(done) + QStringLiteral(" z ") +
           QString::number(total);
}

QString AppStringsCs::headerSaved(int percent) const {
    return QStringLiteral("Celkem ušetřeno: ") + QString::number(percent) + QStringLiteral(" %");
}

QString AppStringsCs::savedLine(int percent) const {
    return QStringLiteral("ušetřeno ") + QString::number(percent) + QStringLiteral(" %");
}

}  // namespace tulvio
