#pragma once

// Plain standard types only: built for Windows without Qt.
#include <string>
#include <vector>

namespace olvane {

// The command line that makes a Windows program receive exactly these arguments, as
// CommandLineToArgvW and the C run time split it: each argument with a blank, a tab or a double
// quote, and each empty one, is put in double quotes, with the backslashes before a quote (and
// before the closing quote) doubled. The program path is quoted when it holds a blank; it needs
// nothing more, since a path cannot contain a double quote.
std::u16string windowsCommandLine(const std::u16string& program,
                                  const std::vector<std::u16string>& arguments);

}  // namespace olvane
