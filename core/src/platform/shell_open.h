#pragma once

// Plain standard types only: the Windows implementation is built without Qt.
#include <optional>
#include <string>

namespace olvane {

// Hands the URL to the Windows shell's "open" verb. Gives the reason when the shell refuses:
// "ShellExecuteW failed for "<url>" (code N)", or the loader's error when the shell is missing.
std::optional<std::u16string> shellOpen(const std::u16string& url);

}  // namespace olvane
