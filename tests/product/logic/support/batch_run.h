#pragma once

#include "logic/converter/heic_converter.h"
#include "wait_for.h"

#include <string>
#include <utility>
#include <vector>

namespace logic_testing {

using tulvio::HeicOutcome;

// What one convertBatch call produced: its outcomes or its failure, and every progress call.
struct BatchRun {
    std::vector<HeicOutcome> outcomes;
    std::vector<std::pair<qint64, qint64>> progress;
    std::string failure;
};

inline BatchRun runBatch(tulvio::HeicConverter& converter, const QStringList& files,
                         const QString& outDir, int quality = 90) {
    BatchRun run;
    auto future = converter.convertBatch(
        files, [&run](qint64 done, qint64 total) { run.progress.emplace_back(done, total); },
        outDir, quality);
    run.failure = testing_support::failureOf(future);
    if (run.failure.empty()) run.outcomes = future.result();
    return run;
}

}  // namespace logic_testing
