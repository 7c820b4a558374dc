#pragma once

#include <stdexcept>

namespace tulvio::worker {

// A failure that concerns one file only. Its text goes unchanged into that file's result line,
// so it is written for the person who picked the file, not for a developer.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tulvio::worker
