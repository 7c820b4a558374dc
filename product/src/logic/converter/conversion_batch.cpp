#include "logic/converter/conversion_batch.h"

#include "async/operation.h"
#include "logic/converter/batch_targets.h"
#include "logic/converter/output_lines.h"
#include "logic/converter/parse_result_line.h"
#include "logic/converter/worker_process.h"
#include "logic/models/path_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <QPromise>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

namespace tulvio {

namespace {

using olvane::OperationError;
using Outcomes = std::vector<HeicOutcome>;

// One batch from the start of the worker to the delivered result. Lives on the heap and deletes
// itself once the promise is settled.
class ConversionBatch : public QObject {
public:
    ConversionBatch(BatchRequest request, std::unique_ptr<QTemporaryDir> folder,
                    BatchTargets targets)
        : _request(std::move(request)), _folder(std::move(folder)), _targets(std::move(targets)) {
        _promise.start();
    }

    QFuture<Outcomes> future() { return _promise.future(); }

    // How long a worker asked to stop may take to finish its lines and clean up.
    static constexpr std::chrono::seconds kPatience{5};

    void start(const WorkerCommand& command) {
        connect(&_process, &QProcess::readyReadStandardOutput, this, [this] { readOutput(); });
        connect(&_process, &QProcess::finished, this, [this] { complete(); });
        connect(&_process, &QProcess::started, this, [this] {
            if (_stopping) endWorker();
        });
        connect(&_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) {
                fail(std::make_exception_ptr(
                    OperationError(QStringLiteral("cannot start %1: %2")
                                       .arg(_process.program(), _process.errorString()))));
            } else if (error == QProcess::ReadError) {
                fail(std::make_exception_ptr(
                    OperationError(QStringLiteral("cannot read the output of %1: %2")
                                       .arg(_process.program(), _process.errorString()))));
            }
            // A crash still ends with finished(): the completion pass reports the silent files.
        });
        // Standard error is not part of the protocol; discarding it keeps a chatty worker from
        // filling a pipe nobody reads. Standard input is empty rather than a pipe left open, so a
        // worker that looks at it sees its end instead of waiting for the batch forever.
        _process.setStandardInputFile(QProcess::nullDevice());
        _process.setStandardErrorFile(QProcess::nullDevice());
        prepareWorkerStart(_process, command);
        // Before the start, which may already settle the batch (and so clear the handler again).
        if (_request.stop) _request.stop->setHandler([this] { stop(); });
        _process.start();
    }

private:
    // Sizes are informative only; whatever keeps them from being read makes them 0.
    static qint64 _sizeOf(const QString& path) {
        std::error_code error;
        const auto size = std::filesystem::file_size(toFsPath(path), error);
        return error ? 0 : static_cast<qint64>(size);
    }

    void stop() {
        if (_settled || _stopping) return;
        _stopping = true;
        endWorker();
    }

    void endWorker() {
        if (_process.state() != QProcess::Running) return;  // not started yet: see started()
        if (_request.workerStop == WorkerStop::ask) {
            _process.terminate();
            // A worker that does not end when asked is ended all the same.
            QTimer::singleShot(kPatience, this, [this] { _process.kill(); });
        } else {
            _process.kill();
        }
    }

    void readOutput() {
        if (_settled) return;
        handle(_lines.feed(_process.readAllStandardOutput()));
    }

    void handle(const QStringList& lines) {
        for (const QString& line : lines) {
            if (_settled) return;
            try {
                handleLine(line);
            } catch (...) {
                fail(std::current_exception());
            }
        }
    }

    void handleLine(const QString& line) {
        const auto result =
            parseResultLine(line, [this](const QString& path) { return _targets.isListed(path); });
        if (!result) return;
        HeicOutcome outcome{result->sourcePath, 0, 0, result->error};
        if (result->error) {
            // Whatever the worker's words, a source of this batch that is gone is missing.
            if (_targets.isListed(outcome.sourcePath) && !QFileInfo::exists(outcome.sourcePath)) {
                outcome.error = kErrorMissing;
            }
        } else {
            // The worker writes the line only after closing the output, so the sizes are final.
            outcome.sourceBytes = _sizeOf(result->sourcePath);
            const auto output = _targets.outputFor(result->sourcePath);
            outcome.outputBytes = output ? _sizeOf(*output) : 0;
            if (output) outcome.outputPath = *output;
        }
        _outcomes.push_back(std::move(outcome));
        ++_lineCount;
        if (_request.onProgress) {
            _request.onProgress(_outcomes.back(), _lineCount, _request.files.size());
        }
    }

