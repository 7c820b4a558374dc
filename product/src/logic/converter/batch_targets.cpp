/*
 * Plans the outputs of a batch. Each distinct source that passes the record check gets a free
 * ".jpg" name in the output folder, reserved so later sources avoid it. The pairs are kept in
 * order for the list file and by source for lookups.
 */
#include "logic/converter/batch_targets.h"

#include "logic/models/path_names.h"
#include "logic/models/unique_out_path.h"

#include <QSet>

namespace tulvio {

namespace {

bool fitsInARecord(const QString& path) {
    return !path.isEmpty() && !path.contains(u'\t') && !path.contains(u'\r') &&
           !path.contains(u'\n');
}

}  // namespace

BatchTargets BatchTargets::plan(const QStringList& files, const QString& outDir,
                                FileNameCase rule) {
    BatchTargets plan;
    ReservedPaths reserved(rule);
    QSet<QString> seen;
    for (const QString& source : files) {
        // The duplicate check comes first, so a repeated source is skipped even when its first
        // occurrence was rejected.
        if (seen.contains(source)) continue;
        seen.insert(source);
        if (!fitsInARecord(source)) continue;
        const QString name = splitExtension(fileNameOf(source)).stem + QStringLiteral(".jpg");
        const std::optional<QString> output = uniqueOutPath(outDir, name, reserved);
        if (!output || !fitsInARecord(*output)) continue;
        // Reserving the name before the next source is planned lets uniqueOutPath steer later
        // sources with the same stem away from it.
        reserved.add(*output);
        plan._targets.push_back({source, *output});
        plan._outputs.insert(source, *output);
    }
    return plan;
}

std::optional<QString> BatchTargets::outputFor(const QString& source) const {
    const auto at = _outputs.constFind(source);
    if (at == _outputs.cend()) return std::nullopt;
    return *at;
}

QByteArray BatchTargets::listFile() const {
    // U+FEFF at the start becomes the UTF-8 byte-order mark after toUtf8.
    QString text(QChar(0xFEFF));
    for (std::size_t i = 0; i < _targets.size(); ++i) {
        // The separator goes before every record but the first, so there is no trailing CR LF, and
        // an empty plan yields only the mark.
        if (i > 0) text += QStringLiteral("\r\n");
        text += _targets[i].source + u'\t' + _targets[i].output;
    }
    return text.toUtf8();
}

}  // namespace tulvio
