/*
 * Writes a phone-style HEIF in which one hidden HEVC item per square tile is joined by a grid
 * item. code_tiles has libheif code every tile into one throwaway file, and coded_tiles parses
 * that file's iloc and ipma boxes to take back each tile's data and its hvcC box. write_grid_heif
 * then builds the ftyp, meta and mdat boxes by hand: item info, dimg and cdsc references,
 * deduplicated properties with their associations, and absolute item locations. The grid's own
 * bytes sit in idat inside meta; tile, Exif and XMP data go to mdat in item order, the same order
 * item_locations counts offsets in.
 */
#include "support/grid_heif_writer.h"

#include "support/scratch_folder.h"

#include <libheif/heif.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace tulvio::worker::test {
namespace {

using Bytes = std::string;

void check(const heif_error& error, const char* what) {
    if (error.code != heif_error_Ok) {
        throw std::runtime_error(std::string(what) + ": " + error.message);
    }
}

// Appends the low `bytes` bytes of value, most significant first; e.g. put(out, 0x1234, 2) appends
// 0x12 then 0x34, and any higher bits are dropped.
void put(Bytes& out, std::uint64_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<char>(value >> (8 * i)));
}

// Reads a big-endian number at `at`, throwing instead of reading past the end of a truncated box.
std::uint64_t get(const Bytes& in, std::size_t at, int bytes) {
    if (at + static_cast<std::size_t>(bytes) > in.size()) throw std::runtime_error("short box");
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value = (value << 8) | static_cast<unsigned char>(in[at + i]);
    return value;
}

// The 32-bit size counts the 8-byte header of size and type as well as the body.
Bytes box(const std::string& type, const Bytes& body) {
    Bytes out;
    put(out, 8 + body.size(), 4);
    return out + type + body;
}

Bytes full_box(const std::string& type, int version, std::uint32_t flags, const Bytes& body) {
    Bytes head;
    put(head, version, 1);
    put(head, flags, 3);
    return box(type, head + body);
}

// The boxes directly inside `body`, as (type, whole box) in file order.
std::vector<std::pair<std::string, Bytes>> children(const Bytes& body) {
    std::vector<std::pair<std::string, Bytes>> boxes;
    // Stops when fewer than 8 bytes remain; a size under 8 could never advance the loop, so it is
    // rejected together with boxes that run past the end.
    for (std::size_t at = 0; at + 8 <= body.size();) {
        const std::size_t size = get(body, at, 4);
        if (size < 8 || at + size > body.size()) throw std::runtime_error("bad box");
        boxes.emplace_back(body.substr(at + 4, 4), body.substr(at, size));
        at += size;
    }
    return boxes;
}

// Returns the body of the first box of `type`, past its 8-byte header plus `skip` bytes; passing 4
// also skips a full box's version and flags, as done for meta.
Bytes child(const Bytes& body, const std::string& type, std::size_t skip = 0) {
    for (const auto& [name, whole] : children(body)) {
        if (name == type) return whole.substr(8 + skip);
    }
    throw std::runtime_error("no " + type + " box");
}

// One coded tile as libheif wrote it: its decoder configuration box and its data.
struct CodedTile {
    Bytes hvcc_box;
    Bytes data;
};

