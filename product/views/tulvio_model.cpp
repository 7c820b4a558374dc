/*
 * Bridges the job state to QML. It listens to the job state and the app's texts, and on each
 * change refresh copies them into two list models, a text map and a set of shown values, emitting
 * a change signal only for values that differ. The actions turn paths or URLs from QML into local
 * paths and hand them to the job controller; openResult and showInFolder act only on output paths
 * found among the current outcomes.
 */
#include "tulvio_model.h"

#include "di/heic_converter_provider.h"
#include "di/tulvio_provider.h"
#include "l10n/app_strings.h"
#include "platform/open_url.h"
#include "platform/show_in_folder.h"
#include "scope_registry.h"
#include "settings/quality_setting.h"
#include "ui/home_view/dropped_files.h"
#include "ui/home_view/result_formatting.h"

#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace tulvio {

namespace {

QString localPath(const QVariant& pathOrUrl) {
    // A local file URL becomes its path; any other value, a plain path string included, is passed
    // through as text.
    const QUrl url = pathOrUrl.toUrl();
    if (url.isLocalFile()) return url.toLocalFile();
    return pathOrUrl.toString();
}

QVariantMap fixedTexts(const AppStrings& texts) {
    // Rebuilt only when the texts object changes, so QML reads the same map until then.
    return {
        {QStringLiteral("qualityLabel"), texts.qualityLabel()},
        {QStringLiteral("outDirHeader"), texts.outDirHeader()},
        {QStringLiteral("outDirDefault"), texts.outDirDefault()},
        {QStringLiteral("chooseFolder"), texts.chooseFolder()},
        {QStringLiteral("resetFolder"), texts.resetFolder()},
        {QStringLiteral("filesHeader"), texts.filesHeader()},
        {QStringLiteral("addFiles"), texts.addFiles()},
        {QStringLiteral("clearList"), texts.clearList()},
        {QStringLiteral("emptyFiles"), texts.emptyFiles()},
        {QStringLiteral("remove"), texts.remove()},
        {QStringLiteral("infoText"), texts.infoText()},
        {QStringLiteral("idleTitle"), texts.idleTitle()},
        {QStringLiteral("idleSubtitle"), texts.idleSubtitle()},
        {QStringLiteral("converting"), texts.converting()},
        {QStringLiteral("statusNoCodec"), texts.statusNoCodec()},
        {QStringLiteral("noCodecHint"), texts.noCodecHint()},
        {QStringLiteral("openStore"), texts.openStore()},
        {QStringLiteral("statusFailed"), texts.statusFailed()},
        {QStringLiteral("stop"), texts.stop()},
        {QStringLiteral("showInFolder"), texts.showInFolder()},
    };
}

// Emits `changed` when the value differs from the one shown.
template <typename T, typename Signal>
void update(TulvioModel* model, T& shown, const T& next, Signal changed) {
    // Skipping equal values keeps QML bindings from re-evaluating on states that leave this value
    // as it was.
    if (shown == next) return;
    shown = next;
    emit(model->*changed)();
}

}  // namespace

TulvioModel::TulvioModel(olvane::state::Scope& scope, QObject* parent)
    : QObject(parent), _scope(scope) {
    // Either source changing runs the whole refresh, which reads both anew.
    _subscriptions.push_back(
        _scope.listen(tulvioProvider, [this](const TulvioState&) { refresh(); }));
    _subscriptions.push_back(
        _scope.listen(appStringsProvider, [this](const AppStrings* const&) { refresh(); }));
    // The first refresh fills the models and shown values before any change arrives.
    refresh();
}

TulvioModel* TulvioModel::create(QQmlEngine* qmlEngine, QJSEngine*) {
    // Attaches to the root scope of the QML engine that creates the model.
    return new TulvioModel(olvane::rootScopeOf(*qmlEngine));
}

int TulvioModel::qualityMin() const { return quality_setting::kMin; }
int TulvioModel::qualityMax() const { return quality_setting::kMax; }
bool TulvioModel::canOpenStore() const {
    return _scope.read(heicConverterProvider)->canOpenHeifExtensionStore();
}

