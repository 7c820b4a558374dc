/*
 * Maps an interface language to its single strings table and exposes the current table as a
 * provider. appStringsFor searches a fixed list of sixteen locale and instance pairs and falls
 * back to English; appStringsProvider watches olvaneLocaleProvider, so a language change reruns it
 * and yields the new table's address.
 */
#include "l10n/app_strings.h"

#include "app/locale/olvane_locale_controller.h"
#include "l10n/app_strings_cs.h"
#include "l10n/app_strings_de.h"
#include "l10n/app_strings_en.h"
#include "l10n/app_strings_es.h"
#include "l10n/app_strings_fr.h"
#include "l10n/app_strings_id.h"
#include "l10n/app_strings_it.h"
#include "l10n/app_strings_ja.h"
#include "l10n/app_strings_ko.h"
#include "l10n/app_strings_nl.h"
#include "l10n/app_strings_pl.h"
#include "l10n/app_strings_pt.h"
#include "l10n/app_strings_ru.h"
#include "l10n/app_strings_sv.h"
#include "l10n/app_strings_tr.h"
#include "l10n/app_strings_zh.h"

#include <array>
#include <utility>

namespace tulvio {

using olvane::OlvaneLocale;

const AppStrings& appStringsFor(OlvaneLocale locale) {
    // Built once on first call; each entry points at a language's function-local instance, so
    // every call returns the same objects.
    static const std::array<std::pair<OlvaneLocale, const AppStrings*>, 16> tables{{
        {OlvaneLocale::en, &AppStringsEn::instance()},
        {OlvaneLocale::ru, &AppStringsRu::instance()},
        {OlvaneLocale::id, &AppStringsId::instance()},
        {OlvaneLocale::cs, &AppStringsCs::instance()},
        {OlvaneLocale::de, &AppStringsDe::instance()},
        {OlvaneLocale::es, &AppStringsEs::instance()},
        {OlvaneLocale::fr, &AppStringsFr::instance()},
        {OlvaneLocale::it, &AppStringsIt::instance()},
        {OlvaneLocale::nl, &AppStringsNl::instance()},
        {OlvaneLocale::pl, &AppStringsPl::instance()},
        {OlvaneLocale::pt, &AppStringsPt::instance()},
        {OlvaneLocale::sv, &AppStringsSv::instance()},
        {OlvaneLocale::tr, &AppStringsTr::instance()},
        {OlvaneLocale::zh, &AppStringsZh::instance()},
        {OlvaneLocale::ja, &AppStringsJa::instance()},
        {OlvaneLocale::ko, &AppStringsKo::instance()},
    }};
    // A linear search over the sixteen entries; the first match wins.
    for (const auto& [key, table] : tables) {
        if (key == locale) return *table;
    }
    // Reached for any locale the list does not contain.
    return AppStringsEn::instance();
}

// The value is the address of the language's single instance, so an unchanged language gives an
// equal value and nobody is notified.
const olvane::state::Provider<const AppStrings*> appStringsProvider(
    "appStringsProvider", [](olvane::state::Ref& ref) -> const AppStrings* {
        return &appStringsFor(ref.watch(olvane::olvaneLocaleProvider));
    });

}  // namespace tulvio
