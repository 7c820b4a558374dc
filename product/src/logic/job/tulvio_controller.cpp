#include "logic/job/tulvio_controller.h"

#include "app/app_providers.h"
#include "async/operation.h"
#include "di/heic_converter_provider.h"
#include "logic/job/add_paths.h"
#include "logic/job/output_folder_groups.h"
#include "settings/quality_setting.h"

#include <QPointer>
#include <QPromise>

#include <algorithm>
#include <exception>
#include <memory>

namespace tulvio {

namespace {

const QString kQualityKey = QString::fromLatin1(quality_setting::kKey);

qint64 clampQuality(qint64 quality) {
    return std::clamp<qint64>(quality, quality_setting::kMin, quality_setting::kMax);
}

using Outcomes = std::vector<HeicOutcome>;

}  // namespace

// One run of convertAll: the snapshot it works on and what it has collected so far.
class TulvioController::Job {
public:
    Job(TulvioController& controller, const TulvioState& snapshot)
        : _controller(controller),
          _quality(static_cast<int>(snapshot.quality)),
          _groups(groupByOutputFolder(snapshot.files, snapshot.outDir)) {
        _promise.start();
    }

    QFuture<void> future() { return _promise.future(); }

    // Ends the running batch's worker; the batches after it do not run.
    void stop() { _stop->request(); }

    static void runNext(const std::shared_ptr<Job>& job) {
        TulvioController& controller = job->_controller;
        if (job->_next == job->_groups.size() || job->_stop->requested()) {
            // After a stop the files not reached have no outcome and count as not done.
            const qint64 done =
                job->_stop->requested() ? job->_collected.size() : controller.state().doneCount;
            controller.publish(controller.state().copyWith(
                {.outcomes = job->_collected, .busy = false, .doneCount = done}));
            controller._job.reset();
            job->_promise.finish();
            return;
        }
        const FolderGroup& group = job->_groups[job->_next];
        const qint64 base = job->_base;
        QPointer<QObject> alive(&controller._context);
        // Each result shows as soon as its line arrives; the end of the batch adds the files the
        // worker was silent about.
        auto onProgress = [alive, job, base](const HeicOutcome& outcome, qint64 done, qint64) {
            if (!alive) return;
            job->_collected.insert(outcome);
            ++job->_linesThisBatch;
            job->_controller.publish(job->_controller.state().copyWith(
                {.outcomes = job->_collected, .doneCount = base + done}));
        };
        QFuture<Outcomes> batch;
        try {
            batch = controller._ref.read(heicConverterProvider)
                        ->convertBatch(group.files, onProgress, group.folder, job->_quality,
                                       job->_stop);
        } catch (...) {
            batch = QtFuture::makeExceptionalFuture<Outcomes>(std::current_exception());
        }
        batch.then(&controller._context, [job](QFuture<Outcomes> finished) {
            job->collect(finished);
            runNext(job);
        });
    }

private:
    void collect(QFuture<Outcomes>& finished) {
        const FolderGroup& group = _groups[_next];
        try {
            // The result repeats the outcomes of the lines, already collected, then adds the
            // files the worker was silent about.
            const Outcomes outcomes = finished.result();
            for (std::size_t i = _linesThisBatch; i < outcomes.size(); ++i) {
                _collected.insert(outcomes[i]);
            }
        } catch (...) {
            if (_stop->requested()) return;
            // The batch could not run at all (no temporary folder, no worker). Its files are
            // reported as failed so that every file of the job has a result and the job goes on.
            for (const QString& file : group.files) _collected.insert({file, 0, 0, kErrorFailed});
        }
        _base += group.files.size();
        _linesThisBatch = 0;
        ++_next;
        _controller.publish(
            _controller.state().copyWith({.outcomes = _collected, .doneCount = _base}));
    }

    TulvioController& _controller;
    int _quality;
    std::vector<FolderGroup> _groups;
    std::size_t _next = 0;
    OutcomeMap _collected;
    qint64 _base = 0;
    std::size_t _linesThisBatch = 0;
    std::shared_ptr<BatchStop> _stop = std::make_shared<BatchStop>();
    QPromise<void> _promise;
};

TulvioController::TulvioController(olvane::state::Ref& ref) : Controller(build(ref)), _ref(ref) {}

TulvioState TulvioController::build(olvane::state::Ref& ref) {
    const auto stored = ref.read(olvane::settingsServiceProvider)->getInt(kQualityKey);
    TulvioState initial;
    initial.quality = clampQuality(stored.value_or(quality_setting::kDefault));
    return initial;
}

void TulvioController::addFiles(const QStringList& paths) {
    publish(
        state().copyWith({.files = withNewPaths(state().files, paths, platformFileNameCase())}));
}

void TulvioController::removeFile(const QString& path) {
    QStringList files = state().files;
    files.removeOne(path);
    OutcomeMap outcomes = state().outcomes;
    outcomes.remove(path);
    publish(state().copyWith({.files = files, .outcomes = outcomes}));
}

TulvioState TulvioController::clearFiles() {
    publish(state().copyWith({.files = QStringList(), .outcomes = OutcomeMap()}));
    return state();
}

void TulvioController::setOutDir(const std::optional<QString>& dir) {
    if (!dir) {
        publish(state().copyWith({.clearOutDir = true}));
    } else {
        publish(state().copyWith({.outDir = *dir}));
    }
}

QFuture<void> TulvioController::setQuality(qint64 quality) {
    const qint64 clamped = clampQuality(quality);
    publish(state().copyWith({.quality = clamped}));
    return _ref.read(olvane::settingsServiceProvider)->setInt(kQualityKey, clamped);
}

QFuture<void> TulvioController::convertAll() {
    if (state().files.isEmpty() || state().busy) return olvane::completedOperation();
    auto job = std::make_shared<Job>(*this, state());
    // Busy is published before anything waits, so a second call cannot start another job.
    publish(state().copyWith({.outcomes = OutcomeMap(),
                              .busy = true,
                              .doneCount = 0,
                              .totalCount = state().files.size()}));
    QFuture<void> done = job->future();
    _job = job;
    Job::runNext(job);
    return done;
}

void TulvioController::stop() {
    if (_job) _job->stop();
}

QFuture<void> TulvioController::openStore() {
    try {
        return _ref.read(heicConverterProvider)->openHeifExtensionStore();
    } catch (...) {
        return QtFuture::makeExceptionalFuture(std::current_exception());
    }
}

}  // namespace tulvio
