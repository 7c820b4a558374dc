#include "logic/job/tulvio_state.h"

namespace tulvio {

TulvioState TulvioState::copyWith(const TulvioStateChanges& changes) const {
    TulvioState next = *this;
    if (changes.files) next.files = *changes.files;
    if (changes.outcomes) next.outcomes = *changes.outcomes;
    if (changes.quality) next.quality = *changes.quality;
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
    qint64 in = 0;
    qint64 out = 0;
    for (const HeicOutcome& outcome : outcomes) {
        if (!outcome.succeeded()) continue;
        in += outcome.sourceBytes;
        out += outcome.outputBytes;
    }
    if (in == 0) return 0.0;
    return static_cast<double>(in - out) / static_cast<double>(in);
}

bool TulvioState::hasNoCodec() const {
    for (const HeicOutcome& outcome : outcomes) {
        if (outcome.error == kErrorNoCodec) return true;
    }
    return false;
}

}  // namespace tulvio
