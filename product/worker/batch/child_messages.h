#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tulvio::worker {

// What the supervisor hands a converting process: a list entry and the cores it may use besides
// its own.
struct Task {
    std::uint32_t index = 0;
    std::uint32_t spare_cores = 0;
};

// What a converting process tells the supervisor over its own pipe. The supervisor assembles
// messages from whatever arrives; one cut short by the death of its sender is dropped.
struct ChildMessage {
    enum class Kind : char { scratch = 'S', result = 'R' };
    Kind kind = Kind::result;
    std::uint32_t index = 0;  // the list entry, for results
    bool ok = false;
    std::string text;  // the scratch file's path, or the error message
};

// A file the process is about to create and must not outlive it.
std::string encode_scratch(std::string_view path);
std::string encode_result(std::uint32_t index, bool ok, std::string_view message);

// Collects bytes as they arrive and hands out complete messages.
class ChildMessageReader {
public:
    void feed(const char* data, std::size_t size) { buffer_.append(data, size); }
    std::optional<ChildMessage> next();
    bool empty() const { return buffer_.empty(); }

private:
    std::string buffer_;
};

// Writes everything, retrying after interruptions; false when the other side is gone.
bool write_fully(int fd, std::string_view bytes);

}  // namespace tulvio::worker
