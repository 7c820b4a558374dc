#include "platform/system_folder.h"

#include <windows.h>

namespace olvane {

std::u16string windowsSystemFolder() {
    std::u16string folder(MAX_PATH, u'\0');
    for (;;) {
        const UINT length = ::GetSystemDirectoryW(reinterpret_cast<wchar_t*>(folder.data()),
                                                  static_cast<UINT>(folder.size()));
        if (length == 0) return {};
        // A result at least the buffer's size is the size the folder needs, NUL included.
        if (length < folder.size()) {
            folder.resize(length);
            return folder;
        }
        folder.resize(length);
    }
}

}  // namespace olvane
