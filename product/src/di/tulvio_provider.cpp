/*
 * Defines the root scope's TulvioController provider.
 */
#include "di/tulvio_provider.h"

namespace tulvio {

const olvane::state::ControllerProvider<TulvioController> tulvioProvider("tulvioProvider");

}  // namespace tulvio
