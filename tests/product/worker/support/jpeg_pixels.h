#pragma once

#include "support/fixture_pictures.h"

#include <filesystem>
#include <vector>

namespace tulvio::worker::test {

// A JPEG file decoded to 8-bit RGB by TurboJPEG.
struct JpegPixels {
    int width = 0;
    int height = 0;
    std::vector<int> markers;  // marker codes from after SOI up to and including SOS
    std::vector<unsigned char> rgb;

    // The mean colour of the (2r+1)² pixels around (x, y); a single pixel of a lossy picture
    // says little.
    Colour8 mean_around(int x, int y, int r = 2) const;
};

JpegPixels decode_jpeg(const std::filesystem::path& file);

// The marker codes of a JPEG's header segments, in file order (0xE1 APP1, 0xC0 baseline start
// of frame, 0xDA start of scan, ...).
std::vector<int> marker_sequence(const std::string& jpeg);

// The mean absolute difference per channel between a decoded JPEG and the picture it was made
// from, as `expected(x, y, c)` gives it.
double mean_difference(const JpegPixels& jpeg, const std::function<int(int, int, int)>& expected);

}  // namespace tulvio::worker::test
