/*
 * Walks the length-prefixed boxes of a HEIF file. Boxes consumes its span as it goes, so find()
 * resumes after the previous match. meta_children and primary_item_id chain such walks to reach
 * the primary item id. FieldReader reads big-endian fields one after another and latches a failure
 * instead of reading out of range.
 */
#include "codec/box_reader.h"

namespace tulvio::worker {

std::uint64_t read_be(std::span<const std::uint8_t> bytes, std::size_t at, int width) {
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i) value = (value << 8) | bytes[at + i];
    return value;
}

std::optional<Box> Boxes::next() {
    if (bytes_.size() < 8) return std::nullopt;
    // A 32-bit size of 1 means a 64-bit size follows the type, and a size of 0 means the box runs
    // to the end of the bytes.
    std::uint64_t size = read_be(bytes_, 0, 4);
    std::size_t header = 8;
    if (size == 1) {
        if (bytes_.size() < 16) return std::nullopt;
        size = read_be(bytes_, 8, 8);
        header = 16;
    } else if (size == 0) {
        size = bytes_.size();
    }
    // A size smaller than its own header or larger than what is left stops the walk; the bad box
    // is not consumed, so later calls keep returning nothing.
    if (size < header || size > bytes_.size()) return std::nullopt;
    const Box box{std::string_view(reinterpret_cast<const char*>(bytes_.data()) + 4, 4),
                  bytes_.subspan(header, static_cast<std::size_t>(size) - header)};
    bytes_ = bytes_.subspan(static_cast<std::size_t>(size));
    return box;
}

std::optional<Box> Boxes::find(std::string_view type) {
    while (auto box = next()) {
        if (box->type == type) return box;
    }
    return std::nullopt;
}

std::optional<std::span<const std::uint8_t>> after_version(std::span<const std::uint8_t> body,
                                                           int& version) {
    if (body.size() < 4) return std::nullopt;
    version = body[0];
    return body.subspan(4);
}

std::optional<std::span<const std::uint8_t>> meta_children(std::span<const std::uint8_t> file) {
    const auto meta = Boxes(file).find("meta");
    if (!meta) return std::nullopt;
    int version = 0;
    return after_version(meta->body, version);
}

std::optional<std::uint32_t> primary_item_id(std::span<const std::uint8_t> meta) {
    const auto pitm = Boxes(meta).find("pitm");
    if (!pitm) return std::nullopt;
    int version = 0;
    const auto body = after_version(pitm->body, version);
    // pitm version 0 stores a 16-bit item id, and later versions store a 32-bit one.
    const int width = version == 0 ? 2 : 4;
    if (!body || body->size() < static_cast<std::size_t>(width)) return std::nullopt;
    return static_cast<std::uint32_t>(read_be(*body, 0, width));
}

std::uint64_t FieldReader::take(int width) {
    // Once any field has been missing, every later take() returns 0 and leaves the position where
    // it was.
    if (!ok_ || bytes_.size() - at_ < static_cast<std::size_t>(width)) {
        ok_ = false;
        return 0;
    }
    const std::uint64_t value = read_be(bytes_, at_, width);
    at_ += static_cast<std::size_t>(width);
    return value;
}

void FieldReader::skip(std::size_t count) {
    if (!ok_ || bytes_.size() - at_ < count) {
        ok_ = false;
        return;
    }
    at_ += count;
}

}  // namespace tulvio::worker
