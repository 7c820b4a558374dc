#include "codec/exif_orientation.h"

namespace tulvio::worker {
namespace {

constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kTypeShort = 3;
constexpr std::uint16_t kTypeLong = 4;
constexpr std::size_t kEntrySize = 12;

// Reads and writes TIFF integers in the byte order the file declares. Every access is checked
// against the end of the data, since the bytes come from the photo.
class TiffBytes {
public:
    explicit TiffBytes(std::span<std::uint8_t> bytes) : bytes_(bytes) {}

    bool valid_header() {
        if (bytes_.size() < 8) return false;
        if (bytes_[0] == 'I' && bytes_[1] == 'I') {
            little_ = true;
        } else if (bytes_[0] == 'M' && bytes_[1] == 'M') {
            little_ = false;
        } else {
            return false;
        }
        std::uint32_t magic = 0;
        return read(2, 2, magic) && magic == 42;
    }

    bool read(std::size_t at, int width, std::uint32_t& value) const {
        if (at > bytes_.size() || bytes_.size() - at < static_cast<std::size_t>(width)) {
            return false;
        }
        value = 0;
        for (int i = 0; i < width; ++i) {
            const std::uint32_t byte = bytes_[at + (little_ ? width - 1 - i : i)];
            value = (value << 8) | byte;
        }
        return true;
    }

    void write(std::size_t at, int width, std::uint32_t value) {
        for (int i = 0; i < width; ++i) {
            const std::size_t index = at + (little_ ? i : width - 1 - i);
            bytes_[index] = static_cast<std::uint8_t>(value >> (8 * i));
        }
    }

private:
    std::span<std::uint8_t> bytes_;
    bool little_ = false;
};

}  // namespace

std::vector<std::uint8_t> tiff_from_heif_exif(std::span<const std::uint8_t> item) {
    if (item.size() < 4) return {};
    const std::uint32_t offset = (std::uint32_t{item[0]} << 24) | (std::uint32_t{item[1]} << 16) |
                                 (std::uint32_t{item[2]} << 8) | std::uint32_t{item[3]};
    if (offset >= item.size() - 4) return {};
    std::vector<std::uint8_t> tiff(item.begin() + 4 + offset, item.end());
    TiffBytes check(tiff);
    if (!check.valid_header()) return {};
    return tiff;
}

bool set_orientation_upright(std::span<std::uint8_t> tiff) {
    TiffBytes bytes(tiff);
    std::uint32_t directory = 0;
    std::uint32_t count = 0;
    if (!bytes.valid_header() || !bytes.read(4, 4, directory) || !bytes.read(directory, 2, count)) {
        return false;
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t entry = directory + 2 + std::size_t{i} * kEntrySize;
        std::uint32_t tag = 0;
        std::uint32_t type = 0;
        std::uint32_t value = 0;
        if (!bytes.read(entry, 2, tag) || !bytes.read(entry + 2, 2, type) ||
            !bytes.read(entry + 8, 4, value)) {
            return false;
        }
        if (tag != kOrientationTag) continue;
        // A single value sits in the entry itself, left-aligned in its four bytes.
        if (type == kTypeShort) {
            bytes.write(entry + 8, 2, 1);
        } else if (type == kTypeLong) {
            bytes.write(entry + 8, 4, 1);
        } else {
            return false;
        }
        return true;
    }
    return false;
}

}  // namespace tulvio::worker
