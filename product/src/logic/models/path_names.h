#pragma once

#include <QString>

#include <filesystem>

namespace tulvio {

// Path pieces by the rules of the platform the program runs on (on Windows both "\" and "/"
// separate, elsewhere only "/").

// Everything after the last separator.
QString fileNameOf(const QString& path);

// Everything before the last separator; the root for a file in a root folder; "." without one.
QString dirNameOf(const QString& path);

// The extension is the part from the last dot on, dot included, unless that dot is the first
// character (".profile" has none). The stem is the rest.
struct StemAndExtension {
    QString stem;
    QString extension;
};
StemAndExtension splitExtension(const QString& name);

// `dir` and `name` with the platform's separator between them unless `dir` already ends in one.
QString joinPath(const QString& dir, const QString& name);

// The same path for the standard library's file-system calls.
std::filesystem::path toFsPath(const QString& path);

}  // namespace tulvio
