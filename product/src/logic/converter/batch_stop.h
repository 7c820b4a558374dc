#pragma once

#include <functional>
#include <utility>

namespace tulvio {

// The user's request to stop a running job, shared by the job, which asks, and the batch that is
// running, which ends its worker. Everything happens on the UI thread.
class BatchStop {
public:
    void request() {
        if (_requested) return;
        _requested = true;
        if (_handler) _handler();
    }
    bool requested() const { return _requested; }

    // How the running batch stops; empty between batches. A batch that starts after the request
    // is told at once.
    void setHandler(std::function<void()> handler) {
        _handler = std::move(handler);
        if (_requested && _handler) _handler();
    }

private:
    bool _requested = false;
    std::function<void()> _handler;
};

}  // namespace tulvio
