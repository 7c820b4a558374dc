#pragma once

// Plain standard types only: the Windows implementation is built without Qt.
#include <optional>
#include <string>
#include <vector>

namespace olvane {

struct ProcessExit {
    // Set when the program ran; its exit code.
    std::optional<unsigned long> exitCode;
    // Why it could not be started, when it could not.
    std::u16string failure;
};

// Starts the program with the arguments, each arriving as one argument, and waits until it has
// ended. No shell is involved: a bare name is found the way Windows finds programs (the
// executable's folder, the system folders, then PATH). Without a window of its own, with the
// process's environment and working folder. Blocks the calling thread until the program ends.
ProcessExit runToExit(const std::u16string& program, const std::vector<std::u16string>& arguments);

}  // namespace olvane
