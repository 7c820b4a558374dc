#pragma once

#include "logic/models/heic_outcome.h"

#include <QHash>
#include <QList>
#include <QString>

namespace tulvio {

// Outcomes keyed by source path, in the order the paths were first inserted. Copies are cheap
// (both containers are implicitly shared), which matters because every published job state
// carries one and a running job publishes a state per file.
class OutcomeMap {
public:
    // Adds the outcome under its sourcePath; one for a path already present takes its place.
    void insert(const HeicOutcome& outcome);
    // Removes the outcome keyed exactly by `path`, if any.
    void remove(const QString& path);

    // The outcome keyed exactly by `path`, or nullptr.
    const HeicOutcome* find(const QString& path) const;
    bool contains(const QString& path) const { return _index.contains(path); }

    qsizetype size() const { return _outcomes.size(); }
    bool isEmpty() const { return _outcomes.isEmpty(); }
    QList<HeicOutcome>::const_iterator begin() const { return _outcomes.cbegin(); }
    QList<HeicOutcome>::const_iterator end() const { return _outcomes.cend(); }
    const QList<HeicOutcome>& values() const { return _outcomes; }

private:
    QList<HeicOutcome> _outcomes;
    QHash<QString, qsizetype> _index;
};

}  // namespace tulvio
