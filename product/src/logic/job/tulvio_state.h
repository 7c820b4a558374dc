#pragma once

#include "logic/job/outcome_map.h"
#include "settings/quality_setting.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tulvio {

struct TulvioStateChanges;

// Everything the converter screen shows: the chosen files, output folder and quality, the running
// job's progress and every file's outcome. A published state is never changed; copyWith makes
// the next one.
struct TulvioState {
    // Full paths in the order they were added; no two are the same file name by the platform's
    // rule.
    QStringList files;
    // Keyed by the outcome's sourcePath; emptied when a job starts.
    OutcomeMap outcomes;
    // Always within the setting's range.
    qint64 quality = quality_setting::kDefault;
    // None: each JPEG goes next to its source.
    std::optional<QString> outDir;
    bool busy = false;
    // Progress of the running (or last) job.
    qint64 doneCount = 0;
    qint64 totalCount = 0;

    // A new state with the given fields replaced. outDir can only go back to none through
    // clearOutDir, which wins over a given outDir.
    TulvioState copyWith(const TulvioStateChanges& changes) const;

    // (in - out) / in over the successful outcomes, 0.0 when nothing succeeded or the sources
    // had no bytes; negative when the JPEG files came out larger.
    double savedFraction() const;
    // Some file failed because the system has no decoder for it.
    bool hasNoCodec() const;
};

// The named arguments of copyWith, used with designated initialisers:
// state.copyWith({.busy = true, .doneCount = 0}). Fields follow TulvioState's order.
struct TulvioStateChanges {
    std::optional<QStringList> files;
    std::optional<OutcomeMap> outcomes;
    std::optional<qint64> quality;
    std::optional<QString> outDir;
    std::optional<bool> busy;
    std::optional<qint64> doneCount;
    std::optional<qint64> totalCount;
    bool clearOutDir = false;
};

}  // namespace tulvio
