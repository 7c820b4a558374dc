#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tulvio::worker {

// libheif 1.15 turns every HEVC picture into RGB on the way out, even when asked for YCbCr: a
// cost in time and memory that a JPEG, which stores YCbCr itself, does not need. For the
// pictures phones and encoders usually write, the HEVC data is found here and decoded without
// libheif; everything else is left to libheif.

// The colour code points of an "nclx" colour box that bear on pixel values.
struct ColourCodes {
    int matrix = 0;
    bool full_range = false;
};

// One coded picture, as parts of the file's bytes.
struct HevcTile {
    // The decoder set-up units (VPS, SPS, PPS) of its "hvcC" box.
    std::vector<std::span<const std::uint8_t>> setup;
    // Its coded units, each preceded by its length in four bytes, in as many pieces as the file
    // stores them in.
    std::vector<std::span<const std::uint8_t>> data;
    std::optional<ColourCodes> colours;  // its own colour box, when it has one
};

// The primary picture as one coded picture, or as a grid of them laid row by row, before it is
// turned.
struct HevcLayout {
    std::vector<HevcTile> tiles;
    int columns = 1;
    int rows = 1;
    // Of the assembled grid, which cuts off what the last tiles hold beyond it; 0 for a single
    // picture, whose size is what its decoder gives.
    int grid_width = 0;
    int grid_height = 0;
    int quarter_turns = 0;               // anticlockwise
    std::optional<ColourCodes> colours;  // the primary picture's colour box
};

// The layout points into `file`, which must outlive it. Nothing when the primary picture is
// not HEVC or uses anything beyond tiles, a turn and descriptive properties (a mirror, a crop,
// an overlay, ...), or when the file's structure does not hold together.
std::optional<HevcLayout> find_hevc_layout(std::span<const std::uint8_t> file);

}  // namespace tulvio::worker
