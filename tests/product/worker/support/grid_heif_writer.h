#pragma once

#include "support/fixture_pictures.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tulvio::worker::test {

// Colour described by code points only (an "nclx" colour box), as many Android phones write.
struct ColourParameters {
    int primaries = 1;  // 1 BT.709/sRGB, 9 BT.2020, 12 Display P3
    int transfer = 13;  // 13 sRGB, 1 BT.709, 16 PQ
    int matrix = 6;
    bool full_range = true;
};

// A photo as phone cameras write it: the picture cut into square tiles that are coded one by
// one and put back together by a "grid" item, with the turn the camera was held in (irot),
// and Exif, XMP and a colour description that belong to the grid.
struct GridPhoto {
    int tile_size = 512;
    int orientation = 1;  // Exif numbering; 1, 3, 6 or 8 (phones turn, they do not mirror)
    std::string exif_tiff;
    std::string xmp;
    std::string icc_profile;                  // a "prof" colour box, or
    std::optional<ColourParameters> colours;  // an "nclx" one
    int quality = 90;
};

// libheif 1.15 codes the tiles; it cannot write a grid, so the file around them is written
// here. `stored` is the picture as the sensor saw it, before the turn.
void write_grid_heif(const std::filesystem::path& file, const Picture& stored,
                     const GridPhoto& options);

}  // namespace tulvio::worker::test
