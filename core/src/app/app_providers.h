#pragma once

#include "app/app_spec.h"
#include "services/settings/settings_service.h"
#include "state/provider.h"

#include <memory>

namespace olvane {

// Both are installed by OlvaneBootstrap::run; reading them in a scope without them is a
// programming error and fails with an UnimplementedError naming the entry.
extern const state::Provider<AppSpec> appSpecProvider;
extern const state::Provider<std::shared_ptr<SettingsService>> settingsServiceProvider;

}  // namespace olvane
