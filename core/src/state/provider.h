#pragma once

#include "state/entry.h"

#include <functional>
#include <memory>
#include <string_view>

namespace olvane::state {

class Ref;

// Replaces an entry's own value in one scope (startup installs the AppSpec and the settings store
// this way; tests install doubles).
struct Override {
    const void* key;
    std::function<std::shared_ptr<Entry>()> makeEntry;
};

// A named value entry. Its build runs on first use; values it watches make it rebuild.
// Providers are long-lived constants: a scope knows them by their address.
template <typename T>
class Provider {
public:
    using Value = T;
    using Build = std::function<T(Ref&)>;

    Provider(std::string_view name, Build build) : _name(name), _build(std::move(build)) {}
    Provider(const Provider&) = delete;
    Provider& operator=(const Provider&) = delete;

    std::string_view name() const { return _name; }
    const Build& build() const { return _build; }

    Override overrideWithValue(T value) const {
        return {this, [value = std::move(value)] {
                    auto entry = std::make_shared<ValueEntry<T>>();
                    entry->replace(value);
                    return std::shared_ptr<Entry>(entry);
                }};
    }

private:
    std::string_view _name;
    Build _build;
};

// A named controller entry: the scope creates the controller C (constructed from a Ref) on
// first use and keeps it; the entry's value is the controller's current state.
template <typename C>
class ControllerProvider {
public:
    using Controller = C;
    using State = typename C::State;

    explicit ControllerProvider(std::string_view name) : _name(name) {}
    ControllerProvider(const ControllerProvider&) = delete;
    ControllerProvider& operator=(const ControllerProvider&) = delete;

    std::string_view name() const { return _name; }

private:
    std::string_view _name;
};

}  // namespace olvane::state
