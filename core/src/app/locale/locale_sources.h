#pragma once

#include "app/app_spec.h"
#include "state/provider.h"

#include <QString>

#include <functional>
#include <optional>

namespace olvane {

// What the first choice of language reads from outside the program. Tests replace it.
struct LocaleSources {
    std::function<std::optional<QString>()> environmentText;  // "OLVANE_LOCALE"
    std::function<std::optional<QString>(const AppSpec&)> installerText;
    std::function<std::optional<QString>()> systemLocaleName;
};

extern const state::Provider<LocaleSources> localeSourcesProvider;

}  // namespace olvane
