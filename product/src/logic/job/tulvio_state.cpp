/*
 * Implements copyWith and two figures derived from the outcome totals: the share of bytes saved
 * across converted files and whether any file lacked a decoder.
 */
#include "logic/job/tulvio_state.h"

namespace tulvio {

TulvioState TulvioState::copyWith(const TulvioStateChanges& changes) const {
    TulvioState next = *this;
    if (changes.files) next.files = *changes.files;
    if (changes.outcomes) next.outcomes = *changes.outcomes;
    if (changes.quality) next.quality = *changes.quality;
    // clearOutDir is checked first, so a change that carries both a folder and clearOutDir ends
    // with no folder.
    if (changes.clearOutDir) {
        next.outDir.reset();
    } else if (changes.outDir) {
        next.outDir = changes.outDir;
    }
    if (changes.busy) next.busy = *changes.busy;
    if (changes.doneCount) next.doneCount = *changes.doneCount;
    if (changes.totalCount) next.totalCount = *changes.totalCount;
    return next;
}

double TulvioState::savedFraction() const {
    const qint64 in = outcomes.totals().convertedSourceBytes;
    const qint64 out = outcomes.totals().convertedOutputBytes;
    // With no converted source bytes the division is skipped and 0.0 returned; otherwise, for
    // example, 2000 in and 500 out gives 0.75.
    if (in == 0) return 0.0;
    return static_cast<double>(in - out) / static_cast<double>(in);
}

bool TulvioState::hasNoCodec() const { return outcomes.totals().noCodec > 0; }

}  // namespace tulvio
