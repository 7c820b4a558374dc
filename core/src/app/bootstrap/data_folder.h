#pragma once

#include "app/app_spec.h"

#include <QProcessEnvironment>
#include <QString>

namespace olvane {

// Where the product keeps its settings. "OLVANE_DATA_DIR" (when not empty) holds the product's
// folder directly; otherwise it sits in an "Olvane" folder under the platform's base. Both rules
// are always compiled so that each can be checked on any machine.

// Windows: the base is "APPDATA" (set counts, even empty), else the temporary folder.
QString windowsDataFolder(const AppSpec& spec, const QProcessEnvironment& environment,
                          const QString& temporaryFolder);

// Linux: the base is "APPDATA", else "XDG_CONFIG_HOME", else ~/.config, else the temporary
// folder. Empty values and a relative XDG_CONFIG_HOME are passed over, as XDG asks: a relative
// base would put the settings wherever the program happened to be started.
QString linuxDataFolder(const AppSpec& spec, const QProcessEnvironment& environment,
                        const QString& temporaryFolder);

}  // namespace olvane
