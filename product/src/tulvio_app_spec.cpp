#include "tulvio_app_spec.h"

namespace tulvio {

// Builds the application's identity record from fixed id, names, version, vendor and window sizes;
// only the website URL comes from the build.
olvane::AppSpec tulvioAppSpec() {
    return {
        .id = QStringLiteral("tulvio"),
        .displayName = QStringLiteral("Tulvio"),
        .version = QStringLiteral("0.1.0"),
        .vendor = QStringLiteral("Olvane"),
        .websiteUrl = QStringLiteral(TULVIO_WEBSITE_URL),
        .defaultWindowSize = {1100, 760},
        .minWindowSize = {680, 480},
    };
}

}  // namespace tulvio
