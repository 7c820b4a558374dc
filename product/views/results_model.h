#pragma once

#include "logic/job/outcome_map.h"
#include "path_rows_model.h"

namespace tulvio {

class AppStrings;

// The results list: one row per listed file with its state ("pending", "converted", "failed"),
// the line under its name, and the JPEG it became. A result line changes only its own row.
class ResultsModel : public PathRowsModel {
    Q_OBJECT

public:
    enum Role { StatusRole = PathRowsModel::NextRole, SubtitleRole, OutputRole };

    using PathRowsModel::PathRowsModel;

    void show(const QStringList& paths, const OutcomeMap& outcomes, const AppStrings* texts);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void changeAllRows();

    OutcomeMap _outcomes;
    const AppStrings* _texts = nullptr;
};

}  // namespace tulvio
