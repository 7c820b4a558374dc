#include "app/locale/olvane_locale_controller.h"

#include "app/app_providers.h"
#include "app/locale/locale_resolution.h"
#include "app/locale/locale_sources.h"

namespace olvane {

namespace {

const QString localeKey = QStringLiteral("locale");

}  // namespace

OlvaneLocaleController::OlvaneLocaleController(state::Ref& ref) : Controller(build(ref)), _ref(ref) {}

OlvaneLocale OlvaneLocaleController::build(state::Ref& ref) {
    const auto settings = ref.read(settingsServiceProvider);
    const auto sources = ref.read(localeSourcesProvider);
    const std::optional<QString> savedText = settings->getString(localeKey);
    // The installer's choice only matters until the program has saved one of its own.
    const std::optional<QString> installerText =
        savedText ? std::nullopt : sources.installerText(ref.read(appSpecProvider));
    const OlvaneLocale locale = resolveLocale(sources.environmentText(), savedText, installerText,
                                              sources.systemLocaleName());
    // Saved at the first start whichever source decided, so later starts agree even without
    // the environment variable; if the write fails, the next start simply tries again.
    if (!savedText) settings->setString(localeKey, localeCode(locale));
    return locale;
}

QFuture<void> OlvaneLocaleController::set(OlvaneLocale locale) {
    setState(locale);
    return _ref.read(settingsServiceProvider)->setString(localeKey, localeCode(locale));
}

const state::ControllerProvider<OlvaneLocaleController> olvaneLocaleProvider("olvaneLocaleProvider");

}  // namespace olvane
