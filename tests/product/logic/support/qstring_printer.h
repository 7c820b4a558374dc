#pragma once

#include <QString>

#include <ostream>

// Lets GoogleTest show texts as text in its failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
