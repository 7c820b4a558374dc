#pragma once

#include "app/app_spec.h"

namespace tulvio {

// Tulvio's identity record; the website comes from the build setting TULVIO_WEBSITE_URL.
olvane::AppSpec tulvioAppSpec();

}  // namespace tulvio
