#include "state/entry.h"

#include <utility>

namespace olvane::state {

Subscription Entry::subscribe(std::function<void()> onChange) {
    const int id = _nextListenerId++;
    _listeners.emplace(id, std::move(onChange));
    return Subscription(weak_from_this(), id);
}

void Entry::notifyListeners() {
    // A listener may unsubscribe itself or others while we iterate, so walk a snapshot of the ids.
    std::vector<int> ids;
    ids.reserve(_listeners.size());
    for (const auto& [id, listener] : _listeners) ids.push_back(id);
    for (int id : ids) {
        const auto found = _listeners.find(id);
        if (found == _listeners.end()) continue;
        auto listener = found->second;
        listener();
    }
}

void Entry::unsubscribe(int id) { _listeners.erase(id); }

Subscription::Subscription(std::weak_ptr<Entry> entry, int id) : _entry(std::move(entry)), _id(id) {}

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
