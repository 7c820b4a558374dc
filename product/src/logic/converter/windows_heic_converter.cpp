/*
 * Runs HEIC conversion on Windows. For each batch, the prepare callback writes the conversion
 * script into the batch's folder and returns a command that starts Windows PowerShell on that
 * script with the list file and quality; a stopped batch is ended outright. Both PowerShell and
 * cmd are resolved through _systemProgram, which builds a full path under the system folder and
 * throws when that folder is empty. openHeifExtensionStore turns that throw into a failed
 * operation, while in convertBatch it is thrown from inside the prepare callback.
 */
#include "logic/converter/windows_heic_converter.h"

#include "async/operation.h"
#include "logic/converter/conversion_batch.h"
#include "logic/converter/conversion_script.h"
#include "logic/converter/run_to_end.h"

#include <QDir>
#include <QFile>

namespace tulvio {

namespace {

const QString kStoreLink = QStringLiteral("ms-windows-store") + QStringLiteral("://") +
                           QStringLiteral("pdp") + QStringLiteral("/?productid=") +
                           QStringLiteral("9PMMSR1CGPWG");

}  // namespace

QFuture<std::vector<HeicOutcome>> WindowsHeicConverter::convertBatch(
    const QStringList& files, Progress onProgress, const QString& outDir, int quality,
    std::shared_ptr<BatchStop> stop) {
    auto prepare = [this, quality](const QString& folder, const QString& listFile) {
        const QString powershell =
            _systemProgram(QStringLiteral("WindowsPowerShell/v1.0/powershell.exe"));
        const QString script = QDir::toNativeSeparators(folder + QStringLiteral("/convert.ps1"));
        QFile file(script);
        const QByteArray text = conversionScript();
        // A short write or a failed flush also counts as failure, so PowerShell is never started
        // on a partial script; the error names the script path and the file's own error text.
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.flush()) {
            throw olvane::OperationError(
                QStringLiteral("cannot write %1: %2").arg(script, file.errorString()));
        }
        return WorkerCommand{powershell,
                             {QStringLiteral("-NoProfile"), QStringLiteral("-ExecutionPolicy"),
                              QStringLiteral("Bypass"), QStringLiteral("-File"), script, listFile,
                              QString::number(quality)}};
    };
    // PowerShell has no gentle way to end a running script; it is ended at once.
    return runConversionBatch({.files = files,
                               .onProgress = std::move(onProgress),
                               .outDir = outDir,
                               .fileNameCase = _fileNameCase,
                               .stop = std::move(stop),
                               .workerStop = WorkerStop::end},
                              prepare);
}

QFuture<void> WindowsHeicConverter::openHeifExtensionStore() {
    try {
        // The empty argument is the window title start expects before what it opens.
        return runToEnd({_systemProgram(QStringLiteral("cmd.exe")),
                         {QStringLiteral("/c"), QStringLiteral("start"), QString(), kStoreLink}});
    } catch (const olvane::OperationError& error) {
        // The thrown error becomes a failed future, so callers see the same failure path as when
        // cmd cannot start.
        return olvane::failedOperation(QString::fromStdString(error.what()));
    }
}

// Only the last part of the relative path appears in the error, e.g.
// "WindowsPowerShell/v1.0/powershell.exe" gives "cannot start powershell.exe: the Windows system
// folder is unknown".
QString WindowsHeicConverter::_systemProgram(const QString& relativePath) const {
    if (_systemFolder.isEmpty()) {
        throw olvane::OperationError(
            QStringLiteral("cannot start %1: the Windows system folder is unknown")
                .arg(relativePath.section(QLatin1Char('/'), -1)));
    }
    return QDir::toNativeSeparators(_systemFolder + QLatin1Char('/') + relativePath);
}

}  // namespace tulvio
