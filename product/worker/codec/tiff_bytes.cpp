/*
 * Reads and writes unsigned integers of 1 to 4 bytes in a TIFF byte span, using the byte order
 * that read_header finds. Until read_header has run, big-endian is used.
 */
#include "codec/tiff_bytes.h"

namespace tulvio::worker {

bool TiffBytes::read_header() {
    if (bytes_.size() < 8) return false;
    if (bytes_[0] == 'I' && bytes_[1] == 'I') {
        little_ = true;
    } else if (bytes_[0] == 'M' && bytes_[1] == 'M') {
        little_ = false;
    } else {
        return false;
    }
    // The value 42 at offset 2 is read in the order just chosen, so "II" followed by 2A 00 passes.
    return read(2, 2) == 42u;
}

std::optional<std::uint32_t> TiffBytes::read(std::size_t at, int width) const {
    if (!fits(at, width)) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i) {
        // Example: the little-endian bytes 34 12 read with width 2 take the last byte first,
        // giving 0x1234.
        value = (value << 8) | bytes_[at + (little_ ? width - 1 - i : i)];
    }
    return value;
}

void TiffBytes::write(std::size_t at, int width, std::uint32_t value) {
    if (!fits(at, width)) return;
    for (int i = 0; i < width; ++i) {
        bytes_[at + (little_ ? i : width - 1 - i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

bool TiffBytes::fits(std::size_t at, int width) const {
    // at is checked against the size before the subtraction, so neither the subtraction nor at +
    // width can overflow.
    return at <= bytes_.size() && bytes_.size() - at >= static_cast<std::size_t>(width);
}

}  // namespace tulvio::worker
