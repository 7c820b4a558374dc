#include "batch/memory_reuse.h"

#include <malloc.h>

#include <climits>

namespace tulvio::worker {

void keep_freed_memory_for_next_photo() {
    // The largest threshold glibc accepts (32 MB on 64-bit): a 12-megapixel plane or a JPEG
    // buffer is served from the heap and reused rather than mapped per allocation.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    // Never give the top of the heap back between photos; release_kept_memory_above() decides.
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    // Decoding threads would otherwise each get an arena of their own, whose memory the next
    // photo's threads may not find again.
    mallopt(M_ARENA_MAX, 1);
}

void release_kept_memory_above(std::size_t bytes) {
    if (mallinfo2().arena > bytes) malloc_trim(0);
}

}  // namespace tulvio::worker
