/*
 * Splits worker output into lines byte by byte, holding the unfinished line in _pending between
 * feed calls until finish flushes it.
 */
#include "logic/converter/output_lines.h"

namespace tulvio {

QStringList OutputLines::feed(const QByteArray& bytes) {
    QStringList lines;
    for (const char byte : bytes) {
        // _afterCr survives between calls, so a CR ending one read and an LF starting the next
        // still make a single line break.
        if (byte == '\n' && _afterCr) {
            _afterCr = false;  // second half of CR LF: that line has already ended
            continue;
        }
        _afterCr = byte == '\r';
        if (byte == '\n' || byte == '\r') {
            endLine(lines);
        } else if (_pending.size() < kMaxLineBytes) {
            _pending.append(byte);
        } else {
            _overlong = true;
        }
    }
    return lines;
}

std::optional<QString> OutputLines::finish() {
    QStringList lines;
    if (!_pending.isEmpty() || _overlong) endLine(lines);
    _afterCr = false;
    if (lines.isEmpty()) return std::nullopt;
    return lines.front();
}

void OutputLines::endLine(QStringList& lines) {
    if (!_overlong) lines.append(QString::fromUtf8(_pending));
    _pending.clear();
    _overlong = false;
}

}  // namespace tulvio
