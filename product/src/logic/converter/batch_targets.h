#pragma once

#include "logic/models/file_name_case.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tulvio {

// The target map of one batch: which JPEG each source becomes, in the order the sources first
// occur. A source listed twice gets one entry. A source is left out, and so ends up "failed" (or
// "missing") in the completion pass, when every output name is taken or when its path or output
// path holds a TAB, CR or LF, which would break the list file's records apart.
class BatchTargets {
public:
    struct Target {
        QString source;
        QString output;
    };

    // Chooses the output names now; throws std::filesystem::filesystem_error when the output
    // folder cannot be examined.
    static BatchTargets plan(const QStringList& files, const QString& outDir, FileNameCase rule);

    const std::vector<Target>& targets() const { return _targets; }
    bool isListed(const QString& source) const { return _outputs.contains(source); }
    std::optional<QString> outputFor(const QString& source) const;

    // The list file: UTF-8 behind a byte-order mark, "source TAB output" records separated by
    // CR LF, no break after the last.
    QByteArray listFile() const;

private:
    std::vector<Target> _targets;
    QHash<QString, QString> _outputs;
};

}  // namespace tulvio
