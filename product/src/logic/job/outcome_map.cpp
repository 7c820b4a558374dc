/*
 * Keeps outcomes in an append-only deque shared between copies, with a hash index from path to
 * position; each copy sees only the first _size entries. Appends go straight into the shared
 * storage when this copy sits at its end, while replacing or removing first takes private storage
 * through makeOwn or detach, copying only this copy's entries. count adjusts the totals on every
 * change, so they never need a full pass.
 */
#include "logic/job/outcome_map.h"

namespace tulvio {

void OutcomeMap::insert(const HeicOutcome& outcome) {
    const qsizetype at = indexOf(outcome.sourcePath);
    if (at >= 0) {
        makeOwn();
        count(_storage->outcomes[static_cast<std::size_t>(at)], -1);
        _storage->outcomes[static_cast<std::size_t>(at)] = outcome;
        count(outcome, +1);
        return;
    }
    // Appending in place is safe only at the end of the shared storage, and only for a path that
    // no newer copy has appended there.
    if (!_storage || static_cast<qsizetype>(_storage->outcomes.size()) != _size ||
        _storage->index.contains(outcome.sourcePath)) {
        // E.g. copies A and B both hold 3 entries: B appends at position 3, then A, whose size 3
        // no longer matches the storage's 4, detaches before appending.
        detach();
    }
    _storage->index.insert(outcome.sourcePath, _size);
    _storage->outcomes.push_back(outcome);
    ++_size;
    count(outcome, +1);
}

void OutcomeMap::remove(const QString& path) {
    const qsizetype at = indexOf(path);
    if (at < 0) return;
    makeOwn();
    count(_storage->outcomes[static_cast<std::size_t>(at)], -1);
    _storage->outcomes.erase(_storage->outcomes.begin() + at);
    _storage->index.remove(path);
    // Every later position shifts down by one, so a removal costs time in proportion to the number
    // of paths.
    for (auto& position : _storage->index) {
        if (position > at) --position;
    }
    --_size;
}

const HeicOutcome* OutcomeMap::find(const QString& path) const {
    const qsizetype at = indexOf(path);
    return at < 0 ? nullptr : &_storage->outcomes[static_cast<std::size_t>(at)];
}

OutcomeMap::const_iterator OutcomeMap::begin() const {
    return _storage ? _storage->outcomes.cbegin() : const_iterator();
}

OutcomeMap::const_iterator OutcomeMap::end() const {
    return _storage ? _storage->outcomes.cbegin() + _size : const_iterator();
}

std::optional<std::pair<OutcomeMap::const_iterator, OutcomeMap::const_iterator>>
OutcomeMap::addedSince(const OutcomeMap& earlier) const {
    // An empty earlier map has nothing that could have changed, so all entries count as added.
    if (earlier._size == 0) return std::pair(begin(), end());
    // Different storage means one side detached, so replaced or removed entries cannot be ruled
    // out.
    if (_storage != earlier._storage || earlier._size > _size) return std::nullopt;
    return std::pair(_storage->outcomes.cbegin() + earlier._size, end());
}

void OutcomeMap::count(const HeicOutcome& outcome, int sign) {
    if (outcome.succeeded()) {
        _totals.converted += sign;
        _totals.convertedSourceBytes += sign * outcome.sourceBytes;
        _totals.convertedOutputBytes += sign * outcome.outputBytes;
    } else if (outcome.error == kErrorNoCodec) {
        _totals.noCodec += sign;
    }
}

void OutcomeMap::makeOwn() {
    if (_storage.use_count() > 1 || static_cast<qsizetype>(_storage->outcomes.size()) != _size) {
        detach();
    }
}

void OutcomeMap::detach() {
    auto own = std::make_shared<Storage>();
    if (_storage) {
        own->outcomes.assign(_storage->outcomes.cbegin(), _storage->outcomes.cbegin() + _size);
        for (qsizetype i = 0; i < _size; ++i) {
            own->index.insert(own->outcomes[static_cast<std::size_t>(i)].sourcePath, i);
        }
    }
    _storage = std::move(own);
}

qsizetype OutcomeMap::indexOf(const QString& path) const {
    if (!_storage) return -1;
    const auto at = _storage->index.constFind(path);
    // An index entry at or past _size belongs to a newer copy sharing the storage, so this copy
    // must not see it.
    return at == _storage->index.cend() || *at >= _size ? -1 : *at;
}

}  // namespace tulvio
