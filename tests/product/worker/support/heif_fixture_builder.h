#pragma once

#include "support/fixture_pictures.h"

#include <filesystem>
#include <string>

namespace tulvio::worker::test {

// Phone cameras store the pixels as the sensor saw them and record the turn in the HEIF file
// (irot/imir boxes) and in the Exif Orientation tag. heif-enc of Debian 12 cannot write those
// boxes, so such files are made with libheif's own encoder, the one heif-enc uses.
struct PhoneStyleHeif {
    int orientation = 1;      // Exif numbering, 1..8
    std::string exif_tiff;    // empty: no Exif item
    std::string icc_profile;  // empty: no profile
};

void write_phone_style_heif(const std::filesystem::path& file, const Picture& stored,
                            const PhoneStyleHeif& options);

// A little-endian TIFF structure with Orientation and, in its Exif directory,
// DateTimeOriginal ("YYYY:MM:DD HH:MM:SS") and, when `maker_note_bytes` is not 0, a MakerNote
// of that size after everything else, as cameras store their private data.
std::string exif_tiff(int orientation, const std::string& date_time_original,
                      std::size_t maker_note_bytes = 0);

}  // namespace tulvio::worker::test