    void complete() {
        if (_settled) return;
        readOutput();
        if (auto last = _lines.finish()) handle({*last});
        if (_settled) return;
        QSet<QString> reported;
        for (const HeicOutcome& outcome : _outcomes) reported.insert(outcome.sourcePath);
        if (_stopping) {
            // The files the worker did not reach keep no result; the user chose to leave them.
            removeUnreportedOutputs(reported);
            settle([this] { _promise.addResult(std::move(_outcomes)); });
            return;
        }
        for (const QString& path : _request.files) {
            if (reported.contains(path)) continue;
            reported.insert(path);
            const bool stillThere = QFileInfo::exists(path);
            _outcomes.push_back({path, 0, 0, stillThere ? kErrorFailed : kErrorMissing});
        }
        settle([this] { _promise.addResult(std::move(_outcomes)); });
    }

    void removeUnreportedOutputs(const QSet<QString>& reported) {
        for (const BatchTargets::Target& target : _targets.targets()) {
            if (reported.contains(target.source)) continue;
            std::error_code ignored;
            std::filesystem::remove(toFsPath(target.output), ignored);
        }
    }

    void fail(std::exception_ptr error) {
        if (_settled) return;
        // Stop listening first, so nothing of this process reaches the result any more.
        _process.disconnect(this);
        if (_process.state() != QProcess::NotRunning) _process.kill();
        settle([this, error] { _promise.setException(error); });
    }

    template <typename Deliver>
    void settle(Deliver deliver) {
        _settled = true;
        if (_request.stop) _request.stop->setHandler({});
        // The folder goes before the caller hears of the result; a failed removal is ignored.
        _folder.reset();
        deliver();
        _promise.finish();
        deleteLater();
    }

    BatchRequest _request;
    std::unique_ptr<QTemporaryDir> _folder;
    BatchTargets _targets;
    QProcess _process;
    OutputLines _lines;
    Outcomes _outcomes;
    qint64 _lineCount = 0;
    bool _stopping = false;
    bool _settled = false;
    QPromise<Outcomes> _promise;
};

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        throw OperationError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    }
}

}  // namespace

QFuture<Outcomes> runConversionBatch(BatchRequest request, PrepareWorker prepareWorker) {
    if (request.files.isEmpty()) return QtFuture::makeReadyFuture(Outcomes{});

    // Qt answers an empty path when the configured temporary folder does not exist; the batch
    // folder would then land in the root or working folder, so that counts as no folder at all.
    const QString temporaryRoot = QDir::tempPath();
    if (temporaryRoot.isEmpty()) {
        return QtFuture::makeExceptionalFuture<Outcomes>(std::make_exception_ptr(
            OperationError(QStringLiteral("cannot create a temporary folder: no system "
                                          "temporary folder"))));
    }
    auto folder = std::make_unique<QTemporaryDir>(temporaryRoot + QStringLiteral("/tulvio_XXXXXX"));
    if (!folder->isValid()) {
        return QtFuture::makeExceptionalFuture<Outcomes>(std::make_exception_ptr(OperationError(
            QStringLiteral("cannot create a temporary folder: %1").arg(folder->errorString()))));
    }
    try {
        BatchTargets targets =
            BatchTargets::plan(request.files, request.outDir, request.fileNameCase);
        const QString listFile =
            QDir::toNativeSeparators(folder->filePath(QStringLiteral("list.txt")));
        writeFile(listFile, targets.listFile());
        const WorkerCommand command =
            prepareWorker(QDir::toNativeSeparators(folder->path()), listFile);
        auto* batch =
            new ConversionBatch(std::move(request), std::move(folder), std::move(targets));
        QFuture<Outcomes> result = batch->future();
        batch->start(command);
        return result;
    } catch (...) {
        folder.reset();
        return QtFuture::makeExceptionalFuture<Outcomes>(std::current_exception());
    }
}

}  // namespace tulvio
