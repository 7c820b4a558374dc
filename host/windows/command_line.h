#pragma once

#include <string>
#include <vector>

// The process's arguments after the program path, as UTF-8, in order.
std::vector<std::string> CommandLineArguments();

// UTF-8 form of a zero-terminated UTF-16 text; null gives the empty text. A text that is not
// valid UTF-16 (an unpaired surrogate) also gives the empty text rather than a lossy guess, so a
// caller that keeps positions keeps them.
std::string ToUtf8(const wchar_t* text);
