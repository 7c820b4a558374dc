/*
 * Formats the single OK or ERR line the supervisor writes to its output for each list entry.
 */
#include "batch/result_line_format.h"

namespace tulvio::worker {

std::string ok_line(std::string_view source) {
    std::string line = "OK|";
    line.append(source);
    line.push_back('\n');
    return line;
}

std::string error_line(std::string_view source, std::string_view message) {
    std::string line = "ERR|";
    line.append(source);
    line.push_back('|');
    // Each replaced character becomes exactly one space, so "a|b\nc" turns into "a b c".
    for (char c : message) line.push_back(c == '\r' || c == '\n' || c == '|' ? ' ' : c);
    line.push_back('\n');
    return line;
}

}  // namespace tulvio::worker
