#pragma once

#include "state/scope.h"

#include <memory>

class QQmlEngine;

namespace olvane {

// The root scope that the views of one QML engine read from. Startup attaches it before the
// root view is created; the engine keeps it alive as long as it lives.
void attachRootScope(QQmlEngine& engine, std::shared_ptr<state::Scope> scope);
state::Scope& rootScopeOf(QQmlEngine& engine);

}  // namespace olvane