// Reads the hvc1 items back out of a file libheif wrote: their hvcC property and data.
std::vector<CodedTile> coded_tiles(const Bytes& file) {
    const Bytes meta = child(file, "meta", 4);
    const Bytes iloc = child(meta, "iloc");
    const int iloc_version = static_cast<unsigned char>(iloc[0]);
    std::size_t at = 4;
    // The field widths sit in two nibble bytes after version and flags: offset and length size,
    // then base offset size and, from version 1 only, extent index size.
    const int offset_size = static_cast<int>(get(iloc, at, 1) >> 4);
    const int length_size = static_cast<int>(get(iloc, at, 1) & 15);
    const int base_size = static_cast<int>(get(iloc, at + 1, 1) >> 4);
    const int index_size = iloc_version > 0 ? static_cast<int>(get(iloc, at + 1, 1) & 15) : 0;
    at += 2;
    const int id_size = iloc_version < 2 ? 2 : 4;
    const std::uint64_t items = get(iloc, at, id_size);
    at += id_size;
    std::map<std::uint32_t, Bytes> data;
    for (std::uint64_t i = 0; i < items; ++i) {
        const auto id = static_cast<std::uint32_t>(get(iloc, at, id_size));
        // Skips the id, the construction method present from version 1, and the data reference
        // index.
        at += id_size + (iloc_version > 0 ? 2 : 0) + 2;
        const std::uint64_t base = get(iloc, at, base_size);
        at += base_size;
        const std::uint64_t extents = get(iloc, at, 2);
        at += 2;
        for (std::uint64_t e = 0; e < extents; ++e) {
            at += index_size;
            const std::uint64_t offset = get(iloc, at, offset_size);
            at += offset_size;
            const std::uint64_t length = get(iloc, at, length_size);
            at += length_size;
            // Offsets are taken as file positions, and the extents of one item are joined in order
            // into its data.
            data[id] += file.substr(base + offset, length);
        }
    }

    const Bytes iprp = child(meta, "iprp");
    std::vector<Bytes> properties;
    for (const auto& [name, whole] : children(child(iprp, "ipco"))) properties.push_back(whole);
    const Bytes ipma = child(iprp, "ipma");
    const int ipma_version = static_cast<unsigned char>(ipma[0]);
    // Bit 0 of the ipma flags selects 16-bit associations with a 15-bit index, otherwise 8-bit
    // with a 7-bit index; the top bit is the essential marker and is masked off.
    const bool wide_index = (get(ipma, 1, 3) & 1) != 0;
    at = 4;
    const std::uint64_t entries = get(ipma, at, 4);
    at += 4;
    std::map<std::uint32_t, Bytes> hvcc;
    for (std::uint64_t i = 0; i < entries; ++i) {
        const int width = ipma_version < 1 ? 2 : 4;
        const auto id = static_cast<std::uint32_t>(get(ipma, at, width));
        at += width;
        const std::uint64_t count = get(ipma, at, 1);
        at += 1;
        for (std::uint64_t a = 0; a < count; ++a) {
            const std::uint64_t raw = get(ipma, at, wide_index ? 2 : 1);
            at += wide_index ? 2 : 1;
            const std::uint64_t index = raw & (wide_index ? 0x7FFF : 0x7F);
            // Indexes are 1-based into ipco and 0 means no property; out-of-range ones are
            // ignored.
            if (index == 0 || index > properties.size()) continue;
            const Bytes& property = properties[index - 1];
            if (property.substr(4, 4) == "hvcC") hvcc[id] = property;
        }
    }
    std::vector<CodedTile> tiles;
    // Tiles come out in ascending item id; hvcc.at throws if a located item has no hvcC property.
    for (const auto& [id, bytes] : data) tiles.push_back({hvcc.at(id), bytes});
    return tiles;
}

// Writer callback: appends each chunk to the Bytes passed as userdata and always reports success.
heif_error collect(heif_context*, const void* data, size_t size, void* userdata) {
    static_cast<Bytes*>(userdata)->append(static_cast<const char*>(data), size);
    return {heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

// Codes columns x rows tiles of tile x tile pixels in row-major order through one context and
// encoder; the resulting file is only parsed, never saved.
std::vector<CodedTile> code_tiles(const Picture& stored, int tile, int columns, int rows,
                                  int quality) {
    const std::unique_ptr<heif_context, void (*)(heif_context*)> context(heif_context_alloc(),
                                                                         heif_context_free);
    heif_encoder* raw_encoder = nullptr;
    check(heif_context_get_encoder_for_format(context.get(), heif_compression_HEVC, &raw_encoder),
          "no HEVC encoder");
    const std::unique_ptr<heif_encoder, void (*)(heif_encoder*)> encoder(raw_encoder,
                                                                         heif_encoder_release);
    check(heif_encoder_set_lossy_quality(encoder.get(), quality), "quality");
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            heif_image* raw_image = nullptr;
            check(heif_image_create(tile, tile, heif_colorspace_RGB, heif_chroma_interleaved_RGB,
                                    &raw_image),
                  "image");
            const std::unique_ptr<heif_image, void (*)(const heif_image*)> image(
                raw_image, heif_image_release);
            check(heif_image_add_plane(image.get(), heif_channel_interleaved, tile, tile, 8),
                  "plane");
            int stride = 0;
            std::uint8_t* pixels =
                heif_image_get_plane(image.get(), heif_channel_interleaved, &stride);
            for (int y = 0; y < tile; ++y) {
                // Tiles over the edge repeat the last row and column, as cameras do.
                const int sy = std::min(row * tile + y, stored.height - 1);
                for (int x = 0; x < tile; ++x) {
                    const int sx = std::min(column * tile + x, stored.width - 1);
                    for (int c = 0; c < 3; ++c) {
                        // Rows lie `stride` bytes apart, which may be more than 3 * tile, so the
                        // stride libheif reports is used.
                        pixels[y * stride + 3 * x + c] =
                            static_cast<std::uint8_t>(stored.value8(sx, sy, c));
                    }
                }
            }
            heif_image_handle* handle = nullptr;
            check(heif_context_encode_image(context.get(), image.get(), encoder.get(), nullptr,
                                            &handle),
                  "encode");
            heif_image_handle_release(handle);
        }
    }
    Bytes file;
    heif_writer writer{1, collect};
    check(heif_context_write(context.get(), &writer, &file), "write");
    const std::vector<CodedTile> tiles = coded_tiles(file);
    // A different count would put tiles in the wrong grid cells, since dimg places them by
    // position.
    if (tiles.size() != static_cast<std::size_t>(columns * rows)) {
        throw std::runtime_error("libheif wrote an unexpected number of pictures");
    }
    return tiles;
}

