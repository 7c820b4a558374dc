#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace tulvio {

// What one "OK|source" or "ERR|source|message" line says about one file.
struct ResultLine {
    QString sourcePath;
    // None for OK; the error code for ERR.
    std::optional<QString> error;
};

// Reads one line of worker output; none for any other line, which the batch ignores.
//
// In an ERR line the worker has turned every "|" of the message into a blank, so on Windows,
// where paths cannot hold "|", the first "|" after the prefix ends the path. Linux paths may hold
// "|"; there the path is the longest text before a "|" that names a file of the batch
// (`isListed`), and the first "|" decides only for a path the batch does not know.
std::optional<ResultLine> parseResultLine(const QString& line,
                                          const std::function<bool(const QString&)>& isListed);

}  // namespace tulvio
