#pragma once

#include "logic/converter/heic_converter.h"
#include "logic/converter/worker_command.h"
#include "logic/models/file_name_case.h"

#include <QFuture>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace tulvio {

// What differs between the workers: given the batch's temporary folder and the list file in it,
// write whatever else the worker needs there and say how to start it. Throws to fail the batch.
using PrepareWorker =
    std::function<WorkerCommand(const QString& tempFolder, const QString& listFile)>;

// How a worker is ended when the user stops the job. Either way, every output of the batch that
// has no result line is removed afterwards, so a file left without a result has no JPEG either:
// one the worker was writing, or one it had finished but not yet reported. The names were free
// when the batch chose them, so such a file is the worker's and never one that was there before.
enum class WorkerStop {
    // Asked to end (SIGTERM): the worker removes its own scratch files.
    ask,
    // Ended at once: the worker has no gentle way to end.
    end,
};

struct BatchRequest {
    QStringList files;
    HeicConverter::Progress onProgress;
    QString outDir;
    // Decides which chosen output names count as the same file.
    FileNameCase fileNameCase = platformFileNameCase();
    std::shared_ptr<BatchStop> stop;
    WorkerStop workerStop = WorkerStop::ask;
};

// The conversion protocol both workers speak: a "tulvio_" temporary folder with list.txt, one
// worker process per batch, "OK|"/"ERR|" result lines handled as they arrive, a completion pass
// for the files the worker was silent about (unless the user stopped the batch: then those files
// stay without a result), and the folder removed before the result is delivered, whatever
// happened.
QFuture<std::vector<HeicOutcome>> runConversionBatch(BatchRequest request,
                                                     PrepareWorker prepareWorker);

}  // namespace tulvio
