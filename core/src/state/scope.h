#pragma once

#include "state/controller.h"
#include "state/entry.h"
#include "state/provider.h"

#include <map>
#include <memory>
#include <type_traits>
#include <vector>

namespace olvane::state {

template <typename C>
class ControllerEntry : public Entry {
public:
    explicit ControllerEntry(std::unique_ptr<C> created) : controller(std::move(created)) {
        controller->_onStateChanged = [this] { notifyListeners(); };
    }
    std::unique_ptr<C> controller;
};

class Scope;

// What an entry's build (or a controller) uses to reach other entries of its scope.
// watch() also makes the building entry rebuild when the watched one changes.
class Ref {
public:
    explicit Ref(Scope& scope) : _scope(&scope) {}

    // For a building entry: how to rebuild it, and where to keep its subscriptions.
    Ref(Scope& scope, std::function<void()> rebuildOwner,
        std::function<void(Subscription)> keepDependency)
        : _scope(&scope),
          _rebuildOwner(std::move(rebuildOwner)),
          _keepDependency(std::move(keepDependency)) {}

    Scope& scope() const { return *_scope; }

    template <typename P>
    auto read(const P& provider) const;

    template <typename P>
    auto watch(const P& provider) const;

    template <typename C>
    C& controller(const ControllerProvider<C>& provider) const;

private:
    Scope* _scope;
    std::function<void()> _rebuildOwner;
    std::function<void(Subscription)> _keepDependency;
};

// The root scope: owns every entry for its lifetime and the overrides given at creation.
class Scope {
public:
    explicit Scope(std::vector<Override> overrides = {});
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    template <typename T>
    T read(const Provider<T>& provider) {
        return valueEntry(provider).value();
    }

    template <typename C>
    typename C::State read(const ControllerProvider<C>& provider) {
        return controller(provider).state();
    }

    template <typename C>
    C& controller(const ControllerProvider<C>& provider) {
        return *controllerEntry(provider).controller;
    }

    template <typename T>
    Subscription listen(const Provider<T>& provider,
                        std::type_identity_t<std::function<void(const T&)>> onChange) {
        auto& entry = valueEntry(provider);
        return entry.subscribe(
            [&entry, onChange = std::move(onChange)] { onChange(entry.value()); });
    }

    // For an entry built from this one: it is rebuilt before other observers are told.
    template <typename P>
    Subscription dependOn(const P& provider, std::function<void()> rebuild) {
        read(provider);  // creates the entry if this is its first use
        return _entries.at(&provider)->subscribe(std::move(rebuild), Notified::asDependent);
    }

    template <typename C>
    Subscription listen(const ControllerProvider<C>& provider,
                        std::function<void(const typename C::State&)> onChange) {
        auto& entry = controllerEntry(provider);
        return entry.subscribe(
            [&entry, onChange = std::move(onChange)] { onChange(entry.controller->state()); });
    }

private:
    std::shared_ptr<Entry> existingOrOverridden(const void* key);

    template <typename T>
    ValueEntry<T>& valueEntry(const Provider<T>& provider) {
        if (auto entry = existingOrOverridden(&provider))
            return static_cast<ValueEntry<T>&>(*entry);
        auto entry = std::make_shared<ValueEntry<T>>();
        std::weak_ptr<ValueEntry<T>> weak = entry;
        entry->rebuild = [this, &provider, weak] {
            auto self = weak.lock();
            if (!self) return;
            self->dependencies.clear();
            Ref ref(
                *this,
                [weak] {
                    if (auto owner = weak.lock()) owner->rebuild();
                },
                [weak](Subscription s) {
                    if (auto owner = weak.lock()) owner->dependencies.push_back(std::move(s));
                });
            self->replace(provider.build()(ref));
        };
        entry->rebuild();  // a throwing build leaves no entry behind, so the next read tries again
        _entries.emplace(&provider, entry);
        return *entry;
    }

    template <typename C>
    ControllerEntry<C>& controllerEntry(const ControllerProvider<C>& provider) {
        if (auto entry = existingOrOverridden(&provider))
            return static_cast<ControllerEntry<C>&>(*entry);
        Ref ref(*this);
        auto entry = std::make_shared<ControllerEntry<C>>(std::make_unique<C>(ref));
        _entries.emplace(&provider, entry);
        return *entry;
    }

    std::map<const void*, std::shared_ptr<Entry>> _entries;
    std::map<const void*, Override> _overrides;
};

template <typename P>
auto Ref::read(const P& provider) const {
    return _scope->read(provider);
}

template <typename P>
auto Ref::watch(const P& provider) const {
    if (_keepDependency) {
        _keepDependency(_scope->dependOn(provider, _rebuildOwner));
    }
    return _scope->read(provider);
}

template <typename C>
C& Ref::controller(const ControllerProvider<C>& provider) const {
    return _scope->controller(provider);
}

}  // namespace olvane::state
