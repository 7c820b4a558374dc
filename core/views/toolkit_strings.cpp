/*
 * Supplies the toolkit-level texts for each interface language from one table, indexed by the
 * language's enum value.
 */
#include "toolkit_strings.h"

#include <array>
#include <cstddef>

namespace olvane {

namespace {

// In the order of OlvaneLocale, so a language finds its entry by its position.
const std::array<ToolkitStrings, 16>& table() {
    // Built once, on the first call. The rows are positional initialisers, so each row's four
    // texts must follow the field order of ToolkitStrings, and the rows must follow the order of
    // OlvaneLocale. Adding a language means adding a row at its enumerator's position and raising
    // the 16 in both places. A row left out of the braces would still compile.
    static const std::array<ToolkitStrings, 16> entries{{
        {QStringLiteral("Close"), QStringLiteral("View licences"), QStringLiteral("Licences"),
         QStringLiteral("More options")},
        {QStringLiteral("Закрыть"), QStringLiteral("Посмотреть лицензии"),
         QStringLiteral("Лицензии"), QStringLiteral("Другие параметры")},
        {QStringLiteral("Tutup"), QStringLiteral("Lihat lisensi"), QStringLiteral("Lisensi"),
         QStringLiteral("Opsi lainnya")},
        {QStringLiteral("Zavřít"), QStringLiteral("Zobrazit licence"), QStringLiteral("Licence"),
         QStringLiteral("Další možnosti")},
        {QStringLiteral("Schließen"), QStringLiteral("Lizenzen anzeigen"),
         QStringLiteral("Lizenzen"), QStringLiteral("Weitere Optionen")},
        {QStringLiteral("Cerrar"), QStringLiteral("Ver licencias"), QStringLiteral("Licencias"),
         QStringLiteral("Más opciones")},
        {QStringLiteral("Fermer"), QStringLiteral("Voir les licences"), QStringLiteral("Licences"),
         QStringLiteral("Plus d’options")},
        {QStringLiteral("Chiudi"), QStringLiteral("Visualizza licenze"), QStringLiteral("Licenze"),
         QStringLiteral("Altre opzioni")},
        {QStringLiteral("Sluiten"), QStringLiteral("Licenties bekijken"),
         QStringLiteral("Licenties"), QStringLiteral("Meer opties")},
        {QStringLiteral("Zamknij"), QStringLiteral("Wyświetl licencje"), QStringLiteral("Licencje"),
         QStringLiteral("Więcej opcji")},
        {QStringLiteral("Fechar"), QStringLiteral("Ver licenças"), QStringLiteral("Licenças"),
         QStringLiteral("Mais opções")},
        {QStringLiteral("Stäng"), QStringLiteral("Visa licenser"), QStringLiteral("Licenser"),
         QStringLiteral("Fler alternativ")},
        {QStringLiteral("Kapat"), QStringLiteral("Lisansları görüntüle"),
         QStringLiteral("Lisanslar"), QStringLiteral("Diğer seçenekler")},
        {QStringLiteral("关闭"), QStringLiteral("查看许可证"), QStringLiteral("许可证"),
         QStringLiteral("更多选项")},
        {QStringLiteral("閉じる"), QStringLiteral("ライセンスを表示"), QStringLiteral("ライセンス"),
         QStringLiteral("その他のオプション")},
        {QStringLiteral("닫기"), QStringLiteral("라이선스 보기"), QStringLiteral("라이선스"),
         QStringLiteral("옵션 더보기")},
    }};
    // The table lives until the program ends, so callers may keep the returned reference.
    return entries;
}

}  // namespace

const ToolkitStrings& toolkitStringsFor(OlvaneLocale locale) {
    // There is no bounds check: the locale's value must be below 16. Row k serves the enumerator
    // whose value is k.
    return table()[static_cast<std::size_t>(locale)];
}

}  // namespace olvane
