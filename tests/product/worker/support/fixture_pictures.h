#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tulvio::worker::test {

// A source picture as the tests draw it: 16-bit RGBA samples, so the same picture can be
// saved at 8 or 16 bits per channel.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::array<std::uint16_t, 4>> samples;

    std::array<std::uint16_t, 4> at(int x, int y) const { return samples[y * width + x]; }
    // The 8-bit value of channel `c` at (x, y).
    int value8(int x, int y, int c) const { return (at(x, y)[c] + 128) / 257; }
};

using Colour8 = std::array<int, 3>;

// Four flat quadrants (red, green, blue, yellow from top left, clockwise to bottom left in
// reading order), so that any turn or mirror of the picture shows.
Picture quadrants(int width, int height);
// Smooth ramps with 16-bit precision, for 10-bit sources.
Picture ramps(int width, int height);
// Opaque orange on the left third, half-transparent red in the middle, fully transparent
// (with a dark colour underneath) on the right.
Picture transparency_bands(int width, int height);

void write_png(const std::filesystem::path& file, const Picture& picture, bool alpha,
               int bit_depth);
void write_jpeg(const std::filesystem::path& file, const Picture& picture, int quality);

// heif-enc SOURCE -o OUTPUT plus `options`, at quality 90.
void heif_enc(const std::filesystem::path& source, const std::filesystem::path& output,
              const std::vector<std::string>& options = {});

// exiftool -q -overwrite_original ARGS FILE
void exiftool_write(const std::filesystem::path& file, const std::vector<std::string>& args);
// The value of one tag as exiftool prints it (-s3), or "" when absent.
std::string exiftool_tag(const std::filesystem::path& file, const std::string& tag);
// The embedded ICC profile, reassembled by exiftool from all its segments.
std::string exiftool_icc_profile(const std::filesystem::path& file);

// A valid ICC display profile of about `size` bytes, described as "Tulvio Test Wide"; large
// sizes need several JPEG segments, like the profiles some cameras embed.
std::string test_icc_profile(std::size_t size);

}  // namespace tulvio::worker::test
