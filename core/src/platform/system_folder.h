#pragma once

// Plain standard types only: the Windows implementation is built without Qt.
#include <string>

namespace olvane {

// The Windows system folder (GetSystemDirectoryW), where the system's own programs live; empty
// when Windows does not say.
std::u16string windowsSystemFolder();

}  // namespace olvane
