#pragma once

#include "codec/hevc_layout.h"
#include "codec/ycbcr_planes.h"

#include <optional>

namespace tulvio::worker {

// Decodes the primary picture found by find_hevc_layout() with libde265 and turns it.
//
// Gives nothing when it cannot be handed to a JPEG encoder as it is: a tile that is not 8-bit
// 4:2:0 with full-range BT.601 colours (what JPEG stores), a size other than `width` x
// `height` (as libheif reads it, before the turn), an odd-sided picture that must be turned,
// or a tile that fails to decode. The caller then lets libheif decode the file, which also
// words any error.
//
// `threads`: 0 or 1 decodes in the calling thread; more lets libde265 share one picture, or the
// tiles of a grid, among that many threads.
std::optional<YcbcrPlanes> decode_hevc_planes(const HevcLayout& layout, int width, int height,
                                              int threads);

}  // namespace tulvio::worker
