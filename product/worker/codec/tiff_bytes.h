#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace tulvio::worker {

// The integers of a TIFF structure (the body of Exif), in the byte order its header declares.
// Every access is checked against the end of the bytes, since they come from the photo.
class TiffBytes {
public:
    explicit TiffBytes(std::span<std::uint8_t> bytes) : bytes_(bytes) {}

    // Takes the byte order from the header; false when the bytes do not start a TIFF structure.
    bool read_header();

    // Nothing when the `width` bytes at `at` are not all there.
    std::optional<std::uint32_t> read(std::size_t at, int width) const;
    // Does nothing when the `width` bytes at `at` are not all there.
    void write(std::size_t at, int width, std::uint32_t value);

private:
    bool fits(std::size_t at, int width) const;

    std::span<std::uint8_t> bytes_;
    bool little_ = false;
};

}  // namespace tulvio::worker
