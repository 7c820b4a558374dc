#pragma once

#include <cstddef>

namespace tulvio::worker {

// A converting process decodes one photo after another, each needing the same few large
// buffers. By default glibc maps every large buffer afresh and returns it on free, so the
// kernel zeroes new pages for every photo; that costs about as much CPU as the decode itself.
// Called once at the start of a converting process: freed memory stays in the heap for the
// next photo instead.
void keep_freed_memory_for_next_photo();

// Gives kept memory back once it exceeds `bytes`, so that one huge photo does not leave its
// process holding that much for the rest of the batch.
void release_kept_memory_above(std::size_t bytes);

}  // namespace tulvio::worker
