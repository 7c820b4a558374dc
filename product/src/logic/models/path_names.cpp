/*
 * Splits and joins path text by the running platform's separators without touching the file
 * system; toFsPath only converts the encoding.
 */
#include "logic/models/path_names.h"

#include <QFile>

namespace tulvio {

namespace {

bool isSeparator(QChar c) {
#ifdef Q_OS_WIN
    return c == u'\\' || c == u'/';
#else
    return c == u'/';
#endif
}

qsizetype lastSeparator(const QString& path) {
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        // Scanning from the end finds the last separator; -1 means the path has none.
        if (isSeparator(path[i])) return i;
    }
    return -1;
}

}  // namespace

QString fileNameOf(const QString& path) { return path.mid(lastSeparator(path) + 1); }

QString dirNameOf(const QString& path) {
    const qsizetype at = lastSeparator(path);
    // A bare name with no separator lies in the current folder.
    if (at < 0) return QStringLiteral(".");
#ifdef Q_OS_WIN
    // "C:\photo.heic" lies in the root "C:\", which keeps its separator.
    if (at == 2 && path[1] == u':') return path.left(3);
#endif
    // A separator at index 0 means a file in the root: "/photo.heic" gives "/", not an empty
    // string.
    if (at == 0) return path.left(1);
    return path.left(at);
}

StemAndExtension splitExtension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(u'.');
    // dot <= 0 covers both no dot (-1) and a leading dot (0); "a.b.heic" splits into "a.b" and
    // ".heic".
    if (dot <= 0) return {name, QString()};
    return {name.left(dot), name.mid(dot)};
}

QString joinPath(const QString& dir, const QString& name) {
    // An empty dir still gets a separator, so joinPath("", "x") yields "/x" outside Windows.
    if (!dir.isEmpty() && isSeparator(dir.back())) return dir + name;
#ifdef Q_OS_WIN
    return dir + u'\\' + name;
#else
    return dir + u'/' + name;
#endif
}

std::filesystem::path toFsPath(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    // The same encoding Qt uses for file names, so both reach the same file.
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

}  // namespace tulvio
