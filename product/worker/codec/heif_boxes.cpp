#include "codec/heif_boxes.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

namespace tulvio::worker {
namespace {

std::uint64_t read_be(std::span<const std::uint8_t> bytes, std::size_t at, int width) {
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i) value = (value << 8) | bytes[at + i];
    return value;
}

struct Box {
    std::string_view type;
    std::span<const std::uint8_t> body;
};

// Walks the boxes laid out one after the other in `bytes`; stops at the first that does not
// fit, since the bytes come from the file.
class Boxes {
public:
    explicit Boxes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::optional<Box> next() {
        if (bytes_.size() < 8) return std::nullopt;
        std::uint64_t size = read_be(bytes_, 0, 4);
        std::size_t header = 8;
        if (size == 1) {
            if (bytes_.size() < 16) return std::nullopt;
            size = read_be(bytes_, 8, 8);
            header = 16;
        } else if (size == 0) {
            size = bytes_.size();
        }
        if (size < header || size > bytes_.size()) return std::nullopt;
        const Box box{std::string_view(reinterpret_cast<const char*>(bytes_.data()) + 4, 4),
                      bytes_.subspan(header, static_cast<std::size_t>(size) - header)};
        bytes_ = bytes_.subspan(static_cast<std::size_t>(size));
        return box;
    }

    std::optional<Box> find(std::string_view type) {
        while (auto box = next()) {
            if (box->type == type) return box;
        }
        return std::nullopt;
    }

private:
    std::span<const std::uint8_t> bytes_;
};

// A full box starts with one byte of version and three of flags.
std::optional<std::span<const std::uint8_t>> after_version(std::span<const std::uint8_t> body,
                                                           int& version) {
    if (body.size() < 4) return std::nullopt;
    version = body[0];
    return body.subspan(4);
}

bool has_brand(std::span<const std::uint8_t> ftyp, std::string_view brand) {
    // Major brand, minor version, then the compatible brands.
    for (std::size_t at = 0; at + 4 <= ftyp.size(); at += at == 0 ? 8 : 4) {
        if (std::string_view(reinterpret_cast<const char*>(ftyp.data()) + at, 4) == brand) {
            return true;
        }
    }
    return false;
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
    const int width = version == 0 ? 2 : 4;
    if (!body || body->size() < static_cast<std::size_t>(width)) return std::nullopt;
    return static_cast<std::uint32_t>(read_be(*body, 0, width));
}

}  // namespace

bool is_image_sequence_only(std::span<const std::uint8_t> file) {
    const auto ftyp = Boxes(file).find("ftyp");
    if (!ftyp || !has_brand(ftyp->body, "msf1")) return false;
    const auto meta = meta_children(file);
    return !meta || !primary_item_id(*meta);
}

std::string coded_item_type(std::span<const std::uint8_t> file) {
    // Pictures made from other pictures, and metadata; none of them is coded pixels.
    static constexpr std::string_view kNotCoded[] = {"grid", "iden", "iovl",
                                                     "Exif", "mime", "uri "};
    const auto meta = meta_children(file);
    if (!meta) return {};
    const auto primary = primary_item_id(*meta);
    const auto iinf = Boxes(*meta).find("iinf");
    int version = 0;
    const auto list = iinf ? after_version(iinf->body, version) : std::nullopt;
    const std::size_t count_width = version == 0 ? 2 : 4;
    if (!list || list->size() < count_width) return {};
    std::string first_coded;
    Boxes entries(list->subspan(count_width));
    while (auto infe = entries.find("infe")) {
        int infe_version = 0;
        const auto body = after_version(infe->body, infe_version);
        // Versions 0 and 1 predate item types; 2 has a 16-bit id, 3 a 32-bit one.
        if (!body || infe_version < 2) continue;
        const std::size_t id_width = infe_version == 2 ? 2 : 4;
        if (body->size() < id_width + 2 + 4) continue;
        const std::string type(reinterpret_cast<const char*>(body->data()) + id_width + 2, 4);
        if (std::find(std::begin(kNotCoded), std::end(kNotCoded), type) != std::end(kNotCoded)) {
            continue;
        }
        if (primary && read_be(*body, 0, static_cast<int>(id_width)) == *primary) return type;
        if (first_coded.empty()) first_coded = type;
    }
    return first_coded;
}

}  // namespace tulvio::worker
