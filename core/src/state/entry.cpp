#include "state/entry.h"

#include <utility>

namespace olvane::state {

namespace {

// A change reaches every entry built from it before any other observer is told, so observers
// never see a derived entry that still holds the value from before the change. Observers are
// queued while a change travels through the derived entries and told once it has arrived.
struct PendingListener {
    std::weak_ptr<Entry> entry;
    int id;
};
thread_local int changesTravelling = 0;
thread_local std::vector<PendingListener> pendingListeners;

}  // namespace

Subscription Entry::subscribe(std::function<void()> onChange, Notified order) {
    const int id = _nextListenerId++;
    _listeners.emplace(id, Listener{std::move(onChange), order});
    return Subscription(weak_from_this(), id);
}

void Entry::notifyListeners() {
    // Listeners may unsubscribe themselves or others on the way, so walk a snapshot of the ids.
    std::vector<int> ids;
    ids.reserve(_listeners.size());
    for (const auto& [id, listener] : _listeners) ids.push_back(id);

    ++changesTravelling;
    for (int id : ids) {
        const auto found = _listeners.find(id);
        if (found == _listeners.end()) continue;
        if (found->second.order == Notified::asDependent) {
            auto rebuild = found->second.onChange;  // the rebuild may drop this subscription
            rebuild();
        } else {
            pendingListeners.push_back({weak_from_this(), id});
        }
    }
    if (--changesTravelling > 0) return;

    while (!pendingListeners.empty()) {
        auto pending = std::exchange(pendingListeners, {});
        for (const auto& [weakEntry, id] : pending) {
            const auto entry = weakEntry.lock();
            if (!entry) continue;
            const auto found = entry->_listeners.find(id);
            if (found == entry->_listeners.end()) continue;
            auto onChange = found->second.onChange;
            onChange();
        }
    }
}

void Entry::unsubscribe(int id) { _listeners.erase(id); }

Subscription::Subscription(std::weak_ptr<Entry> entry, int id)
    : _entry(std::move(entry)), _id(id) {}

Subscription::Subscription(Subscription&& other) noexcept
    : _entry(std::move(other._entry)), _id(std::exchange(other._id, -1)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        _entry = std::move(other._entry);
        _id = std::exchange(other._id, -1);
    }
    return *this;
}

Subscription::~Subscription() { reset(); }

void Subscription::reset() {
    if (auto entry = _entry.lock(); entry && _id >= 0) entry->unsubscribe(_id);
    _entry.reset();
    _id = -1;
}

}  // namespace olvane::state
