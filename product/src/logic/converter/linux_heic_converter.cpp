/*
 * Runs HEIC conversion on Linux by handing each batch to runConversionBatch with a prepare
 * callback that names the worker program, the list file and the quality as its arguments. When
 * stopped, the worker is asked to stop rather than ended outright. The default constructor places
 * the worker beside the running executable and takes the platform's file name case. The decoder's
 * store page is offered only where a software centre executable is found on the search path, and a
 * missing one counts as nothing to do rather than as a failure.
 */
#include "logic/converter/linux_heic_converter.h"

#include "async/operation.h"
#include "logic/converter/conversion_batch.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include <utility>

namespace tulvio {

namespace {

// The package that gives libheif its HEVC decoder where the decoder is a separate plugin.
const QString kDecoderPackage = QStringLiteral("libheif-plugin-libde265");

// Looked up again on every call, so both store methods see the installation as it is at that
// moment.
QString softwareCentre() {
    return QStandardPaths::findExecutable(QStringLiteral("gnome-software"));
}

}  // namespace

LinuxHeicConverter::LinuxHeicConverter()
    : LinuxHeicConverter(QCoreApplication::applicationDirPath() + QStringLiteral("/tulvio-convert"),
                         platformFileNameCase()) {}

LinuxHeicConverter::LinuxHeicConverter(QString workerPath, FileNameCase fileNameCase)
    : _workerPath(std::move(workerPath)), _fileNameCase(fileNameCase) {}

QFuture<std::vector<HeicOutcome>> LinuxHeicConverter::convertBatch(
    const QStringList& files, Progress onProgress, const QString& outDir, int quality,
    std::shared_ptr<BatchStop> stop) {
    // The batch folder is ignored because no script is written here, and the quality travels as
    // decimal text, e.g. 85 becomes "85".
    auto prepare = [this, quality](const QString&, const QString& listFile) {
        return WorkerCommand{_workerPath, {listFile, QString::number(quality)}};
    };
    return runConversionBatch({.files = files,
                               .onProgress = std::move(onProgress),
                               .outDir = outDir,
                               .fileNameCase = _fileNameCase,
                               .stop = std::move(stop),
                               .workerStop = WorkerStop::ask},
                              prepare);
}

QFuture<void> LinuxHeicConverter::openHeifExtensionStore() {
    const QString centre = softwareCentre();
    if (centre.isEmpty()) return olvane::completedOperation();
    // Detached: the software centre is the user's window now and must outlive this program.
    if (!QProcess::startDetached(centre, {QStringLiteral("--details-pkg=") + kDecoderPackage})) {
        return olvane::failedOperation(QStringLiteral("cannot start ") + centre);
    }
    return olvane::completedOperation();
}

bool LinuxHeicConverter::canOpenHeifExtensionStore() const { return !softwareCentre().isEmpty(); }

}  // namespace tulvio
