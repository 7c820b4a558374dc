/*
 * Adds outcome roles on top of the path rows. show first updates the rows, then asks the outcome
 * map which entries were added since the previous map and signals only their rows. A change of
 * texts, or a change that is not an addition, refreshes every row's outcome roles. data turns the
 * outcome for a row's path into a status word, a translated subtitle and the output path.
 */
#include "results_model.h"

#include "l10n/app_strings.h"
#include "ui/home_view/result_formatting.h"

namespace tulvio {

namespace {

const QList<int> kOutcomeRoles = {ResultsModel::StatusRole, ResultsModel::SubtitleRole,
                                  ResultsModel::OutputRole};

}  // namespace

void ResultsModel::show(const QStringList& paths, const OutcomeMap& outcomes,
                        const AppStrings* texts) {
    setPaths(paths);
    // addedSince must run against the previous map before _outcomes is replaced below.
    const auto added = outcomes.addedSince(_outcomes);
    const bool languageChanged = texts != _texts;
    _outcomes = outcomes;
    _texts = texts;
    // Without an added range, every row's outcome roles are refreshed.
    if (languageChanged || !added) {
        changeAllRows();
        return;
    }
    for (auto outcome = added->first; outcome != added->second; ++outcome) {
        const int row = rowOf(outcome->sourcePath);
        // A result for a path no longer listed has no row and is skipped.
        if (row < 0) continue;
        emit dataChanged(index(row), index(row), kOutcomeRoles);
    }
}

void ResultsModel::changeAllRows() {
    if (rowCount() == 0) return;
    emit dataChanged(index(0), index(rowCount() - 1), kOutcomeRoles);
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const {
    // Roles below StatusRole belong to the base model's path and name.
    if (role < StatusRole) return PathRowsModel::data(index, role);
    // Until texts are set, every outcome role reads as empty.
    if (!index.isValid() || index.row() >= rowCount() || !_texts) return {};
    const HeicOutcome* outcome = _outcomes.find(paths()[index.row()]);
    if (role == OutputRole) return outcome ? outcome->outputPath : QString();
    // No outcome yet: status "pending" and an empty subtitle.
    if (!outcome) return role == StatusRole ? QStringLiteral("pending") : QString();
    if (outcome->error) {
        if (role == StatusRole) return QStringLiteral("failed");
        return *outcome->error == kErrorNoCodec ? _texts->statusNoCodec() : _texts->statusFailed();
    }
    if (role == StatusRole) return QStringLiteral("converted");
    return byteCountText(outcome->sourceBytes) + QStringLiteral(" → ") +
           byteCountText(outcome->outputBytes) + QStringLiteral(" · ") +
           _texts->savedLine(wholePercent(savedFractionOf(*outcome)));
}

QHash<int, QByteArray> ResultsModel::roleNames() const {
    QHash<int, QByteArray> names = PathRowsModel::roleNames();
    names.insert(StatusRole, "status");
    names.insert(SubtitleRole, "subtitle");
    names.insert(OutputRole, "outputPath");
    return names;
}

}  // namespace tulvio
