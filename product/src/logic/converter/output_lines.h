#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace tulvio {

// Cuts a worker's standard output into lines as the bytes arrive. A line ends at LF, CR or
// CR LF, also when the pair is split between two reads. Splitting happens on the bytes, which is
// safe for UTF-8 (no multi-byte sequence contains CR or LF); each line is then decoded on its own
// with malformed sequences replaced by U+FFFD, so one bad byte spoils at most one line.
class OutputLines {
public:
    // The lines completed by `bytes`, in order.
    QStringList feed(const QByteArray& bytes);
    // At the end of the output: the last line if it had no line break.
    std::optional<QString> finish();

private:
    // Longer lines cannot name a file; they are dropped rather than held in memory.
    static constexpr qsizetype kMaxLineBytes = 1 << 20;

    void endLine(QStringList& lines);

    QByteArray _pending;
    bool _overlong = false;
    bool _afterCr = false;
};

}  // namespace tulvio
