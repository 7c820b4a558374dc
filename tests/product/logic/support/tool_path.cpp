/*
 * FakeTools puts TULVIO_FAKE_TOOLS_DIR ahead of the old PATH, or leaves PATH holding only an empty
 * folder, and names the record folder in TULVIO_FAKE_TOOL_DIR. Before a run, reply, exitWith,
 * writeOutputs and holdAfterReply leave control files there; after it, argumentsOf, scriptSeen and
 * listSeen read back what the tools wrote. The destructor restores PATH.
 */
#include "support/tool_path.h"

#include "support/scratch.h"

#include <QDir>
#include <QFile>

namespace logic_testing {

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

}  // namespace

FakeTools::FakeTools(const QString& recordFolder, bool toolsOnPath)
    : _record(recordFolder), _savedPath(qgetenv("PATH")) {
    QDir().mkpath(_record);
    const QString emptyFolder = _record + QStringLiteral("/empty-bin");
    QDir().mkpath(emptyFolder);
    qputenv("TULVIO_FAKE_TOOL_DIR", QFile::encodeName(_record));
    // ':' is the Unix PATH separator. With toolsOnPath false, PATH holds only the empty folder, so
    // no tool can be found.
    qputenv("PATH", toolsOnPath ? QByteArray(TULVIO_FAKE_TOOLS_DIR) + ':' + _savedPath
                                : QFile::encodeName(emptyFolder));
}

FakeTools::~FakeTools() {
    qputenv("PATH", _savedPath);
    qunsetenv("TULVIO_FAKE_TOOL_DIR");
}

void FakeTools::reply(const QByteArray& bytes) const { writeFile(_record + "/reply", bytes); }

void FakeTools::exitWith(int code) const {
    writeFile(_record + "/exit_code", QByteArray::number(code));
}

void FakeTools::writeOutputs() const { writeFile(_record + "/write_outputs", {}); }

void FakeTools::holdAfterReply() const { writeFile(_record + "/hold", {}); }

std::optional<QStringList> FakeTools::argumentsOf(const QString& tool) const {
    QFile file(_record + "/" + tool + ".args");
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QStringList arguments;
    // For "a\0b\0" the split gives "a", "b" and "", and an empty file gives just "", so after
    // removeLast that case yields an empty list.
    for (const QByteArray& argument : file.readAll().split('\0')) {
        arguments.append(QString::fromUtf8(argument));
    }
    arguments.removeLast();  // every argument ends with a NUL, so the split leaves one empty
    return arguments;
}

QByteArray FakeTools::scriptSeen() const { return readAll(_record + "/script.bytes"); }

QByteArray FakeTools::listSeen() const { return readAll(_record + "/list.bytes"); }

}  // namespace logic_testing
