/*
 * Reads the HEIF meta box directly to find the coded HEVC data of the primary picture, either one
 * "hvc1" item or a "grid" of "hvc1" tiles. read_items() gathers into Items the primary ID, item
 * types, locations, "dimg" references, properties and their associations; each reader gives false
 * on malformed data. find_hevc_layout() then checks the properties, reads the grid description and
 * builds one HevcTile per coded item, with setup units taken from "hvcC" and data spans taken from
 * the file or from "idat". Anything not handled here (another codec, an unknown property, data in
 * another file or in other items) gives nothing, and the caller falls back to libheif.
 */
#include "codec/hevc_layout.h"

#include "codec/box_reader.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

namespace tulvio::worker {
namespace {

using Bytes = std::span<const std::uint8_t>;

// `offset` already includes the iloc base offset.
struct Extent {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
};

struct Location {
    // When set, offsets count from the start of the idat body rather than from the start of the
    // file.
    bool in_idat = false;
    std::vector<Extent> extents;
};

// What the meta box says about each item, as far as the pixels of the primary picture need it.
struct Items {
    std::uint32_t primary = 0;
    std::map<std::uint32_t, std::string> types;
    std::map<std::uint32_t, Location> locations;
    std::vector<std::uint32_t> primary_tiles;  // "dimg" references of the primary picture
    std::vector<Box> properties;               // ipco, numbered from 1
    // Property indices per item ID, counted from 1; 0 means "no property".
    std::map<std::uint32_t, std::vector<int>> associations;
    // Empty when the meta box has no "idat".
    Bytes idat;
};

std::string_view as_text(Bytes bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The iinf entry count is 2 bytes wide in version 0 and 4 bytes otherwise. The count itself is
// skipped, and entries are found by box type. infe versions below 2 carry no item type and are
// skipped. For a repeated ID, the later entry wins.
bool read_types(Bytes meta, Items& items) {
    const auto iinf = Boxes(meta).find("iinf");
    int version = 0;
    const auto list = iinf ? after_version(iinf->body, version) : std::nullopt;
    const std::size_t count_width = version == 0 ? 2 : 4;
    if (!list || list->size() < count_width) return false;
    Boxes entries(list->subspan(count_width));
    while (auto infe = entries.find("infe")) {
        int infe_version = 0;
        const auto body = after_version(infe->body, infe_version);
        if (!body || infe_version < 2) continue;
        FieldReader fields(*body);
        const auto id = static_cast<std::uint32_t>(fields.take(infe_version == 2 ? 2 : 4));
        fields.skip(2);  // protection index
        const Bytes type = fields.rest().first(std::min<std::size_t>(4, fields.rest().size()));
        if (!fields.ok() || type.size() < 4) return false;
        items.types[id] = std::string(as_text(type));
    }
    return true;
}

bool read_locations(Bytes meta, Items& items) {
    const auto iloc = Boxes(meta).find("iloc");
    int version = 0;
    const auto body = iloc ? after_version(iloc->body, version) : std::nullopt;
    if (!body || version > 2) return false;
    FieldReader fields(*body);
    const auto sizes = fields.take(2);
    // One nibble per field size: 0x4400 gives 4-byte offsets and lengths, with no base and no
    // index.
    const int offset_size = static_cast<int>(sizes >> 12);
    const int length_size = static_cast<int>((sizes >> 8) & 15);
    const int base_size = static_cast<int>((sizes >> 4) & 15);
    const int index_size = version > 0 ? static_cast<int>(sizes & 15) : 0;
    for (int size : {offset_size, length_size, base_size, index_size}) {
        if (size != 0 && size != 4 && size != 8) return false;
    }
    const int id_width = version < 2 ? 2 : 4;
    const std::uint64_t count = fields.take(id_width);
    for (std::uint64_t i = 0; i < count && fields.ok(); ++i) {
        const auto id = static_cast<std::uint32_t>(fields.take(id_width));
        Location location;
        if (version > 0) {
            // Construction method 0 means file offsets and 1 means idat offsets; version 0 has no
            // method field and always means the file.
            const auto method = fields.take(2) & 15;
            if (method > 1) return false;  // data in other items is not handled here
            location.in_idat = method == 1;
        }
        if (fields.take(2) != 0) return false;  // data in another file
        const std::uint64_t base = fields.take(base_size);
        const std::uint64_t extents = fields.take(2);
        for (std::uint64_t e = 0; e < extents && fields.ok(); ++e) {
            fields.take(index_size);
            const std::uint64_t offset = fields.take(offset_size);
            const std::uint64_t length = fields.take(length_size);
            // A zero length means "to the end", which no camera writes.
            if (length == 0 || offset > UINT64_MAX - base) return false;
            location.extents.push_back({base + offset, length});
        }
        items.locations[id] = std::move(location);
    }
    // The loops stop as soon as the reader runs short; this return reports it.
    return fields.ok();
}

// Without "iref" there are no tiles, which is fine for a single picture. Only the primary's "dimg"
// list is kept, and a later one replaces an earlier one.
bool read_tiles(Bytes meta, Items& items) {
    const auto iref = Boxes(meta).find("iref");
    if (!iref) return true;
    int version = 0;
    const auto body = after_version(iref->body, version);
    if (!body) return false;
    const int id_width = version == 0 ? 2 : 4;
    Boxes references(*body);
    while (auto reference = references.find("dimg")) {
        FieldReader fields(reference->body);
        const auto from = static_cast<std::uint32_t>(fields.take(id_width));
        const std::uint64_t count = fields.take(2);
        std::vector<std::uint32_t> to;
        for (std::uint64_t i = 0; i < count && fields.ok(); ++i) {
            to.push_back(static_cast<std::uint32_t>(fields.take(id_width)));
        }
        if (!fields.ok()) return false;
        if (from == items.primary) items.primary_tiles = std::move(to);
    }
    return true;
}

bool read_properties(Bytes meta, Items& items) {
    const auto iprp = Boxes(meta).find("iprp");
    if (!iprp) return false;
    const auto ipco = Boxes(iprp->body).find("ipco");
    const auto ipma = Boxes(iprp->body).find("ipma");
    if (!ipco || !ipma) return false;
    Boxes properties(ipco->body);
    while (auto property = properties.next()) items.properties.push_back(*property);

    int version = 0;
    const auto body = after_version(ipma->body, version);
    if (!body) return false;
    // The lowest flag bit of ipma (the last byte of version and flags) selects 15-bit rather than
    // 7-bit property indices.
    const bool wide_index = (ipma->body[3] & 1) != 0;
    FieldReader fields(*body);
    const std::uint64_t entries = fields.take(4);
    for (std::uint64_t i = 0; i < entries && fields.ok(); ++i) {
        const auto id = static_cast<std::uint32_t>(fields.take(version < 1 ? 2 : 4));
        const std::uint64_t count = fields.take(1);
        std::vector<int>& list = items.associations[id];
        for (std::uint64_t a = 0; a < count && fields.ok(); ++a) {
            const std::uint64_t raw = fields.take(wide_index ? 2 : 1);
            // The top bit is the "essential" flag and is masked off: the byte 0x83 gives index 3.
            list.push_back(static_cast<int>(raw & (wide_index ? 0x7FFF : 0x7F)));
        }
    }
    return fields.ok();
}

std::optional<Items> read_items(Bytes file) {
    const auto meta = meta_children(file);
    if (!meta) return std::nullopt;
    Items items;
    const auto primary = primary_item_id(*meta);
    if (!primary) return std::nullopt;
    items.primary = *primary;
    if (const auto idat = Boxes(*meta).find("idat")) items.idat = idat->body;
    // The primary ID must be known before read_tiles(), which keeps only the primary's references.
    if (!read_types(*meta, items) || !read_locations(*meta, items) || !read_tiles(*meta, items) ||
        !read_properties(*meta, items)) {
        return std::nullopt;
    }
    return items;
}

// Where the item's bytes lie; nothing when any of them lie outside the file.
std::optional<std::vector<Bytes>> item_extents(const Items& items, std::uint32_t id, Bytes file) {
    const auto location = items.locations.find(id);
    if (location == items.locations.end()) return std::nullopt;
    const Bytes source = location->second.in_idat ? items.idat : file;
    std::vector<Bytes> parts;
    for (const Extent& extent : location->second.extents) {
        if (extent.offset > source.size() || extent.length > source.size() - extent.offset) {
            return std::nullopt;
        }
        parts.push_back(source.subspan(extent.offset, extent.length));
    }
    return parts;
}

// The properties of one item that matter here; anything that changes pixels in a way not
// handled here makes the item unsuitable.
struct ItemProperties {
    Bytes hvcc;
    bool has_hvcc = false;
    int quarter_turns = 0;
    std::optional<ColourCodes> colours;
};

// An item with no associations gives default properties, which coded_tile() then refuses for
// lacking "hvcC". Tiles pass may_turn false, so an "irot" on a tile falls into the
// unknown-property branch and refuses it. Only the low two bits of irot count: 3 means three
// quarter turns. A "colr" that is not nclx is ignored; nclx gives the matrix from body bytes 8–9
// and full range from the high bit of byte 10.
std::optional<ItemProperties> read_item_properties(const Items& items, std::uint32_t id,
                                                   bool may_turn) {
    // Descriptive only, or read elsewhere (size, bit depth, pixel aspect, light levels).
    static constexpr std::string_view kHarmless[] = {"ispe", "pixi", "pasp", "clli", "mdcv"};
    ItemProperties result;
    const auto associated = items.associations.find(id);
    if (associated == items.associations.end()) return result;
    for (int index : associated->second) {
        if (index == 0) continue;  // "no property"
        if (index > static_cast<int>(items.properties.size())) return std::nullopt;
        const Box& property = items.properties[static_cast<std::size_t>(index) - 1];
        if (property.type == "hvcC") {
            result.hvcc = property.body;
            result.has_hvcc = true;
        } else if (property.type == "irot" && may_turn) {
            if (property.body.empty()) return std::nullopt;
            result.quarter_turns = property.body[0] & 3;
        } else if (property.type == "colr") {
            if (property.body.size() >= 11 && as_text(property.body.first(4)) == "nclx") {
                result.colours = ColourCodes{static_cast<int>(read_be(property.body, 8, 2)),
                                             (property.body[10] & 0x80) != 0};
            }
        } else if (std::find(std::begin(kHarmless), std::end(kHarmless), property.type) ==
                   std::end(kHarmless)) {
            return std::nullopt;
        }
    }
    return result;
}

// The decoder set-up units of an "hvcC" box; nothing when the box is damaged or announces
// units' lengths other than four bytes long (libheif's own limit).
std::optional<std::vector<Bytes>> decoder_setup(Bytes hvcc) {
    // Byte 21's low two bits hold the unit length size minus one, so 3 means four-byte lengths.
    // The array count starts at byte 22.
    if (hvcc.size() < 23 || (hvcc[21] & 3) != 3) return std::nullopt;
    FieldReader fields(hvcc.subspan(22));
    std::vector<Bytes> units;
    const std::uint64_t arrays = fields.take(1);
    for (std::uint64_t a = 0; a < arrays && fields.ok(); ++a) {
        fields.skip(1);  // completeness and unit type
        const std::uint64_t count = fields.take(2);
        for (std::uint64_t n = 0; n < count && fields.ok(); ++n) {
            const auto length = static_cast<std::size_t>(fields.take(2));
            const Bytes unit = fields.rest().first(std::min(length, fields.rest().size()));
            fields.skip(length);
            // A unit cut off by the end of the box fails the reader, and the whole box is then
            // refused.
            if (fields.ok()) units.push_back(unit);
        }
    }
    if (!fields.ok()) return std::nullopt;
    return units;
}

std::optional<HevcTile> coded_tile(const Items& items, std::uint32_t id, Bytes file,
                                   const ItemProperties& properties) {
    const auto type = items.types.find(id);
    // Only "hvc1" items with an "hvcC" property are decoded here.
    if (type == items.types.end() || type->second != "hvc1" || !properties.has_hvcc) {
        return std::nullopt;
    }
    auto setup = decoder_setup(properties.hvcc);
    auto data = item_extents(items, id, file);
    if (!setup || !data) return std::nullopt;
    return HevcTile{std::move(*setup), std::move(*data), properties.colours};
}

}  // namespace

std::optional<HevcLayout> find_hevc_layout(std::span<const std::uint8_t> file) {
    const auto items = read_items(file);
    if (!items) return std::nullopt;
    const auto type = items->types.find(items->primary);
    if (type == items->types.end()) return std::nullopt;
    const auto primary = read_item_properties(*items, items->primary, true);
    if (!primary) return std::nullopt;

    HevcLayout layout;
    layout.quarter_turns = primary->quarter_turns;
    layout.colours = primary->colours;
    // The primary's rotation and colours apply to the whole picture; tiles may not carry a
    // rotation of their own.
    if (type->second == "hvc1") {
        auto tile = coded_tile(*items, items->primary, file, *primary);
        if (!tile) return std::nullopt;
        layout.tiles.push_back(std::move(*tile));
        return layout;
    }
    if (type->second != "grid") return std::nullopt;

    const auto extents = item_extents(*items, items->primary, file);
    if (!extents) return std::nullopt;
    std::vector<std::uint8_t> grid;
    // The grid description may be spread over several extents, so it is joined before it is read.
    for (Bytes part : *extents) grid.insert(grid.end(), part.begin(), part.end());
    FieldReader fields(grid);
    fields.skip(1);  // version
    // Flag bit 0 makes the width and height 4 bytes wide instead of 2.
    const bool wide = (fields.take(1) & 1) != 0;
    // Rows and columns are stored minus one: 5 and 7 give 6 x 8 = 48 tiles, which must equal the
    // number of "dimg" references.
    layout.rows = static_cast<int>(fields.take(1)) + 1;
    layout.columns = static_cast<int>(fields.take(1)) + 1;
    layout.grid_width =
        static_cast<int>(std::min<std::uint64_t>(fields.take(wide ? 4 : 2), INT32_MAX));
    layout.grid_height =
        static_cast<int>(std::min<std::uint64_t>(fields.take(wide ? 4 : 2), INT32_MAX));
    if (!fields.ok() || layout.grid_width == 0 || layout.grid_height == 0 ||
        items->primary_tiles.size() != static_cast<std::size_t>(layout.rows * layout.columns)) {
        return std::nullopt;
    }
    // Tiles keep their "dimg" order, which is row by row, matching how decode_grid() turns an
    // index into a column and a row.
    for (std::uint32_t id : items->primary_tiles) {
        const auto properties = read_item_properties(*items, id, false);
        if (!properties) return std::nullopt;
        auto tile = coded_tile(*items, id, file, *properties);
        if (!tile) return std::nullopt;
        layout.tiles.push_back(std::move(*tile));
    }
    return layout;
}

}  // namespace tulvio::worker
