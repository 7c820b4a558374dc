/*
 * Reads the ftyp and meta boxes directly to explain why libheif refuses a file: whether the file
 * is only an image sequence, and which coding its pictures use. Both walk boxes with Boxes and
 * give false or an empty string whenever a box is missing or cut short.
 */
#include "codec/heif_boxes.h"

#include "codec/box_reader.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace tulvio::worker {
namespace {

bool has_brand(std::span<const std::uint8_t> ftyp, std::string_view brand) {
    // Major brand, minor version, then the compatible brands.
    for (std::size_t at = 0; at + 4 <= ftyp.size(); at += at == 0 ? 8 : 4) {
        if (std::string_view(reinterpret_cast<const char*>(ftyp.data()) + at, 4) == brand) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool is_image_sequence_only(std::span<const std::uint8_t> file) {
    const auto ftyp = Boxes(file).find("ftyp");
    if (!ftyp || !has_brand(ftyp->body, "msf1")) return false;
    const auto meta = meta_children(file);
    // Once the brand matches, a file with no meta box or no primary item counts as sequence-only.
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
    // iinf version 0 stores its entry count in 2 bytes; the count is skipped and the infe boxes
    // are read until none is left.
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
        // The type follows the item id and two further bytes.
        const std::string type(reinterpret_cast<const char*>(body->data()) + id_width + 2, 4);
        if (std::find(std::begin(kNotCoded), std::end(kNotCoded), type) != std::end(kNotCoded)) {
            continue;
        }
        // The primary item's type is returned as soon as it is met. Otherwise the first coded type
        // is kept, which covers a primary grid that was skipped above.
        if (primary && read_be(*body, 0, static_cast<int>(id_width)) == *primary) return type;
        if (first_coded.empty()) first_coded = type;
    }
    return first_coded;
}

}  // namespace tulvio::worker