void TulvioModel::refresh() {
    const TulvioState& state = _scope.read(tulvioProvider);
    const AppStrings* texts = _scope.read(appStringsProvider);
    // Both list models get the same file list; the results also need the outcomes and texts to
    // choose which rows to signal.
    _sourceFiles.setPaths(state.files);
    _results.show(state.files, state.outcomes, texts);
    // Compared by pointer identity, so only a different texts object rebuilds the map.
    if (texts != _texts) {
        _texts = texts;
        _strings = fixedTexts(*texts);
        emit stringsChanged();
    }
    // Counts are narrowed to int for QML.
    const auto fileCount = static_cast<int>(state.files.size());
    const auto done = static_cast<int>(state.doneCount);
    const auto total = static_cast<int>(state.totalCount);
    update(this, _shown.fileCount, fileCount, &TulvioModel::fileCountChanged);
    update(this, _shown.quality, static_cast<int>(state.quality), &TulvioModel::qualityChanged);
    update(this, _shown.outDir, state.outDir.value_or(QString()), &TulvioModel::outDirChanged);
    update(this, _shown.hasOutDir, state.outDir.has_value(), &TulvioModel::hasOutDirChanged);
    update(this, _shown.busy, state.busy, &TulvioModel::busyChanged);
    update(this, _shown.doneCount, done, &TulvioModel::doneCountChanged);
    update(this, _shown.totalCount, total, &TulvioModel::totalCountChanged);
    update(this, _shown.hasNoCodec, state.hasNoCodec(), &TulvioModel::hasNoCodecChanged);
    update(this, _shown.hasConverted, state.outcomes.totals().converted > 0,
           &TulvioModel::hasConvertedChanged);
    // Recomputed on every refresh, but signalled only when the wording or count actually changes
    // the text.
    update(this, _shown.convertText, texts->convertButton(fileCount),
           &TulvioModel::convertTextChanged);
    update(this, _shown.progressText, texts->progressLine(done, total),
           &TulvioModel::progressTextChanged);
    // wholePercent keeps the header figure within -999..100; a saved fraction of 0.756 shows 76.
    update(this, _shown.totalText, texts->headerSaved(wholePercent(state.savedFraction())),
           &TulvioModel::totalTextChanged);
}

void TulvioModel::addFiles(const QVariantList& pathsOrUrls) {
    QStringList paths;
    for (const QVariant& item : pathsOrUrls) paths << localPath(item);
    // No extension filter here, unlike addDropped; an empty selection changes nothing.
    if (paths.isEmpty()) return;
    _scope.controller(tulvioProvider).addFiles(paths);
}

void TulvioModel::addDropped(const QVariantList& urls) {
    QStringList paths;
    for (const QVariant& item : urls) paths << localPath(item);
    // Drops go through the same HEIC/HEIF filter and folder walk as opened files; a drop with none
    // of them changes nothing.
    const QStringList heicFiles = heicFilesIn(paths);
    if (heicFiles.isEmpty()) return;
    _scope.controller(tulvioProvider).addFiles(heicFiles);
}

void TulvioModel::removeFile(const QString& path) {
    _scope.controller(tulvioProvider).removeFile(path);
}
void TulvioModel::clearFiles() { _scope.controller(tulvioProvider).clearFiles(); }

void TulvioModel::setOutDir(const QVariant& pathOrUrl) {
    const QString path = localPath(pathOrUrl);
    // An empty path or URL clears the folder, so outputs go next to each source again.
    _scope.controller(tulvioProvider)
        .setOutDir(path.isEmpty() ? std::nullopt : std::optional(path));
}

void TulvioModel::setQuality(double value) {
    // Halves away from zero, as the slider's reported value may lie between two steps.
    _scope.controller(tulvioProvider).setQuality(static_cast<qint64>(std::round(value)));
}

// The returned futures are not kept; progress and results arrive through the state.
void TulvioModel::convertAll() { _scope.controller(tulvioProvider).convertAll(); }
void TulvioModel::stop() { _scope.controller(tulvioProvider).stop(); }
void TulvioModel::openStore() { _scope.controller(tulvioProvider).openStore(); }

void TulvioModel::openResult(const QString& outputPath) {
    // Only a JPEG this job wrote: the path comes from the results, never from elsewhere.
    const OutcomeMap& outcomes = _scope.read(tulvioProvider).outcomes;
    // The path must equal a converted outcome's non-empty output path, so an empty string from QML
    // never matches.
    const bool ours = std::any_of(outcomes.begin(), outcomes.end(), [&](const HeicOutcome& o) {
        return o.succeeded() && !o.outputPath.isEmpty() && o.outputPath == outputPath;
    });
    // Relative paths are refused even when listed, so what opens does not depend on the working
    // folder.
    if (!ours || !QFileInfo(outputPath).isAbsolute()) return;
    // The path itself rather than a file URL, in which "#" or "%" in a name could be misread.
    olvane::openUrl(QDir::toNativeSeparators(outputPath));
}

void TulvioModel::showInFolder() {
    // The first converted file as the list shows them.
    const TulvioState& state = _scope.read(tulvioProvider);
    // Walking state.files rather than the outcome map follows list order; outcomes for paths no
    // longer listed are passed over.
    for (const QString& file : state.files) {
        const HeicOutcome* outcome = state.outcomes.find(file);
        if (outcome && outcome->succeeded() && !outcome->outputPath.isEmpty()) {
            olvane::showInFolder(outcome->outputPath);
            return;
        }
    }
}

}  // namespace tulvio
