#pragma once

#include "logic/converter/heic_converter.h"
#include "wait_for.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace logic_testing {

using tulvio::HeicOutcome;

// What one convertBatch call produced: its outcomes or its failure, and every progress call.
struct BatchRun {
    std::vector<HeicOutcome> outcomes;
    std::vector<std::pair<qint64, qint64>> progress;
    // The outcome handed to each progress call.
    std::vector<HeicOutcome> reported;
    std::string failure;
};

// `afterLine`, when given, runs after each progress call with the number of lines so far.
inline BatchRun runBatch(tulvio::HeicConverter& converter, const QStringList& files,
                         const QString& outDir, int quality = 90,
                         std::shared_ptr<tulvio::BatchStop> stop = nullptr,
                         const std::function<void(qint64 done)>& afterLine = {}) {
    BatchRun run;
    auto future = converter.convertBatch(
        files,
        [&run, afterLine](const HeicOutcome& outcome, qint64 done, qint64 total) {
            run.progress.emplace_back(done, total);
            run.reported.push_back(outcome);
            if (afterLine) afterLine(done);
        },
        outDir, quality, std::move(stop));
    run.failure = testing_support::failureOf(future);
    if (run.failure.empty()) run.outcomes = future.result();
    return run;
}

}  // namespace logic_testing
