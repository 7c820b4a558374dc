#pragma once

#include "logic/converter/batch_stop.h"
#include "logic/models/heic_outcome.h"

#include <QFuture>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace tulvio {

// Turns HEIC/HEIF files into JPEG files, one batch per output folder, by running a worker
// process; decoding never happens in the program itself, so a decoder crash costs only files.
class HeicConverter {
public:
    // Called on the UI thread after each result line with that line's outcome: `done` result
    // lines so far, `total` the number of files handed in.
    using Progress = std::function<void(const HeicOutcome& outcome, qint64 done, qint64 total)>;

    virtual ~HeicConverter() = default;

    // Converts `files` into the existing folder `outDir` at JPEG `quality` (10..100) and yields
    // one outcome per distinct file: first those the worker reported, in its order, then the
    // silent ones in the order of `files`. Fails as a whole only when the batch cannot run
    // (temporary folder, list or worker start); the failure of a file is an outcome.
    //
    // A request on `stop` (which may be null) ends the worker: the batch then yields only the
    // outcomes already reported, leaves no unfinished JPEG and no temporary folder behind.
    virtual QFuture<std::vector<HeicOutcome>> convertBatch(const QStringList& files,
                                                           Progress onProgress,
                                                           const QString& outDir, int quality,
                                                           std::shared_ptr<BatchStop> stop) = 0;

    // Shows the user where to get the missing HEIF decoder; fails when the opener cannot start.
    virtual QFuture<void> openHeifExtensionStore() = 0;
    // Whether there is a place to show the user (a store or software centre); without one the
    // button that would open it is not offered.
    virtual bool canOpenHeifExtensionStore() const { return true; }
};

}  // namespace tulvio
