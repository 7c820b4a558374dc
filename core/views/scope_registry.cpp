/*
 * Stores one shared scope per QML engine in a named child object, and finds it again by that name
 * among the engine's direct children.
 */
#include "scope_registry.h"

#include <QQmlEngine>

#include <stdexcept>

namespace olvane {

namespace {

// Owned by the engine as a child object, so the scope ends with the engine.
class ScopeHolder : public QObject {
public:
    ScopeHolder(QQmlEngine& engine, std::shared_ptr<state::Scope> scope)
        : QObject(&engine), scope(std::move(scope)) {
        setObjectName(QStringLiteral("olvaneRootScope"));
    }
    std::shared_ptr<state::Scope> scope;
};

}  // namespace

void attachRootScope(QQmlEngine& engine, std::shared_ptr<state::Scope> scope) {
    // Deleting any holder already attached makes a second call replace the scope rather than add a
    // second holder; delete on null does nothing.
    delete engine.findChild<ScopeHolder*>(QStringLiteral("olvaneRootScope"), Qt::FindDirectChildrenOnly);
    new ScopeHolder(engine, std::move(scope));
}

state::Scope& rootScopeOf(QQmlEngine& engine) {
    auto* holder = engine.findChild<ScopeHolder*>(QStringLiteral("olvaneRootScope"), Qt::FindDirectChildrenOnly);
    if (!holder) throw std::logic_error("views were created before startup attached the root scope");
    return *holder->scope;
}

}  // namespace olvane
