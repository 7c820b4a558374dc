#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace logic_testing {

// A fresh folder for one test, which is also the system temporary folder while the test runs,
// so the test can see exactly which temporary folders the code under test leaves behind.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    // A path inside the scratch folder (not inside the temporary folder).
    QString path(const QString& relative) const;
    // Makes the folder and its parents; returns its path.
    QString folder(const QString& relative) const;
    // Writes the file (making its folder); returns its path.
    QString file(const QString& relative, const QByteArray& bytes = "x") const;
    // What is left in the temporary folder.
    QStringList temporaryLeftovers() const;

private:
    QTemporaryDir _root;
    QByteArray _savedTmpDir;
    bool _hadTmpDir;
};

QByteArray readAll(const QString& path);

}  // namespace logic_testing
