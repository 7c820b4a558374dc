#pragma once

#include <QString>

#include <optional>

namespace olvane {

// The colour-scheme modes, in the order the scheme button cycles through them.
enum class ThemeMode { system, light, dark };

// The text saved under "themeMode".
QString themeModeName(ThemeMode mode);

// The mode a press of the scheme button switches to: system → light → dark → system.
ThemeMode nextThemeMode(ThemeMode mode);

}  // namespace olvane
