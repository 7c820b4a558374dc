#pragma once

#include "app/bootstrap/app_host.h"
#include "state/scope.h"

#include <QUrl>

#include <memory>

namespace olvane {

// Shows the application root in the host's window: the views of its QML engine read from the
// scope, the toolkit follows the interface language, and `home` is the product's home view.
void presentRoot(AppHost& host, std::shared_ptr<state::Scope> scope, const QUrl& home);

}  // namespace olvane
