#pragma once

#include <QString>

namespace tulvio {

// How the file system compares names: Windows ignores letter case, Linux does not. Kept as a
// value rather than a compile-time switch so both rules run in the tests of either build.
enum class FileNameCase { sensitive, insensitive };

constexpr FileNameCase platformFileNameCase() {
#ifdef Q_OS_WIN
    return FileNameCase::insensitive;
#else
    return FileNameCase::sensitive;
#endif
}

// The form under which two paths count as the same file name: full Unicode lower-casing for the
// case-insensitive rule (so Cyrillic and other non-Latin capitals fold too), the path itself
// otherwise.
inline QString fileNameKey(const QString& path, FileNameCase rule) {
    return rule == FileNameCase::insensitive ? path.toLower() : path;
}

}  // namespace tulvio
