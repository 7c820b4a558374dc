#pragma once

#include <QString>

namespace tulvio {

// Turns a worker's per-file error message into an error code: "no-codec" when the message says
// the system lacks the decoder, "failed" for everything else (an empty message included).
QString classifyConvertError(const QString& message);

}  // namespace tulvio
