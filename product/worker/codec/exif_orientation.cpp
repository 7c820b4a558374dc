/*
 * Pulls the TIFF structure out of a HEIF Exif item and rewrites its Orientation tag in place. Both
 * steps go through TiffBytes, whose header check must pass before any entry is read.
 */
#include "codec/exif_orientation.h"

#include "codec/tiff_bytes.h"

namespace tulvio::worker {
namespace {

constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kTypeShort = 3;
constexpr std::uint16_t kTypeLong = 4;
constexpr std::size_t kEntrySize = 12;

}  // namespace

std::vector<std::uint8_t> tiff_from_heif_exif(std::span<const std::uint8_t> item) {
    if (item.size() < 4) return {};
    const std::uint32_t offset = (std::uint32_t{item[0]} << 24) | (std::uint32_t{item[1]} << 16) |
                                 (std::uint32_t{item[2]} << 8) | std::uint32_t{item[3]};
    // The offset counts from just after its own four bytes. For example, a 20-byte item with
    // offset 6 gives TIFF bytes 10 to 19, while an offset of 16 or more leaves nothing.
    if (offset >= item.size() - 4) return {};
    std::vector<std::uint8_t> tiff(item.begin() + 4 + offset, item.end());
    if (!TiffBytes(tiff).read_header()) return {};
    return tiff;
}

bool set_orientation_upright(std::span<std::uint8_t> tiff) {
    TiffBytes bytes(tiff);
    if (!bytes.read_header()) return false;
    const auto directory = bytes.read(4, 4);
    const auto count = directory ? bytes.read(*directory, 2) : std::nullopt;
    if (!count) return false;
    for (std::uint32_t i = 0; i < *count; ++i) {
        const std::size_t entry = *directory + 2 + std::size_t{i} * kEntrySize;
        const auto tag = bytes.read(entry, 2);
        const auto type = bytes.read(entry + 2, 2);
        // An entry cut short by the end of the bytes ends the search with false.
        if (!tag || !type || !bytes.read(entry + 8, 4)) return false;
        if (*tag != kOrientationTag) continue;
        // A single value sits in the entry itself, left-aligned in its four bytes.
        if (*type == kTypeShort) {
            bytes.write(entry + 8, 2, 1);
        } else if (*type == kTypeLong) {
            bytes.write(entry + 8, 4, 1);
        } else {
            return false;
        }
        return true;
    }
    return false;
}

}  // namespace tulvio::worker
