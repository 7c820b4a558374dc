#pragma once

#include "logic/models/file_name_case.h"

#include <QSet>
#include <QString>

#include <optional>

namespace tulvio {

// Output paths already chosen for earlier files of one batch, stored under fileNameKey so the
// comparison follows the rule the set was made with.
class ReservedPaths {
public:
    explicit ReservedPaths(FileNameCase rule) : _rule(rule) {}

    void add(const QString& path) { _keys.insert(fileNameKey(path, _rule)); }
    bool contains(const QString& path) const { return _keys.contains(fileNameKey(path, _rule)); }

private:
    FileNameCase _rule;
    QSet<QString> _keys;
};

// The path in `dir` to write `name` to without replacing anything: the plain name, else
// stem-1.ext, stem-2.ext ... stem-9999.ext, the first that is free. A path is free when nothing
// but a folder exists there and it is not reserved. None when all 10,000 names are taken: the
// caller reports that file as failed rather than overwrite or invent another scheme.
// Throws std::filesystem::filesystem_error when the folder cannot be examined.
std::optional<QString> uniqueOutPath(const QString& dir, const QString& name,
                                     const ReservedPaths& reserved);

}  // namespace tulvio
