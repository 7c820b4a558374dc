#pragma once

#include "state/scope.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <vector>

class QQmlEngine;
class QJSEngine;

namespace olvane {

// What the application root and the frame show, read from the root scope: the product's
// identity, the colour-scheme mode with the palette it selects, the interface language and the
// frame's texts. Views bind to it and call its operations; it keeps no state of its own.
class FrameModel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Frame)
    QML_SINGLETON

    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(QString vendor READ vendor CONSTANT)
    Q_PROPERTY(QString websiteUrl READ websiteUrl CONSTANT)
    Q_PROPERTY(QString aboutUrl READ aboutUrl CONSTANT)
    // 0 system, 1 light, 2 dark: the order the scheme button cycles through.
    Q_PROPERTY(int themeMode READ themeMode NOTIFY themeModeChanged)
    Q_PROPERTY(bool dark READ dark NOTIFY themeModeChanged)
    // Colour roles by name ("primary", "surfaceContainerLow", ...) as colours, plus the component
    // settings ("cardRadius", "cardBorder", "buttonRadius", "inputRadius", "windowBackground").
    Q_PROPERTY(QVariantMap palette READ palette NOTIFY themeModeChanged)
    Q_PROPERTY(QString localeCode READ localeCode NOTIFY localeChanged)
    Q_PROPERTY(int localeIndex READ localeIndex NOTIFY localeChanged)
    Q_PROPERTY(QStringList localeNames READ localeNames CONSTANT)
    Q_PROPERTY(QStringList supportedLocales READ supportedLocales CONSTANT)
    // The frame's texts by field name ("switchToLight", "languageTooltip", "aboutLabel",
    // "aboutText", "tagline", "feedbackLabel", ...).
    Q_PROPERTY(QVariantMap strings READ strings NOTIFY localeChanged)
    Q_PROPERTY(QString feedbackUrl READ feedbackUrl NOTIFY localeChanged)
    // The toolkit-level texts of the about box and the more menu ("close", "viewLicences",
    // "licences", "moreOptions").
    Q_PROPERTY(QVariantMap toolkitStrings READ toolkitStrings NOTIFY localeChanged)

public:
    explicit FrameModel(state::Scope& scope, QObject* parent = nullptr);
    static FrameModel* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    QString displayName() const;
    QString version() const;
    QString vendor() const;
    QString websiteUrl() const;
    QString aboutUrl() const;
    int themeMode() const;
    bool dark() const;
    QVariantMap palette() const;
    QString localeCode() const;
    int localeIndex() const;
    QStringList localeNames() const;
    QStringList supportedLocales() const;
    QVariantMap strings() const;
    QString feedbackUrl() const;
    QVariantMap toolkitStrings() const;

    // Upper case by the language-independent Unicode rules (a Turkish "i" gives "I", not "İ"),
    // which JavaScript's case mapping does not promise.
    Q_INVOKABLE QString upperCase(const QString& text) const;

    // None of these is waited for, and their failures are not shown: the new mode or language
    // is in effect at once, and a link that does not open simply does not open.
    Q_INVOKABLE void toggleThemeMode();
    Q_INVOKABLE void setLocaleIndex(int index);
    Q_INVOKABLE void openUrl(const QString& url);

signals:
    void themeModeChanged();
    void localeChanged();

private:
    state::Scope& _scope;
    std::vector<state::Subscription> _subscriptions;
};

}  // namespace olvane
