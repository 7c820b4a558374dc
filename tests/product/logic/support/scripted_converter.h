/*
 * ScriptedConverter converts nothing. convertBatch starts a fresh QPromise, stores the call's
 * arguments with it in calls and returns its future. With finishAtOnce set, the batch succeeds
 * before returning; otherwise the test later calls succeed, finish or fail with the call's index,
 * and may first invoke the stored onProgress itself. openHeifExtensionStore only counts its calls
 * and returns storeResult.
 */
#pragma once

#include "logic/converter/heic_converter.h"

#include <QPromise>

#include <memory>
#include <vector>

namespace logic_testing {

// A converter whose batches the test finishes by hand, recording every call.
class ScriptedConverter : public tulvio::HeicConverter {
public:
    struct Call {
        QStringList files;
        Progress onProgress;
        QString outDir;
        int quality;
        std::shared_ptr<tulvio::BatchStop> stop;
        std::shared_ptr<QPromise<std::vector<tulvio::HeicOutcome>>> promise;
    };

    QFuture<std::vector<tulvio::HeicOutcome>> convertBatch(
        const QStringList& files, Progress onProgress, const QString& outDir, int quality,
        std::shared_ptr<tulvio::BatchStop> stop) override {
        auto promise = std::make_shared<QPromise<std::vector<tulvio::HeicOutcome>>>();
        promise->start();
        calls.push_back({files, std::move(onProgress), outDir, quality, std::move(stop), promise});
        // This is the index of the call just stored; succeed reads calls[call], so it must run
        // after push_back.
        if (finishAtOnce) succeed(calls.size() - 1);
        return promise->future();
    }

    QFuture<void> openHeifExtensionStore() override {
        ++storeOpened;
        return storeResult;
    }

    // Reports every file of that call as converted, 100 bytes down to 75.
    void succeed(std::size_t call) {
        std::vector<tulvio::HeicOutcome> outcomes;
        for (const QString& file : calls[call].files) outcomes.push_back({file, 100, 75, {}});
        finish(call, outcomes);
    }
    void finish(std::size_t call, const std::vector<tulvio::HeicOutcome>& outcomes) {
        // One result holds the whole vector, so future.result() yields exactly these outcomes.
        calls[call].promise->addResult(outcomes);
        calls[call].promise->finish();
    }
    void fail(std::size_t call) {
        // Waiting on the future then rethrows this error.
        calls[call].promise->setException(
            std::make_exception_ptr(std::runtime_error("cannot start the worker")));
        calls[call].promise->finish();
    }

    bool finishAtOnce = true;
    std::vector<Call> calls;
    int storeOpened = 0;
    QFuture<void> storeResult = QtFuture::makeReadyFuture();
};

}  // namespace logic_testing
