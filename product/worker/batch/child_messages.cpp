/*
 * Frames the messages a converting process sends to the supervisor and splits the received byte
 * stream back into them. A scratch message is the kind byte, a 32-bit length and the path; a
 * result message is the kind byte, the 32-bit entry index, one ok byte, a 32-bit length and the
 * text. ChildMessageReader keeps incomplete trailing bytes until a later feed completes them.
 */
#include "batch/child_messages.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tulvio::worker {
namespace {

// Both ends run the same binary on the same machine, so native byte order is fine.
void put_u32(std::string& out, std::uint32_t value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// memcpy reads from any offset without needing alignment; the caller makes sure four bytes follow
// `at`.
std::uint32_t get_u32(const std::string& in, std::size_t at) {
    std::uint32_t value = 0;
    std::memcpy(&value, in.data() + at, sizeof value);
    return value;
}

}  // namespace

std::string encode_scratch(std::string_view path) {
    std::string out(1, static_cast<char>(ChildMessage::Kind::scratch));
    put_u32(out, static_cast<std::uint32_t>(path.size()));
    out.append(path);
    return out;
}

// Example: index 2, not ok, message "bad" gives 13 bytes: 'R', four index bytes, 0, four length
// bytes holding 3, then "bad".
std::string encode_result(std::uint32_t index, bool ok, std::string_view message) {
    std::string out(1, static_cast<char>(ChildMessage::Kind::result));
    put_u32(out, index);
    out.push_back(ok ? 1 : 0);
    put_u32(out, static_cast<std::uint32_t>(message.size()));
    out.append(message);
    return out;
}

std::optional<ChildMessage> ChildMessageReader::next() {
    if (buffer_.empty()) return std::nullopt;
    ChildMessage message;
    // Any kind byte other than scratch is read with the result layout.
    message.kind = static_cast<ChildMessage::Kind>(buffer_[0]);
    std::size_t header = 0;
    if (message.kind == ChildMessage::Kind::scratch) {
        header = 1 + 4;
    } else {
        header = 1 + 4 + 1 + 4;
    }
    if (buffer_.size() < header) return std::nullopt;
    // The length is always the last four header bytes: offset 1 for a scratch message, offset 6
    // for a result.
    const std::uint32_t length = get_u32(buffer_, header - 4);
    // Nothing is consumed until the whole message has arrived, so a message split across reads
    // waits for the next feed.
    if (buffer_.size() < header + length) return std::nullopt;
    if (message.kind == ChildMessage::Kind::result) {
        message.index = get_u32(buffer_, 1);
        message.ok = buffer_[5] != 0;
    }
    message.text = buffer_.substr(header, length);
    buffer_.erase(0, header + length);
    return message;
}

bool write_fully(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // A zero-byte write also counts as failure, so the loop cannot spin without progress.
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace tulvio::worker