// Example: orientation 6 gives 3 anticlockwise quarter turns and 8 gives 1; mirroring orientations
// throw.
int rotation_for(int orientation) {
    // irot turns anticlockwise in quarter turns; Exif names the turn that shows the picture.
    switch (orientation) {
        case 1:
            return 0;
        case 3:
            return 2;
        case 6:
            return 3;
        case 8:
            return 1;
        default:
            throw std::runtime_error("phones only turn: orientation 1, 3, 6 or 8");
    }
}

Bytes ispe(int width, int height) {
    Bytes body;
    put(body, width, 4);
    put(body, height, 4);
    return full_box("ispe", 0, 0, body);
}

// An ICC profile wins when both are set; with neither, the empty result tells the caller to add no
// colour property. The nclx body holds 16-bit primaries, transfer and matrix codes, then a byte
// whose top bit is the full-range flag.
Bytes colour_box(const GridPhoto& options) {
    if (!options.icc_profile.empty()) return box("colr", "prof" + options.icc_profile);
    if (!options.colours) return {};
    Bytes body = "nclx";
    put(body, options.colours->primaries, 2);
    put(body, options.colours->transfer, 2);
    put(body, options.colours->matrix, 2);
    put(body, options.colours->full_range ? 0x80 : 0, 1);
    return box("colr", body);
}

// One item of the written file; in_idat stores its data in meta's idat box (construction method 1)
// instead of mdat.
struct Item {
    std::uint16_t id;
    std::string type;
    bool hidden;
    Bytes data;
    bool in_idat = false;
    std::string content_type;  // for "mime" items
};

// Each entry is an infe version 2: id, zero protection index, type, an empty name and, for mime
// items, a null-terminated content type. Flag 1 hides the item; tiles set it so readers present
// only the grid.
Bytes item_info(const std::vector<Item>& items) {
    Bytes entries;
    put(entries, items.size(), 2);
    for (const Item& item : items) {
        Bytes body;
        put(body, item.id, 2);
        put(body, 0, 2);
        body += item.type;
        body.push_back('\0');  // no name
        if (item.type == "mime") body += item.content_type + '\0';
        entries += full_box("infe", 2, item.hidden ? 1 : 0, body);
    }
    return full_box("iinf", 0, 0, entries);
}

// Items in idat get offsets from the start of idat's data, the rest absolute file offsets from
// mdat_data_start, each running total advancing by the item's size in list order.
Bytes item_locations(const std::vector<Item>& items, std::size_t mdat_data_start) {
    Bytes body;
    put(body, 0x44, 1);  // four-byte offsets and lengths
    put(body, 0x00, 1);  // no base offset, no extent index
    put(body, items.size(), 2);
    std::size_t in_mdat = mdat_data_start;
    std::size_t in_idat = 0;
    for (const Item& item : items) {
        put(body, item.id, 2);
        put(body, item.in_idat ? 1 : 0, 2);  // construction method: file or idat
        put(body, 0, 2);
        put(body, 1, 2);
        std::size_t& offset = item.in_idat ? in_idat : in_mdat;
        put(body, offset, 4);
        put(body, item.data.size(), 4);
        offset += item.data.size();
    }
    return full_box("iloc", 1, 0, body);
}

}  // namespace

