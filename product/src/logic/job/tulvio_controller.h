#pragma once

#include "logic/job/tulvio_state.h"
#include "state/controller.h"
#include "state/scope.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace tulvio {

// The conversion job: owns the current TulvioState and runs a job batch by batch, one output
// folder after the other, on the UI thread's event loop.
class TulvioController : public olvane::state::Controller<TulvioState> {
public:
    explicit TulvioController(olvane::state::Ref& ref);

    // Appends the paths not yet listed (same file name by the platform's rule); keeps outcomes.
    void addFiles(const QStringList& paths);
    // Removes the path (exact text) from the list and its outcome.
    void removeFile(const QString& path);
    // Empties the list and the outcomes; the last job's counts stay. Returns the new state.
    TulvioState clearFiles();
    // A folder, or none for "next to each source".
    void setOutDir(const std::optional<QString>& dir);
    // Publishes the clamped quality at once, then saves it; fails with the write's error.
    QFuture<void> setQuality(qint64 quality);
    // Converts every listed file; completes when the job is over (at once when nothing to do or
    // a job is already running). A batch that cannot run gives its files "failed" outcomes and
    // the job goes on with the next batch.
    QFuture<void> convertAll();
    // Stops the running job: its worker ends, the results reported so far stay, the files not
    // reached stay without a result, and busy clears once the worker has ended. Nothing happens
    // when no job runs.
    void stop();
    // Opens the place to get the missing HEIF decoder.
    QFuture<void> openStore();

private:
    class Job;

    static TulvioState build(olvane::state::Ref& ref);
    void publish(TulvioState next) { setState(std::move(next)); }

    olvane::state::Ref _ref;
    std::shared_ptr<Job> _job;
    // Continuations of a running job are tied to it, so none runs after the controller is gone.
    QObject _context;
};

}  // namespace tulvio
