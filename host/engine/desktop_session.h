#pragma once

#include <QString>

#include <optional>

namespace olvane::engine {

// Settling how the program meets the desktop it starts on. Everything here must run before the
// GUI application object exists, since Qt reads these choices when it is made.

// A one-line reason when there is no display at all to open a window on (and the user has not
// named a platform of their own in QT_QPA_PLATFORM); none otherwise.
std::optional<QString> missingDisplay();

// "Add files" and "Choose…" open the desktop's own chooser: the XDG portal's where a portal
// answers on the session bus, GTK's otherwise. A theme the user named in QT_QPA_PLATFORMTHEME
// stands, even an empty one (which keeps Qt Quick's own dialogs).
void chooseFileChooser();

// Whether an XDG desktop portal with a file chooser answers on the session bus.
bool desktopPortalAnswers();

}  // namespace olvane::engine
