#pragma once

#include "logic/models/heic_outcome.h"

#include <QHash>
#include <QString>

#include <deque>
#include <memory>
#include <optional>
#include <utility>

namespace tulvio {

// Outcomes keyed by source path, in the order the paths were first inserted.
//
// Every published job state carries one, and a running job publishes a state per result line, so
// copies share their storage: adding an outcome to the newest copy appends to the shared storage
// (older copies keep seeing only their own entries), which makes a result line cost the same
// with 10 or 10,000 files. Replacing or removing an outcome gives the copy storage of its own.
class OutcomeMap {
public:
    using const_iterator = std::deque<HeicOutcome>::const_iterator;

    // Adds the outcome under its sourcePath; one for a path already present takes its place.
    void insert(const HeicOutcome& outcome);
    // Removes the outcome keyed exactly by `path`, if any.
    void remove(const QString& path);

    // The outcome keyed exactly by `path`, or nullptr.
    const HeicOutcome* find(const QString& path) const;
    bool contains(const QString& path) const { return find(path) != nullptr; }

    // Sums over the outcomes, kept up to date by every change, so a state's derived values cost
    // the same however many files the job has.
    struct Totals {
        qsizetype converted = 0;
        qint64 convertedSourceBytes = 0;
        qint64 convertedOutputBytes = 0;
        qsizetype noCodec = 0;
    };
    const Totals& totals() const { return _totals; }

    qsizetype size() const { return _size; }
    bool isEmpty() const { return _size == 0; }
    const_iterator begin() const;
    const_iterator end() const;

    // When this map is `earlier` with outcomes added after it and nothing else changed: those
    // outcomes, in order. None when anything else may have changed.
    std::optional<std::pair<const_iterator, const_iterator>> addedSince(
        const OutcomeMap& earlier) const;

private:
    struct Storage {
        // A deque keeps the entries in place as later copies append.
        std::deque<HeicOutcome> outcomes;
        QHash<QString, qsizetype> index;
    };

    // Storage for this copy alone, holding its entries.
    void detach();
    // The same, unless the storage is this copy's alone already.
    void makeOwn();
    qsizetype indexOf(const QString& path) const;

    void count(const HeicOutcome& outcome, int sign);

    std::shared_ptr<Storage> _storage;
    qsizetype _size = 0;
    Totals _totals;
};

}  // namespace tulvio
