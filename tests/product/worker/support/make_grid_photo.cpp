// make-grid-photo PICTURE.ppm OUTPUT.heic
//
// Writes the picture as a phone would: 512 x 512 tiles in a grid, turned for a camera held
// upright (Exif orientation 6, so the stored picture is the displayed one turned back), with
// Exif and an ICC profile. Used by the worker's benchmark for its set of grid photos.

#include "support/fixture_pictures.h"
#include "support/grid_heif_writer.h"
#include "support/heif_fixture_builder.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace {

using namespace tulvio::worker::test;

Picture read_ppm(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int width = 0;
    int height = 0;
    int maximum = 0;
    in >> magic >> width >> height >> maximum;
    in.get();
    if (!in || magic != "P6" || maximum != 255 || width <= 0 || height <= 0) {
        throw std::runtime_error(std::string(path) + " is not an 8-bit binary PPM");
    }
    std::string pixels(static_cast<std::size_t>(width) * height * 3, '\0');
    in.read(pixels.data(), static_cast<std::streamsize>(pixels.size()));
    if (!in) throw std::runtime_error(std::string(path) + " ends early");
    // Stored as the sensor saw it: the displayed picture turned a quarter anticlockwise.
    Picture stored{height, width, {}};
    stored.samples.resize(pixels.size() / 3);
    for (int y = 0; y < stored.height; ++y) {
        for (int x = 0; x < stored.width; ++x) {
            const std::size_t from = (static_cast<std::size_t>(height - 1 - x) * width + y) * 3;
            auto& sample = stored.samples[static_cast<std::size_t>(y) * stored.width + x];
            for (int c = 0; c < 3; ++c) {
                sample[c] =
                    static_cast<std::uint16_t>(static_cast<unsigned char>(pixels[from + c]) * 257);
            }
            sample[3] = 65535;
        }
    }
    return stored;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-grid-photo PICTURE.ppm OUTPUT.heic\n");
        return 2;
    }
    try {
        GridPhoto photo;
        photo.orientation = 6;
        photo.exif_tiff = exif_tiff(6, "2024:06:01 12:00:00");
        photo.icc_profile = test_icc_profile(3'000);
        photo.quality = 50;
        write_grid_heif(argv[2], read_ppm(argv[1]), photo);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make-grid-photo: %s\n", error.what());
        return 1;
    }
    return 0;
}
