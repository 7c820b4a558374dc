#pragma once

#include <cstdint>
#include <vector>

namespace tulvio::worker {

// Many phones describe a photo's colours only by the code points of ITU-T H.273 (an "nclx"
// colour box: primaries, transfer characteristics, matrix). A JPEG has no such field, and a
// viewer that finds no ICC profile assumes sRGB, which shows a Display P3 photo dull. This is
// an ICC profile that says the same as those code points: sRGB, BT.709, Display P3 and BT.2020
// primaries with the sRGB, BT.709, gamma 2.2 or linear transfer. Empty for anything else (PQ
// and HLG, for instance, have no plain ICC equivalent) and for "unspecified" primaries, where
// leaving the JPEG without a profile already means sRGB.
std::vector<std::uint8_t> icc_profile_for_nclx(int primaries, int transfer);

}  // namespace tulvio::worker
