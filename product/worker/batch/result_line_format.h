#pragma once

#include <string>
#include <string_view>

namespace tulvio::worker {

// "OK|" + source, ended by LF: the output is complete and closed.
std::string ok_line(std::string_view source);

// "ERR|" + source + "|" + message, ended by LF. CR, LF and "|" in the message become spaces so
// that the first "|" after the source ends the path and the line stays one line.
std::string error_line(std::string_view source, std::string_view message);

}  // namespace tulvio::worker
