/*
 * Defines the two root providers with defaults that throw, so only a scope that overrides them can
 * read them.
 */
#include "app/app_providers.h"

#include "state/unimplemented_error.h"

namespace olvane {

const state::Provider<AppSpec> appSpecProvider("appSpecProvider", [](state::Ref&) -> AppSpec {
    throw state::UnimplementedError("appSpecProvider must be overridden by OlvaneBootstrap.run");
});

// Likewise, the default never yields a service; it only throws.
const state::Provider<std::shared_ptr<SettingsService>> settingsServiceProvider(
    "settingsServiceProvider", [](state::Ref&) -> std::shared_ptr<SettingsService> {
        throw state::UnimplementedError(
            "settingsServiceProvider must be overridden by OlvaneBootstrap.run");
    });

}  // namespace olvane
