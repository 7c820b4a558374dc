/*
 * Fills the override table and looks up entries, creating an overridden entry on its first
 * request.
 */
#include "state/scope.h"

namespace olvane::state {

Scope::Scope(std::vector<Override> overrides) {
    // A later override for the same key replaces an earlier one.
    for (auto& override : overrides) _overrides.insert_or_assign(override.key, std::move(override));
}

std::shared_ptr<Entry> Scope::existingOrOverridden(const void* key) {
    if (const auto found = _entries.find(key); found != _entries.end()) return found->second;
    const auto overridden = _overrides.find(key);
    if (overridden == _overrides.end()) return nullptr;
    auto entry = overridden->second.makeEntry();
    _entries.emplace(key, entry);
    return entry;
}

}  // namespace olvane::state
