#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QStringList>

namespace tulvio {

// One row per listed file, with its full path and its name. A new list is told as the rows
// inserted or removed where that is what happened (adding files, removing one), so the views
// keep their rows and scroll position; anything else resets the rows.
class PathRowsModel : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { PathRole = Qt::UserRole + 1, NameRole, NextRole };

    using QAbstractListModel::QAbstractListModel;

    void setPaths(const QStringList& paths);
    const QStringList& paths() const { return _paths; }
    // The row of the path, or -1.
    int rowOf(const QString& path) const { return _rows.value(path, -1); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void indexRows(int from);

    QStringList _paths;
    QHash<QString, int> _rows;
};

}  // namespace tulvio