void write_grid_heif(const std::filesystem::path& file, const Picture& stored,
                     const GridPhoto& options) {
    const int tile = options.tile_size;
    // Rounds up so partial tiles cover the right and bottom edges; e.g. 1000 x 700 with 512 tiles
    // gives 2 columns and 2 rows, coded as 1024 x 1024 and cut back by the grid's output size.
    const int columns = (stored.width + tile - 1) / tile;
    const int rows = (stored.height + tile - 1) / tile;
    const std::vector<CodedTile> tiles = code_tiles(stored, tile, columns, rows, options.quality);

    // Properties, numbered from 1 in the order of ipco; tiles share what is the same.
    std::vector<Bytes> properties;
    // Returns the 1-based index of an equal property already stored, or appends it; the equal ispe
    // boxes of all tiles thus collapse into one property.
    auto property = [&properties](const Bytes& bytes) {
        for (std::size_t i = 0; i < properties.size(); ++i) {
            if (properties[i] == bytes) return static_cast<int>(i + 1);
        }
        properties.push_back(bytes);
        return static_cast<int>(properties.size());
    };

    const std::uint16_t grid_id = 1;
    std::vector<Item> items;
    Bytes grid;
    put(grid, 0, 1);  // version
    put(grid, 0, 1);  // 16-bit output size
    // Rows and columns are stored minus one in a byte each, then the output size, which equals the
    // stored picture so the repeated edge pixels are cut off.
    put(grid, rows - 1, 1);
    put(grid, columns - 1, 1);
    put(grid, stored.width, 2);
    put(grid, stored.height, 2);
    items.push_back({grid_id, "grid", false, grid, true, {}});
    std::map<std::uint16_t, std::vector<int>> associations;
    associations[grid_id].push_back(property(ispe(stored.width, stored.height)));
    const Bytes colour = colour_box(options);
    if (!colour.empty()) associations[grid_id].push_back(property(colour));
    if (const int turn = rotation_for(options.orientation); turn != 0) {
        Bytes angle;
        put(angle, turn, 1);
        // A negative index marks an essential association, written as 0x8000 | index below; e.g.
        // property 3 becomes 0x8003.
        associations[grid_id].push_back(-property(box("irot", angle)));  // essential
    }
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const auto id = static_cast<std::uint16_t>(2 + i);
        items.push_back({id, "hvc1", true, tiles[i].data, false, {}});
        associations[id] = {-property(tiles[i].hvcc_box), property(ispe(tile, tile))};
    }
    Bytes references;
    Bytes dimg;
    put(dimg, grid_id, 2);
    put(dimg, tiles.size(), 2);
    // dimg lists tile ids row by row, which is how a reader places them: id 2 top left, id 2 +
    // columns first in the second row.
    for (std::size_t i = 0; i < tiles.size(); ++i) put(dimg, 2 + i, 2);
    references += box("dimg", dimg);
    auto describe_grid = [&](const std::string& type, const Bytes& data, const std::string& mime) {
        // Ids run consecutively from 1, so the next id is one past the item count; a cdsc
        // reference ties the metadata item to the grid.
        const auto id = static_cast<std::uint16_t>(items.size() + 1);
        items.push_back({id, type, false, data, false, mime});
        Bytes cdsc;
        put(cdsc, id, 2);
        put(cdsc, 1, 2);
        put(cdsc, grid_id, 2);
        references += box("cdsc", cdsc);
    };
    if (!options.exif_tiff.empty()) {
        // The Exif item starts with a 4-byte offset to the TIFF header; zero means the header
        // follows directly.
        describe_grid("Exif", Bytes(4, '\0') + options.exif_tiff, {});
    }
    if (!options.xmp.empty()) describe_grid("mime", options.xmp, "application/rdf+xml");

    Bytes ipco;
    for (const Bytes& p : properties) ipco += p;
    Bytes ipma;
    // Version 0 with flag 1 means 16-bit item ids and 16-bit associations; std::map keeps entries
    // in ascending item id.
    put(ipma, associations.size(), 4);
    for (const auto& [id, list] : associations) {
        put(ipma, id, 2);
        put(ipma, list.size(), 1);
        for (int index : list) put(ipma, index < 0 ? (0x8000 | -index) : index, 2);
    }
    const Bytes iprp = box("iprp", box("ipco", ipco) + full_box("ipma", 0, 1, ipma));

    // hdlr body: pre-defined zero, handler type pict, 12 reserved bytes and an empty name.
    Bytes handler;
    put(handler, 0, 4);
    handler += "pict";
    handler += Bytes(12, '\0');
    handler.push_back('\0');
    Bytes primary;
    put(primary, grid_id, 2);

    Bytes ftyp_body = "heic";
    put(ftyp_body, 0, 4);
    ftyp_body += "mif1heic";
    const Bytes ftyp = box("ftyp", ftyp_body);
    // meta's size does not depend on mdat_data_start, as every iloc offset is a fixed four bytes,
    // so the first build measures and the second is final.
    auto meta_with = [&](std::size_t mdat_data_start) {
        return full_box("meta", 0, 0,
                        full_box("hdlr", 0, 0, handler) + full_box("pitm", 0, 0, primary) +
                            item_info(items) + full_box("iref", 0, 0, references) + iprp +
                            item_locations(items, mdat_data_start) + box("idat", grid));
    };
    // The locations are absolute, so the size of the boxes before the data must be known first.
    const std::size_t data_start = ftyp.size() + meta_with(0).size() + 8;
    // Concatenated in item order without the idat items, matching the running offsets in
    // item_locations.
    Bytes mdat;
    for (const Item& item : items) {
        if (!item.in_idat) mdat += item.data;
    }
    write_bytes(file, ftyp + meta_with(data_start) + box("mdat", mdat));
}

}  // namespace tulvio::worker::test
