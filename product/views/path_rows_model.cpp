/*
 * Keeps a list model's rows in step with a path list, plus a path-to-row index for lookups.
 * setPaths compares the new list with the held one and reports an append, a single removal or a
 * full reset. indexRows refills the index from a given row onward, which is all that each case
 * needs after its change.
 */
#include "path_rows_model.h"

#include <QFileInfo>

namespace tulvio {

namespace {

bool startsWith(const QStringList& list, const QStringList& prefix) {
    // A longer prefix cannot match, which also keeps the indexing below in range.
    if (prefix.size() > list.size()) return false;
    for (qsizetype i = 0; i < prefix.size(); ++i) {
        if (list[i] != prefix[i]) return false;
    }
    return true;
}

// The row that `next` lacks when it is `previous` with one row taken out; -1 otherwise.
qsizetype removedRow(const QStringList& previous, const QStringList& next) {
    // Exactly one fewer row is required; e.g. previous [a,b,c] and next [a,c]: the common part
    // stops at 1, the rest matches shifted by one, so row 1 is returned.
    if (next.size() + 1 != previous.size()) return -1;
    qsizetype at = 0;
    while (at < next.size() && next[at] == previous[at]) ++at;
    for (qsizetype i = at; i < next.size(); ++i) {
        if (next[i] != previous[i + 1]) return -1;
    }
    return at;
}

}  // namespace

void PathRowsModel::setPaths(const QStringList& paths) {
    // Most states leave the list as it was, shared with the last one: nothing to compare.
    if (paths.constData() == _paths.constData() && paths.size() == _paths.size()) return;
    const auto oldCount = static_cast<int>(_paths.size());
    // An append: the old list is the new one's prefix, so only rows from oldCount on are new and
    // need indexing.
    if (paths.size() > _paths.size() && startsWith(paths, _paths)) {
        beginInsertRows({}, oldCount, static_cast<int>(paths.size()) - 1);
        _paths = paths;
        indexRows(oldCount);
        endInsertRows();
    } else if (const qsizetype row = removedRow(_paths, paths); row >= 0) {
        beginRemoveRows({}, static_cast<int>(row), static_cast<int>(row));
        // The removed path's entry is dropped first; the rows after it shift down and are
        // re-indexed from the removed row.
        _rows.remove(_paths[row]);
        _paths = paths;
        indexRows(static_cast<int>(row));
        endRemoveRows();
    } else if (paths != _paths) {
        beginResetModel();
        _paths = paths;
        _rows.clear();
        indexRows(0);
        endResetModel();
    }
}

void PathRowsModel::indexRows(int from) {
    // With duplicate paths the later row overwrites the earlier one in the index.
    for (qsizetype row = from; row < _paths.size(); ++row) {
        _rows.insert(_paths[row], static_cast<int>(row));
    }
}

int PathRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(_paths.size());
}

QVariant PathRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= _paths.size()) return {};
    const QString& path = _paths[index.row()];
    switch (role) {
        case PathRole:
            return path;
        case NameRole:
            return QFileInfo(path).fileName();
        default:
            return {};
    }
}

QHash<int, QByteArray> PathRowsModel::roleNames() const {
    return {{PathRole, "path"}, {NameRole, "name"}};
}

}  // namespace tulvio
