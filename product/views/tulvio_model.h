#pragma once

#include "state/scope.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <vector>

class QQmlEngine;
class QJSEngine;

namespace tulvio {

// What the converter screen shows, read from the job state and the texts of the current
// language, and the operations its controls call. Keeps no state of its own.
class TulvioModel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Tulvio)
    QML_SINGLETON

    // Told only when the list itself changes, so the file lists keep their rows and scroll
    // position while a job reports its progress.
    Q_PROPERTY(QStringList files READ files NOTIFY filesChanged)
    Q_PROPERTY(int quality READ quality NOTIFY stateChanged)
    // Empty while each JPEG goes next to its source.
    Q_PROPERTY(QString outDir READ outDir NOTIFY stateChanged)
    Q_PROPERTY(bool hasOutDir READ hasOutDir NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(int doneCount READ doneCount NOTIFY stateChanged)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY stateChanged)
    Q_PROPERTY(bool hasNoCodec READ hasNoCodec NOTIFY stateChanged)
    // There is a store or software centre to send the user to for the decoder.
    Q_PROPERTY(bool canOpenStore READ canOpenStore NOTIFY stateChanged)
    // Some file converted, so the total line is shown.
    Q_PROPERTY(bool hasConverted READ hasConverted NOTIFY stateChanged)
    // Texts that depend on the state and the language.
    Q_PROPERTY(QString convertText READ convertText NOTIFY stateChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY stateChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY stateChanged)
    // The fixed texts of the current language by name ("qualityLabel", "chooseFolder", ...).
    Q_PROPERTY(QVariantMap strings READ strings NOTIFY stateChanged)

public:
    explicit TulvioModel(olvane::state::Scope& scope, QObject* parent = nullptr);
    static TulvioModel* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    QStringList files() const;
    int quality() const;
    QString outDir() const;
    bool hasOutDir() const;
    bool busy() const;
    int doneCount() const;
    int totalCount() const;
    bool hasNoCodec() const;
    bool canOpenStore() const;
    bool hasConverted() const;
    QString convertText() const;
    QString progressText() const;
    QString totalText() const;
    QVariantMap strings() const;

    // The last component of a path, extension kept.
    Q_INVOKABLE QString baseName(const QString& path) const;
    // One file's result row: "status" (pending, converted or failed) and "subtitle".
    Q_INVOKABLE QVariantMap resultRow(const QString& path) const;

    // Paths or file URLs as the file dialog gives them, all of them.
    Q_INVOKABLE void addFiles(const QVariantList& pathsOrUrls);
    // URLs dropped from a file manager: HEIC/HEIF files, and those inside dropped folders.
    Q_INVOKABLE void addDropped(const QVariantList& urls);
    Q_INVOKABLE void removeFile(const QString& path);
    Q_INVOKABLE void clearFiles();
    // A path or a folder URL; an empty value goes back to next-to-the-source.
    Q_INVOKABLE void setOutDir(const QVariant& pathOrUrl);
    Q_INVOKABLE void setQuality(double value);
    Q_INVOKABLE void convertAll();
    Q_INVOKABLE void openStore();

signals:
    void stateChanged();
    void filesChanged();

private:
    olvane::state::Scope& _scope;
    std::vector<olvane::state::Subscription> _subscriptions;
};

}  // namespace tulvio
