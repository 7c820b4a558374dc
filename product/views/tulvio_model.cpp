#include "tulvio_model.h"

#include "di/heic_converter_provider.h"
#include "di/tulvio_provider.h"
#include "l10n/app_strings.h"
#include "scope_registry.h"
#include "ui/home_view/dropped_files.h"
#include "ui/home_view/result_formatting.h"

#include <QFileInfo>
#include <QQmlEngine>
#include <QUrl>

#include <cmath>

namespace tulvio {

namespace {

// The listed files alone: unchanged by progress steps and outcomes, so observers of it hear only
// of real changes of the list.
const olvane::state::Provider<QStringList> listedFilesProvider(
    "listedFilesProvider", [](olvane::state::Ref& ref) { return ref.watch(tulvioProvider).files; });

QString localPath(const QVariant& pathOrUrl) {
    const QUrl url = pathOrUrl.toUrl();
    if (url.isLocalFile()) return url.toLocalFile();
    return pathOrUrl.toString();
}

}  // namespace

TulvioModel::TulvioModel(olvane::state::Scope& scope, QObject* parent)
    : QObject(parent), _scope(scope) {
    _subscriptions.push_back(
        _scope.listen(tulvioProvider, [this](const TulvioState&) { emit stateChanged(); }));
    _subscriptions.push_back(
        _scope.listen(listedFilesProvider, [this](const QStringList&) { emit filesChanged(); }));
    _subscriptions.push_back(_scope.listen(
        appStringsProvider, [this](const AppStrings* const&) { emit stateChanged(); }));
}

TulvioModel* TulvioModel::create(QQmlEngine* qmlEngine, QJSEngine*) {
    return new TulvioModel(olvane::rootScopeOf(*qmlEngine));
}

QStringList TulvioModel::files() const { return _scope.read(listedFilesProvider); }
int TulvioModel::quality() const { return static_cast<int>(_scope.read(tulvioProvider).quality); }
QString TulvioModel::outDir() const {
    return _scope.read(tulvioProvider).outDir.value_or(QString());
}
bool TulvioModel::hasOutDir() const { return _scope.read(tulvioProvider).outDir.has_value(); }
bool TulvioModel::busy() const { return _scope.read(tulvioProvider).busy; }
int TulvioModel::doneCount() const {
    return static_cast<int>(_scope.read(tulvioProvider).doneCount);
}
int TulvioModel::totalCount() const {
    return static_cast<int>(_scope.read(tulvioProvider).totalCount);
}
bool TulvioModel::hasNoCodec() const { return _scope.read(tulvioProvider).hasNoCodec(); }
bool TulvioModel::canOpenStore() const {
    return _scope.read(heicConverterProvider)->canOpenHeifExtensionStore();
}

bool TulvioModel::hasConverted() const {
    const auto& outcomes = _scope.read(tulvioProvider).outcomes;
    return std::any_of(outcomes.begin(), outcomes.end(),
                       [](const HeicOutcome& o) { return o.succeeded(); });
}

QString TulvioModel::convertText() const {
    return _scope.read(appStringsProvider)->convertButton(static_cast<int>(files().size()));
}

QString TulvioModel::progressText() const {
    return _scope.read(appStringsProvider)->progressLine(doneCount(), totalCount());
}

QString TulvioModel::totalText() const {
    return _scope.read(appStringsProvider)
        ->headerSaved(wholePercent(_scope.read(tulvioProvider).savedFraction()));
}

QVariantMap TulvioModel::strings() const {
    const AppStrings& texts = *_scope.read(appStringsProvider);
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
    };
}

QString TulvioModel::baseName(const QString& path) const { return QFileInfo(path).fileName(); }

QVariantMap TulvioModel::resultRow(const QString& path) const {
    const HeicOutcome* outcome = _scope.read(tulvioProvider).outcomes.find(path);
    if (!outcome)
        return {{QStringLiteral("status"), QStringLiteral("pending")},
                {QStringLiteral("subtitle"), QString()}};
    const AppStrings& texts = *_scope.read(appStringsProvider);
    if (outcome->error) {
        const QString subtitle =
            *outcome->error == kErrorNoCodec ? texts.statusNoCodec() : texts.statusFailed();
        return {{QStringLiteral("status"), QStringLiteral("failed")},
                {QStringLiteral("subtitle"), subtitle}};
    }
    const QString subtitle = formatBytesLocal(outcome->sourceBytes) + QStringLiteral(" → ") +
                             formatBytesLocal(outcome->outputBytes) + QStringLiteral(" · ") +
                             texts.savedLine(wholePercent(savedFractionOf(*outcome)));
    return {{QStringLiteral("status"), QStringLiteral("converted")},
            {QStringLiteral("subtitle"), subtitle}};
}

void TulvioModel::addFiles(const QVariantList& pathsOrUrls) {
    QStringList paths;
    for (const QVariant& item : pathsOrUrls) paths << localPath(item);
    if (paths.isEmpty()) return;
    _scope.controller(tulvioProvider).addFiles(paths);
}

void TulvioModel::addDropped(const QVariantList& urls) {
    QStringList paths;
    for (const QVariant& item : urls) paths << localPath(item);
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
    _scope.controller(tulvioProvider)
        .setOutDir(path.isEmpty() ? std::nullopt : std::optional(path));
}

void TulvioModel::setQuality(double value) {
    // Halves away from zero, as the slider's reported value may lie between two steps.
    _scope.controller(tulvioProvider).setQuality(static_cast<qint64>(std::round(value)));
}

void TulvioModel::convertAll() { _scope.controller(tulvioProvider).convertAll(); }
void TulvioModel::openStore() { _scope.controller(tulvioProvider).openStore(); }

}  // namespace tulvio
