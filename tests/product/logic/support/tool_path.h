#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace logic_testing {

// Puts the stand-ins for powershell, cmd and gnome-software first on PATH (or, with
// `toolsOnPath` false, leaves PATH holding only an empty folder) and steers them through
// `recordFolder`; the previous environment comes back on destruction.
class FakeTools {
public:
    explicit FakeTools(const QString& recordFolder, bool toolsOnPath = true);
    ~FakeTools();
    FakeTools(const FakeTools&) = delete;
    FakeTools& operator=(const FakeTools&) = delete;

    // What the tool prints, its exit code, and whether it writes the outputs of the list.
    void reply(const QByteArray& bytes) const;
    void exitWith(int code) const;
    void writeOutputs() const;
    // After its reply the tool waits until it is ended, as a worker in the middle of a file.
    void holdAfterReply() const;

    // The arguments of the last call of that tool, or none when it was not called.
    std::optional<QStringList> argumentsOf(const QString& tool) const;
    // The script and list files as the stand-in powershell found them.
    QByteArray scriptSeen() const;
    QByteArray listSeen() const;

private:
    QString _record;
    QByteArray _savedPath;
};

}  // namespace logic_testing
