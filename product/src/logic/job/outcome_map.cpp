#include "logic/job/outcome_map.h"

namespace tulvio {

void OutcomeMap::insert(const HeicOutcome& outcome) {
    if (const auto at = _index.constFind(outcome.sourcePath); at != _index.cend()) {
        _outcomes[*at] = outcome;
        return;
    }
    _index.insert(outcome.sourcePath, _outcomes.size());
    _outcomes.append(outcome);
}

void OutcomeMap::remove(const QString& path) {
    const auto at = _index.constFind(path);
    if (at == _index.cend()) return;
    const qsizetype removed = *at;
    _outcomes.removeAt(removed);
    _index.erase(at);
    for (auto& position : _index) {
        if (position > removed) --position;
    }
}

const HeicOutcome* OutcomeMap::find(const QString& path) const {
    const auto at = _index.constFind(path);
    return at == _index.cend() ? nullptr : &_outcomes[*at];
}

}  // namespace tulvio
