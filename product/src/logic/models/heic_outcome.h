#pragma once

#include <QString>

#include <optional>

namespace tulvio {

// Why a file was not converted. Plain texts compared exactly, shared by the converter, the job
// state and the results area.
inline const QString kErrorNoCodec = QStringLiteral("no-codec");
inline const QString kErrorFailed = QStringLiteral("failed");
inline const QString kErrorMissing = QStringLiteral("missing");

// The result of one source file. Created by the batch converter and only read afterwards; there
// is deliberately no equality, two outcomes are always two results.
struct HeicOutcome {
    // The path handed to the converter (or, for a result line, the path the worker echoed).
    QString sourcePath;
    // Both sizes are 0 when unreadable and always 0 when `error` is set.
    qint64 sourceBytes = 0;
    qint64 outputBytes = 0;
    // None for a converted file, otherwise one of the error codes above.
    std::optional<QString> error;
    // The JPEG the file became; empty unless converted.
    QString outputPath;

    bool succeeded() const { return !error.has_value(); }
};

}  // namespace tulvio
