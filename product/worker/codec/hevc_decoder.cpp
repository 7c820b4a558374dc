/*
 * Decodes HEVC items with libde265 directly into YcbcrPlanes, but only when the result can go to a
 * JPEG encoder unchanged. decode_hevc_planes() checks the layout's colours and sizes, then calls
 * decode_single() or decode_grid(). Both rely on decode_tile(), which builds a fresh decoder for
 * each tile, feeds it the setup units and then the length-prefixed data units, and hands the first
 * picture to a callback while that picture is still valid. place() copies a picture into the
 * shared planes. In a grid, tile 0 is decoded first on the calling thread to fix the tile size and
 * allocate the planes; the remaining tiles are shared out through an atomic counter, and each tile
 * writes its own region of the planes.
 */
#include "codec/hevc_decoder.h"

#include <libde265/de265.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <thread>
#include <vector>

namespace tulvio::worker {
namespace {

struct DecoderFree {
    void operator()(de265_decoder_context* decoder) const { de265_free_decoder(decoder); }
};
using Decoder = std::unique_ptr<de265_decoder_context, DecoderFree>;

// The code points libheif reads as "JPEG's colours": BT.601 (or unspecified, which it takes
// as BT.601) at full range.
bool are_jpeg_colours(const ColourCodes& colours) {
    const bool bt601 = colours.matrix == 5 || colours.matrix == 6 || colours.matrix == 2;
    return bt601 && colours.full_range;
}

// As libheif decodes a tile: its own colour box wins over what the stream says of itself.
bool suits_jpeg(const de265_image* image, const std::optional<ColourCodes>& box) {
    // Any picture that is not 4:2:0 with 8 bits in all three channels is refused.
    if (de265_get_chroma_format(image) != de265_chroma_420) return false;
    for (int channel = 0; channel < 3; ++channel) {
        if (de265_get_bits_per_pixel(image, channel) != 8) return false;
    }
    // The item's own nclx colour codes, when present, replace the stream's matrix and range flags.
    const ColourCodes colours = box.value_or(ColourCodes{
        de265_get_image_matrix_coefficients(image), de265_get_image_full_range_flag(image) != 0});
    return are_jpeg_colours(colours);
}

// Decodes the one picture of `tile` and hands it to `use` (which says whether it could use it)
// while it is valid.
template <typename PictureUse>
bool decode_tile(const HevcTile& tile, int threads, const PictureUse& use) {
    // Each tile gets its own decoder, so tiles share no state and can run on different threads.
    const Decoder decoder(de265_new_decoder());
    if (!decoder) return false;
    // Worker threads start only for more than one thread; 0 and 1 both decode on the calling
    // thread.
    if (threads > 1 && de265_start_worker_threads(decoder.get(), threads) != DE265_OK) {
        return false;
    }
    // The setup units (parameter sets) must reach the decoder before any picture data.
    for (const auto unit : tile.setup) {
        if (de265_push_NAL(decoder.get(), unit.data(), static_cast<int>(unit.size()), 0, nullptr) !=
            DE265_OK) {
            return false;
        }
    }
    // Units may run from one piece into the next; only then are the pieces joined.
    std::vector<std::uint8_t> joined;
    std::span<const std::uint8_t> data;
    // A single piece is used in place, with no copy.
    if (tile.data.size() == 1) {
        data = tile.data[0];
    } else {
        for (const auto piece : tile.data) joined.insert(joined.end(), piece.begin(), piece.end());
        data = joined;
    }
    // Each unit has a four-byte big-endian length in front of it: bytes 00 00 01 2C give 300. A
    // cut-off prefix or an over-long length fails the whole tile.
    for (std::size_t at = 0; at < data.size();) {
        if (data.size() - at < 4) return false;
        const std::size_t length = (std::size_t{data[at]} << 24) |
                                   (std::size_t{data[at + 1]} << 16) |
                                   (std::size_t{data[at + 2]} << 8) | data[at + 3];
        at += 4;
        // The length is compared with the bytes that remain rather than with at + length, which
        // could overflow.
        if (length > data.size() - at) return false;
        if (de265_push_NAL(decoder.get(), data.data() + at, static_cast<int>(length), 0, nullptr) !=
            DE265_OK) {
            return false;
        }
        at += length;
    }
    // Flushing marks the end of the stream, so the decoder gives out the last picture.
    if (de265_flush_data(decoder.get()) != DE265_OK) return false;
    int more = 0;
    do {
        more = 0;
        if (de265_decode(decoder.get(), &more) != DE265_OK) break;
        if (const de265_image* image = de265_get_next_picture(decoder.get())) {
            // Only the first picture counts. `use` runs while the decoder still owns the image, so
            // it must copy what it needs.
            return suits_jpeg(image, tile.colours) && use(image);
        }
    } while (more != 0);
    return false;
}

// Copies what of `image` falls inside `target`, its top left corner at (left, top).
void place(const de265_image* image, YcbcrPlanes& target, int left, int top) {
    // In 4:2:0 the chroma planes have half the coordinates: a tile at left 512 starts at chroma
    // column 256. Width and height are clipped to the plane, so edge tiles that reach past the
    // grid are cropped.
    for (int channel = 0; channel < 3; ++channel) {
        Plane& plane = target.plane(channel);
        const int shift = channel == 0 ? 0 : 1;
        const int x0 = left >> shift;
        const int y0 = top >> shift;
        const int width = std::min(de265_get_image_width(image, channel), plane.width() - x0);
        const int height = std::min(de265_get_image_height(image, channel), plane.height() - y0);
        int stride = 0;
        const std::uint8_t* rows = de265_get_image_plane(image, channel, &stride);
        for (int y = 0; y < height; ++y) {
            std::memcpy(plane.row(y0 + y) + x0, rows + static_cast<std::ptrdiff_t>(y) * stride,
                        static_cast<std::size_t>(width));
        }
    }
}

std::optional<YcbcrPlanes> decode_single(const HevcTile& tile, int width, int height, int threads) {
    std::optional<YcbcrPlanes> planes;
    const bool decoded = decode_tile(tile, threads, [&](const de265_image* image) {
        // A single picture must match the expected size exactly; no crop is applied here.
        if (de265_get_image_width(image, 0) != width ||
            de265_get_image_height(image, 0) != height) {
            return false;
        }
        planes.emplace(width, height);
        place(image, *planes, 0, 0);
        return true;
    });
    if (!decoded) return std::nullopt;
    return planes;
}

// The first tile gives the tile size, which every other tile must have; together they must
// cover the grid, and no tile may lie wholly outside it.
std::optional<YcbcrPlanes> decode_grid(const HevcLayout& layout, int threads) {
    std::optional<YcbcrPlanes> planes;
    int tile_width = 0;
    int tile_height = 0;
    const auto place_tile = [&](std::size_t index, const de265_image* image) {
        if (de265_get_image_width(image, 0) != tile_width ||
            de265_get_image_height(image, 0) != tile_height) {
            return false;
        }
        const int column = static_cast<int>(index % static_cast<std::size_t>(layout.columns));
        const int row = static_cast<int>(index / static_cast<std::size_t>(layout.columns));
        place(image, *planes, column * tile_width, row * tile_height);
        return true;
    };
    // Tile 0 is decoded on the calling thread and sets the size. It must be even-sided, so chroma
    // offsets stay whole; the tiles must cover the grid; and the last row and column must start
    // inside it. For example, with a 4032-wide grid of 8 columns of 512, 4096 ≥ 4032 and 3584 <
    // 4032, and place() crops the last column to 448.
    const bool first = decode_tile(layout.tiles[0], 0, [&](const de265_image* image) {
        tile_width = de265_get_image_width(image, 0);
        tile_height = de265_get_image_height(image, 0);
        const auto columns = static_cast<long long>(layout.columns);
        const auto rows = static_cast<long long>(layout.rows);
        if (tile_width % 2 != 0 || tile_height % 2 != 0 ||
            columns * tile_width < layout.grid_width || rows * tile_height < layout.grid_height ||
            (columns - 1) * tile_width >= layout.grid_width ||
            (rows - 1) * tile_height >= layout.grid_height) {
            return false;
        }
        planes.emplace(layout.grid_width, layout.grid_height);
        return place_tile(0, image);
    });
    if (!first) return std::nullopt;

    // Starts at 1 because tile 0 is already placed. Each next++ gives an index to exactly one
    // thread.
    std::atomic<std::size_t> next{1};
    std::atomic<bool> failed{false};
    const auto work = [&] {
        // Runs on threads of its own, where an escaping exception would end the process.
        try {
            // Every thread stops taking tiles once any tile has failed.
            for (std::size_t i = next++; i < layout.tiles.size() && !failed; i = next++) {
                const bool placed = decode_tile(layout.tiles[i], 0, [&](const de265_image* image) {
                    return place_tile(i, image);
                });
                if (!placed) failed = true;
            }
        } catch (const std::bad_alloc&) {
            failed = true;
        }
    };
    {
        std::vector<std::jthread> helpers;
        // Helper threads number threads − 1, capped by the tile count, because the calling thread
        // works too; threads of 0 or 1 start no helpers.
        const auto extra = std::min<std::size_t>(std::max(threads, 1) - 1, layout.tiles.size());
        for (std::size_t i = 0; i < extra; ++i) helpers.emplace_back(work);
        // The jthreads join when this block ends, so `failed` and `planes` are read only after all
        // work is done.
        work();
    }
    if (failed) return std::nullopt;
    return planes;
}

}  // namespace

std::optional<YcbcrPlanes> decode_hevc_planes(const HevcLayout& layout, int width, int height,
                                              int threads) {
    // The layout counts as a grid when it has several tiles or declares a grid size, even with a
    // single tile.
    const bool grid = layout.tiles.size() > 1 || layout.grid_width > 0;
    if (layout.tiles.empty() || (layout.colours && !are_jpeg_colours(*layout.colours))) {
        return std::nullopt;
    }
    // A picture with an odd width or height is not turned here.
    if (layout.quarter_turns != 0 && (width % 2 != 0 || height % 2 != 0)) return std::nullopt;
    // The grid canvas must equal libheif's size before the turn, or the planes would differ from
    // what libheif shows.
    if (grid && (layout.grid_width != width || layout.grid_height != height)) return std::nullopt;

    std::optional<YcbcrPlanes> planes =
        grid ? decode_grid(layout, threads)
             : decode_single(layout.tiles[0], width, height, threads);
    if (!planes || layout.quarter_turns == 0) return planes;
    return planes->turned(layout.quarter_turns);
}

}  // namespace tulvio::worker
