#pragma once

// Plain standard types only: the Windows implementation is built without Qt.
#include <optional>
#include <string>
#include <string_view>

namespace olvane {

// The language text that the product's installer recorded for the product with this id: the
// per-user value first, the per-machine one only when there is no per-user value. Windows keeps
// it in the registry; other systems have no installer record and give none.
std::optional<std::u16string> readInstallerLanguage(std::u16string_view productId);

}  // namespace olvane
