#pragma once

#include "logic/converter/heic_converter.h"
#include "logic/converter/worker_command.h"
#include "logic/models/file_name_case.h"

#include <QFuture>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace tulvio {

// What differs between the workers: given the batch's temporary folder and the list file in it,
// write whatever else the worker needs there and say how to start it. Throws to fail the batch.
using PrepareWorker =
    std::function<WorkerCommand(const QString& tempFolder, const QString& listFile)>;

struct BatchRequest {
    QStringList files;
    HeicConverter::Progress onProgress;
    QString outDir;
    // Decides which chosen output names count as the same file.
    FileNameCase fileNameCase = platformFileNameCase();
};

// The conversion protocol both workers speak: a "tulvio_" temporary folder with list.txt, one
// worker process per batch, "OK|"/"ERR|" result lines handled as they arrive, a completion pass
// for the files the worker was silent about, and the folder removed before the result is
// delivered, whatever happened.
QFuture<std::vector<HeicOutcome>> runConversionBatch(BatchRequest request,
                                                     PrepareWorker prepareWorker);

}  // namespace tulvio
