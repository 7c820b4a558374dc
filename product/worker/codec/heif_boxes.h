#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tulvio::worker {

// What libheif does not tell when it refuses a file, read from the file's boxes directly. Both
// read only; a damaged or unusual file simply gives "don't know" (false, empty).

// The file is an image sequence (brand "msf1": a burst or an animation) and holds no still
// picture that could be converted instead.
bool is_image_sequence_only(std::span<const std::uint8_t> file);

// The four-letter item type of the file's coded pictures ("hvc1", "avc1", "jpeg", ...): the
// primary picture's, or for a grid or other derived picture that of the first coded item.
// "" when there is none.
std::string coded_item_type(std::span<const std::uint8_t> file);

}  // namespace tulvio::worker
