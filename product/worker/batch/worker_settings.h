#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>

namespace tulvio::worker {

// Wrong arguments or environment: the program prints the text and exits with code 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WorkerSettings {
    std::string list_path;
    int quality = 0;
    // Converting processes running at once; each holds at most one decoded picture.
    int jobs = 1;
    // A file whose conversion takes longer is given up and its process replaced.
    std::chrono::seconds time_limit{120};
    bool rgb_only = false;
    bool named_scratch_only = false;
};

// Environment variables, all optional:
//   TULVIO_CONVERT_JOBS       converting processes at once (default: one per available core)
//   TULVIO_CONVERT_TIMEOUT    seconds allowed per file (default 120)
//   TULVIO_CONVERT_VIA_RGB    "1": never hand YCbCr planes to the encoder (for benchmarks)
//   TULVIO_CONVERT_NAMED_SCRATCH "1": write outputs the way FAT drives need (for tests)
using Environment = std::function<const char*(const char* name)>;

WorkerSettings parse_settings(int argc, const char* const* argv, const Environment& environment);

}  // namespace tulvio::worker
