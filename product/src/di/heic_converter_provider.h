#pragma once

#include "logic/converter/heic_converter.h"
#include "state/provider.h"

#include <memory>

namespace tulvio {

// The converter of the running platform: PowerShell on Windows, tulvio-convert elsewhere. Made
// once on first read and kept; tests override it with a double.
extern const olvane::state::Provider<std::shared_ptr<HeicConverter>> heicConverterProvider;

}  // namespace tulvio
