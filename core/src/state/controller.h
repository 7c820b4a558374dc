#pragma once

#include <functional>
#include <utility>

namespace olvane::state {

template <typename C>
class ControllerEntry;

// Base of every controller: it owns one immutable state and publishes a new one with setState.
// Observers of the controller's entry are notified at once, before setState returns.
template <typename S>
class Controller {
public:
    using State = S;

    virtual ~Controller() = default;
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    const State& state() const { return _state; }

protected:
    explicit Controller(State initial) : _state(std::move(initial)) {}

    void setState(State next) {
        _state = std::move(next);
        if (_onStateChanged) _onStateChanged();
    }

private:
    template <typename C>
    friend class ControllerEntry;

    std::function<void()> _onStateChanged;
    State _state;
};

}  // namespace olvane::state
