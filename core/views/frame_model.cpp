/*
 * Exposes the root scope to QML as a singleton. create() finds the scope the engine was given at
 * startup, and every property getter reads the current provider value on each call. The
 * constructor's subscriptions turn theme-mode and locale changes into the NOTIFY signals that make
 * bindings call those getters again. The invokable operations hand changes to the providers'
 * controllers and return without waiting. Colours leave as QColor, built from 0xAARRGGBB integers.
 */
#include "frame_model.h"

#include "analytics/olvane_links.h"
#include "app/app_providers.h"
#include "app/locale/olvane_locale_controller.h"
#include "app/shell_strings/olvane_shell_strings_provider.h"
#include "platform/open_url.h"
#include "scope_registry.h"
#include "toolkit_strings.h"
#include "ui/theme/olvane_theme.h"
#include "ui/theme/theme_mode_controller.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlEngine>

namespace olvane {

namespace {

QColor colorOf(quint32 argb) { return QColor::fromRgba(argb); }

// Qt 6.4 has no colour-scheme query; a dark window colour in the desktop's palette is the
// desktop asking for dark.
bool systemPrefersDark() {
    // Lightness below one half counts as dark; a window colour of lightness exactly 0.5 counts as
    // light.
    return QGuiApplication::palette().color(QPalette::Window).lightnessF() < 0.5;
}

QVariantMap paletteMap(const OlvanePalette& palette) {
    QVariantMap map;
    // One entry per colour role, keyed by the role's name. role.value is a pointer to the
    // ColorScheme member that holds that role's colour.
    for (const ColorRole& role : colorRoles()) {
        map.insert(QString::fromUtf8(role.name.data(), static_cast<qsizetype>(role.name.size())),
                   colorOf(palette.colors.*role.value));
    }
    map.insert(QStringLiteral("windowBackground"), colorOf(palette.windowBackground));
    map.insert(QStringLiteral("topBarBackground"), colorOf(palette.topBar.background));
    map.insert(QStringLiteral("cardColor"), colorOf(palette.card.color));
    map.insert(QStringLiteral("cardRadius"), palette.card.cornerRadius);
    map.insert(QStringLiteral("cardBorder"), colorOf(palette.card.borderColor));
    map.insert(QStringLiteral("cardBorderWidth"), palette.card.borderWidth);
    map.insert(QStringLiteral("dividerSpace"), palette.divider.space);
    map.insert(QStringLiteral("inputRadius"), palette.input.cornerRadius);
    // OlvaneTheme gives all three button styles one radius, so the filled button's radius stands
    // for them all.
    map.insert(QStringLiteral("buttonRadius"), palette.filledButton.cornerRadius);
    return map;
}

}  // namespace

FrameModel::FrameModel(state::Scope& scope, QObject* parent) : QObject(parent), _scope(scope) {
    // The subscriptions are stored so the listeners stay registered for the model's lifetime. Each
    // listener only emits; the getters fetch the new value.
    _subscriptions.push_back(
        _scope.listen(themeModeProvider, [this](const ThemeMode&) { emit themeModeChanged(); }));
    _subscriptions.push_back(
        _scope.listen(olvaneLocaleProvider, [this](const OlvaneLocale&) { emit localeChanged(); }));
}

FrameModel* FrameModel::create(QQmlEngine* qmlEngine, QJSEngine*) {
    // Throws std::logic_error if the engine has no root scope yet, so this singleton must not be
    // created before presentRoot has called attachRootScope.
    return new FrameModel(rootScopeOf(*qmlEngine));
}

QString FrameModel::displayName() const { return _scope.read(appSpecProvider).displayName; }
QString FrameModel::version() const { return _scope.read(appSpecProvider).version; }
QString FrameModel::vendor() const { return _scope.read(appSpecProvider).vendor; }
QString FrameModel::websiteUrl() const { return _scope.read(appSpecProvider).websiteUrl; }

QString FrameModel::aboutUrl() const {
    const AppSpec spec = _scope.read(appSpecProvider);
    return olvaneTrackedUrl(spec.websiteUrl, QStringLiteral("about"), spec);
}

// The enum's underlying value: system 0, light 1, dark 2.
int FrameModel::themeMode() const { return static_cast<int>(_scope.read(themeModeProvider)); }

bool FrameModel::dark() const {
    // An explicit mode wins; only system asks the desktop.
    switch (_scope.read(themeModeProvider)) {
        case ThemeMode::light:
            return false;
        case ThemeMode::dark:
            return true;
        case ThemeMode::system:
            break;
    }
    return systemPrefersDark();
}

QVariantMap FrameModel::palette() const {
    // Every colour binding of every view reads this; the palettes depend on nothing but the
    // brightness, so each is worked out once per process.
    static const QVariantMap lightPalette = paletteMap(OlvaneTheme::light());
    static const QVariantMap darkPalette = paletteMap(OlvaneTheme::dark());
    // Both maps are static locals, built together on the first call whichever brightness is asked
    // for.
    return dark() ? darkPalette : lightPalette;
}

QString FrameModel::localeCode() const {
    return olvane::localeCode(_scope.read(olvaneLocaleProvider));
}

// This is the enum's underlying value, while setLocaleIndex indexes allOlvaneLocales with it. The
// two agree only while that list is in enum order.
int FrameModel::localeIndex() const { return static_cast<int>(_scope.read(olvaneLocaleProvider)); }

QStringList FrameModel::localeNames() const {
    QStringList names;
    for (OlvaneLocale locale : allOlvaneLocales) names << localeDisplayName(locale);
    return names;
}

QStringList FrameModel::supportedLocales() const {
    QStringList codes;
    for (OlvaneLocale locale : allOlvaneLocales) codes << olvane::localeCode(locale);
    return codes;
}

QVariantMap FrameModel::strings() const {
    const OlvaneShellStrings& texts = *_scope.read(olvaneShellStringsProvider);
    return {
        {QStringLiteral("switchToDark"), texts.switchToDark},
        {QStringLiteral("switchToSystem"), texts.switchToSystem},
        {QStringLiteral("switchToLight"), texts.switchToLight},
        {QStringLiteral("languageTooltip"), texts.languageTooltip},
        {QStringLiteral("aboutLabel"), texts.aboutLabel},
        {QStringLiteral("aboutText"), texts.aboutText},
        {QStringLiteral("tagline"), texts.tagline},
        {QStringLiteral("feedbackLabel"), _scope.read(olvaneFeedbackLabelProvider)},
    };
}

QString FrameModel::feedbackUrl() const {
    const AppSpec spec = _scope.read(appSpecProvider);
    // The feedback address depends on the language, and then gets the "footer" tag.
    return olvaneTrackedUrl(olvaneFeedbackUrl(_scope.read(olvaneLocaleProvider), spec),
                            QStringLiteral("footer"), spec);
}

QVariantMap FrameModel::toolkitStrings() const {
    const ToolkitStrings& texts = toolkitStringsFor(_scope.read(olvaneLocaleProvider));
    return {
        {QStringLiteral("close"), texts.close},
        {QStringLiteral("viewLicences"), texts.viewLicences},
        {QStringLiteral("licences"), texts.licences},
        {QStringLiteral("moreOptions"), texts.moreOptions},
    };
}

QString FrameModel::upperCase(const QString& text) const { return text.toUpper(); }

// The returned future is discarded. set publishes the new mode before saving, so the settings
// write is never waited for.
void FrameModel::toggleThemeMode() { _scope.controller(themeModeProvider).toggle(); }

void FrameModel::setLocaleIndex(int index) {
    // An index outside 0 to size − 1, such as −1, is ignored.
    if (index < 0 || index >= static_cast<int>(allOlvaneLocales.size())) return;
    _scope.controller(olvaneLocaleProvider).set(allOlvaneLocales[static_cast<std::size_t>(index)]);
}

void FrameModel::openUrl(const QString& url) { olvane::openUrl(url); }

}  // namespace olvane
