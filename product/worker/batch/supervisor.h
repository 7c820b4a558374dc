#pragma once

#include "batch/file_converter.h"
#include "batch/list_reader.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace tulvio::worker {

struct SupervisorSettings {
    int jobs = 1;
    std::chrono::milliseconds time_limit{120'000};
    // Address space each converting process may use; a backstop behind the decoder's own size
    // checks, so that a picture that still tries to take all memory fails alone.
    std::uint64_t address_space_limit = 0;
};

enum class BatchEnd {
    every_entry_reported,
    output_closed,  // whoever read the result lines went away
    interrupted,    // SIGTERM, SIGINT or SIGHUP
};

// Converts every entry in child processes (up to `jobs` at a time) and writes exactly one
// result line per entry to `out_fd`, in the order the files finish. A file whose process
// crashes or runs past the time limit gets an error line; a fresh process takes over and every
// other file is still converted.
BatchEnd run_supervised(const std::vector<ListEntry>& entries, const FileConverter& convert,
                        const SupervisorSettings& settings, int out_fd);

}  // namespace tulvio::worker
