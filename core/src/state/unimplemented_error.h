#pragma once

#include <stdexcept>

namespace olvane::state {

// Thrown by an entry that only makes sense with a value installed by startup.
class UnimplementedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace olvane::state
