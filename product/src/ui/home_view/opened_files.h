#pragma once

#include "state/scope.h"

#include <QStringList>

namespace tulvio {

// Adds the files the program was started with ("Open with" in a file manager, or a command
// line) to the list, as a drop of the same paths would: HEIC/HEIF files, and those inside
// folders. Relative paths count from the working folder; everything else is passed over.
void addOpenedFiles(olvane::state::Scope& scope, const QStringList& arguments);

}  // namespace tulvio
