#pragma once

#include "app/locale/olvane_locale.h"
#include "state/scope.h"

#include <QObject>
#include <QTranslator>

class QQmlEngine;

namespace olvane {

// Keeps the toolkit's own texts (dialog buttons, menus) and its number formats in the interface
// language. Owned by the QML engine.
class ToolkitLocale : public QObject {
public:
    ToolkitLocale(QQmlEngine& engine, state::Scope& scope);

private:
    void apply(OlvaneLocale locale);

    QQmlEngine& _engine;
    QTranslator _qtTranslations;
    state::Subscription _subscription;
};

}  // namespace olvane
