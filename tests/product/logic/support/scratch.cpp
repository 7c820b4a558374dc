/*
 * For a Scratch's lifetime, TMPDIR points at a tmp folder inside its own QTemporaryDir. The
 * constructor saves whether and how TMPDIR was set, and the destructor puts back exactly that,
 * unsetting it when it was absent.
 */
#include "support/scratch.h"

#include <QFile>
#include <QFileInfo>

namespace logic_testing {

// _root is declared first, so it is built under the old TMPDIR, and the scratch root itself lies
// in the real temporary folder.
Scratch::Scratch()
    : _savedTmpDir(qgetenv("TMPDIR")), _hadTmpDir(qEnvironmentVariableIsSet("TMPDIR")) {
    QDir(_root.path()).mkpath(QStringLiteral("tmp"));
    qputenv("TMPDIR", QFile::encodeName(_root.filePath(QStringLiteral("tmp"))));
}

Scratch::~Scratch() {
    if (_hadTmpDir) {
        qputenv("TMPDIR", _savedTmpDir);
    } else {
        qunsetenv("TMPDIR");
    }
}

QString Scratch::path(const QString& relative) const { return _root.filePath(relative); }

QString Scratch::folder(const QString& relative) const {
    QDir(_root.path()).mkpath(relative);
    return path(relative);
}

QString Scratch::file(const QString& relative, const QByteArray& bytes) const {
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    // A failed open is silent; the path is returned all the same.
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return full;
}

QStringList Scratch::temporaryLeftovers() const {
    return QDir(path(QStringLiteral("tmp")))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace logic_testing
