/*
 * Applies the current language at construction and again on every locale change: the default
 * QLocale, Qt's own translation catalogue and the engine's UI language.
 */
#include "toolkit_locale.h"

#include "app/locale/olvane_locale_controller.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlEngine>

namespace olvane {

ToolkitLocale::ToolkitLocale(QQmlEngine& engine, state::Scope& scope) : QObject(&engine), _engine(engine) {
    apply(scope.read(olvaneLocaleProvider));
    _subscription = scope.listen(olvaneLocaleProvider, [this](const OlvaneLocale& locale) { apply(locale); });
}

void ToolkitLocale::apply(OlvaneLocale locale) {
    const QString code = localeCode(locale);
    QLocale::setDefault(QLocale(code));
    // The single translator is removed before it reloads, so switching to English leaves none
    // installed.
    QCoreApplication::removeTranslator(&_qtTranslations);
    // English needs no translation; a language whose catalogue is missing keeps English too.
    if (locale != OlvaneLocale::en &&
        _qtTranslations.load(QStringLiteral("qt_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&_qtTranslations);
    }
    _engine.setUiLanguage(code);
    // Re-evaluates the engine's translated bindings in the new language.
    _engine.retranslate();
}

}  // namespace olvane
