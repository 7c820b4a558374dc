/*
 * Without an installer record, every product id reads as none.
 */
#include "platform/installer_language.h"

namespace olvane {

std::optional<std::u16string> readInstallerLanguage(std::u16string_view) { return std::nullopt; }

}  // namespace olvane
