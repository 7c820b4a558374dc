#include "platform/windows_command_line.h"

namespace olvane {

namespace {

bool needsQuotes(const std::u16string& argument) {
    return argument.empty() || argument.find_first_of(u" \t\n\v\"") != std::u16string::npos;
}

void appendArgument(std::u16string& line, const std::u16string& argument) {
    if (!needsQuotes(argument)) {
        line += argument;
        return;
    }
    line += u'"';
    std::size_t backslashes = 0;
    for (const char16_t c : argument) {
        if (c == u'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count only in front of a quote: there each one needs a partner, and the
        // quote itself one more backslash so it stays part of the argument.
        const std::size_t repeat = c == u'"' ? backslashes * 2 + 1 : backslashes;
        line.append(repeat, u'\\');
        line += c;
        backslashes = 0;
    }
    // Trailing backslashes stand before the closing quote.
    line.append(backslashes * 2, u'\\');
    line += u'"';
}

}  // namespace

std::u16string windowsCommandLine(const std::u16string& program,
                                  const std::vector<std::u16string>& arguments) {
    std::u16string line;
    if (program.find_first_of(u" \t") != std::u16string::npos) {
        line = u'"' + program + u'"';
    } else {
        line = program;
    }
    for (const std::u16string& argument : arguments) {
        line += u' ';
        appendArgument(line, argument);
    }
    return line;
}

}  // namespace olvane
