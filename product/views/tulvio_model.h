#pragma once

#include "path_rows_model.h"
#include "results_model.h"
#include "state/scope.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariant>
#include <QVariantMap>

#include <vector>

class QQmlEngine;
class QJSEngine;

namespace tulvio {

class AppStrings;
struct TulvioState;

// What the converter screen shows, read from the job state and the texts of the current
// language, and the operations its controls call. Each property has its own change signal, sent
// only when its value changed, so a result line re-evaluates only what shows that line.
class TulvioModel : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Tulvio)
    QML_SINGLETON

    // The listed files (roles path, name) and the results (also status, subtitle, outputPath).
    Q_PROPERTY(QAbstractItemModel* sourceFiles READ sourceFiles CONSTANT)
    Q_PROPERTY(QAbstractItemModel* results READ results CONSTANT)
    Q_PROPERTY(int fileCount READ fileCount NOTIFY fileCountChanged)
    Q_PROPERTY(int quality READ quality NOTIFY qualityChanged)
    Q_PROPERTY(int qualityMin READ qualityMin CONSTANT)
    Q_PROPERTY(int qualityMax READ qualityMax CONSTANT)
    // Empty while each JPEG goes next to its source.
    Q_PROPERTY(QString outDir READ outDir NOTIFY outDirChanged)
    Q_PROPERTY(bool hasOutDir READ hasOutDir NOTIFY hasOutDirChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(int doneCount READ doneCount NOTIFY doneCountChanged)
    Q_PROPERTY(int totalCount READ totalCount NOTIFY totalCountChanged)
    Q_PROPERTY(bool hasNoCodec READ hasNoCodec NOTIFY hasNoCodecChanged)
    // There is a store or software centre to send the user to for the decoder.
    Q_PROPERTY(bool canOpenStore READ canOpenStore CONSTANT)
    // Some file converted, so the total line and "Show in folder" are shown.
    Q_PROPERTY(bool hasConverted READ hasConverted NOTIFY hasConvertedChanged)
    // Texts that depend on the state and the language.
    Q_PROPERTY(QString convertText READ convertText NOTIFY convertTextChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressTextChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY totalTextChanged)
    // The fixed texts of the current language by name ("qualityLabel", "chooseFolder", ...).
    Q_PROPERTY(QVariantMap strings READ strings NOTIFY stringsChanged)

public:
    explicit TulvioModel(olvane::state::Scope& scope, QObject* parent = nullptr);
    static TulvioModel* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    QAbstractItemModel* sourceFiles() { return &_sourceFiles; }
    QAbstractItemModel* results() { return &_results; }
    int fileCount() const { return _shown.fileCount; }
    int quality() const { return _shown.quality; }
    int qualityMin() const;
    int qualityMax() const;
    QString outDir() const { return _shown.outDir; }
    bool hasOutDir() const { return _shown.hasOutDir; }
    bool busy() const { return _shown.busy; }
    int doneCount() const { return _shown.doneCount; }
    int totalCount() const { return _shown.totalCount; }
    bool hasNoCodec() const { return _shown.hasNoCodec; }
    bool canOpenStore() const;
    bool hasConverted() const { return _shown.hasConverted; }
    QString convertText() const { return _shown.convertText; }
    QString progressText() const { return _shown.progressText; }
    QString totalText() const { return _shown.totalText; }
    QVariantMap strings() const { return _strings; }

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
    Q_INVOKABLE void stop();
    Q_INVOKABLE void openStore();
    // Opens a converted file's JPEG in the desktop's viewer.
    Q_INVOKABLE void openResult(const QString& outputPath);
    // Opens the folder of the first converted file with that file selected.
    Q_INVOKABLE void showInFolder();

signals:
    void fileCountChanged();
    void qualityChanged();
    void outDirChanged();
    void hasOutDirChanged();
    void busyChanged();
    void doneCountChanged();
    void totalCountChanged();
    void hasNoCodecChanged();
    void hasConvertedChanged();
    void convertTextChanged();
    void progressTextChanged();
    void totalTextChanged();
    void stringsChanged();

private:
    struct Shown {
        int fileCount = 0;
        int quality = 0;
        QString outDir;
        bool hasOutDir = false;
        bool busy = false;
        int doneCount = 0;
        int totalCount = 0;
        bool hasNoCodec = false;
        bool hasConverted = false;
        QString convertText;
        QString progressText;
        QString totalText;
    };

    void refresh();

    olvane::state::Scope& _scope;
    PathRowsModel _sourceFiles;
    ResultsModel _results;
    Shown _shown;
    QVariantMap _strings;
    const AppStrings* _texts = nullptr;
    std::vector<olvane::state::Subscription> _subscriptions;
};

}  // namespace tulvio
