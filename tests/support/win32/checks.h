#pragma once

// Checks for the test programs that run under Wine, where GoogleTest is not at hand: each failed
// check prints what was expected and what came, and the program's exit code tells ctest.

#include <cstdio>
#include <sstream>
#include <string>

namespace wintest {

inline int& failures() {
    static int count = 0;
    return count;
}

inline std::string& context() {
    static std::string text;
    return text;
}

// Names the case the following checks belong to, for the failure messages.
inline void inCase(const std::string& name) { context() = name; }

inline std::string shown(const std::string& text) {
    std::string result = "\"";
    for (const unsigned char c : text) {
        if (c < 0x20 || c >= 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            result += escaped;
        } else {
            result += static_cast<char>(c);
        }
    }
    return result + "\"";
}

template <typename T>
std::string shown(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

inline void fail(const std::string& what) {
    ++failures();
    std::printf("FAILED [%s] %s\n", context().c_str(), what.c_str());
    std::fflush(stdout);
}

template <typename A, typename B>
void expectEqual(const A& actual, const B& expected, const std::string& what) {
    if (actual == expected) return;
    fail(what + ": got " + shown(actual) + ", expected " + shown(expected));
}

inline void expectTrue(bool condition, const std::string& what) {
    if (!condition) fail(what);
}

inline int result() {
    std::printf(failures() == 0 ? "all checks passed\n" : "%d checks failed\n", failures());
    return failures() == 0 ? 0 : 1;
}

}  // namespace wintest
