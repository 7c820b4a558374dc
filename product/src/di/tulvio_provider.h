#pragma once

#include "logic/job/tulvio_controller.h"
#include "state/provider.h"

namespace tulvio {

// The conversion job of the root scope: views observe its TulvioState and call its controller.
extern const olvane::state::ControllerProvider<TulvioController> tulvioProvider;

}  // namespace tulvio
