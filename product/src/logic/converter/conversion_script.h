#pragma once

#include <QByteArray>

namespace tulvio {

// The PowerShell script that converts one batch with the WPF imaging classes: 23 lines of ASCII,
// each ended by LF. Arguments: the list file, then the JPEG quality. It prints "OK|source" after
// the output is closed, or "ERR|source|message" with CR, LF and "|" of the message made blanks.
QByteArray conversionScript();

}  // namespace tulvio
