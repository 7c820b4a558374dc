#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tulvio::worker {

// Reading the boxes of a HEIF file. Every count and size comes from the file, so nothing here
// reads past the bytes it is given: a box that does not fit ends the walk.

// `width` bytes at `at`, most significant first. The caller has checked that they exist.
std::uint64_t read_be(std::span<const std::uint8_t> bytes, std::size_t at, int width);

struct Box {
    std::string_view type;
    std::span<const std::uint8_t> body;
};

// Walks the boxes laid out one after the other in `bytes`.
class Boxes {
public:
    explicit Boxes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::optional<Box> next();
    std::optional<Box> find(std::string_view type);

private:
    std::span<const std::uint8_t> bytes_;
};

// A full box starts with one byte of version and three of flags; gives what follows them.
std::optional<std::span<const std::uint8_t>> after_version(std::span<const std::uint8_t> body,
                                                           int& version);

// The children of the file's "meta" box.
std::optional<std::span<const std::uint8_t>> meta_children(std::span<const std::uint8_t> file);

// The item id named by "pitm" among the meta box's children.
std::optional<std::uint32_t> primary_item_id(std::span<const std::uint8_t> meta);

// Reads fields one after the other and remembers whether any of them was missing, so a parser
// can read a whole record and check once.
class FieldReader {
public:
    explicit FieldReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint64_t take(int width);
    void skip(std::size_t count);
    std::span<const std::uint8_t> rest() const { return bytes_.subspan(at_); }
    bool ok() const { return ok_; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

}  // namespace tulvio::worker
