#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace olvane::state {

class Subscription;

// Entries derived from a changed entry rebuild at once; every other observer is told after the
// change has reached all of them, so whatever it reads is already up to date.
enum class Notified { afterDependents, asDependent };

// One named value held by a scope. Observers are told that it changed and read the new value
// themselves, so one listener list serves entries of every type.
class Entry : public std::enable_shared_from_this<Entry> {
public:
    virtual ~Entry() = default;

    Subscription subscribe(std::function<void()> onChange,
                           Notified order = Notified::afterDependents);

protected:
    void notifyListeners();

private:
    friend class Subscription;
    void unsubscribe(int id);

    struct Listener {
        std::function<void()> onChange;
        Notified order;
    };
    std::map<int, Listener> _listeners;
    int _nextListenerId = 0;
};

// Keeps one observation alive; destroying or resetting it stops the notifications.
class Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<Entry> entry, int id);
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    void reset();

private:
    std::weak_ptr<Entry> _entry;
    int _id = -1;
};

// An entry whose value is kept until a dependency changes. A rebuild that yields a value equal to
// the current one notifies nobody, so observers rebuild only on a real change.
template <typename T>
class ValueEntry : public Entry {
public:
    bool hasValue() const { return _value.has_value(); }
    const T& value() const { return *_value; }

    void replace(T next) {
        if constexpr (std::equality_comparable<T>) {
            if (_value && *_value == next) return;
        }
        const bool hadValue = _value.has_value();
        _value = std::move(next);
        if (hadValue) notifyListeners();
    }

    // What to run when a watched entry changes; dependencies collected by the last build.
    std::function<void()> rebuild;
    std::vector<Subscription> dependencies;

private:
    std::optional<T> _value;
};

}  // namespace olvane::state
