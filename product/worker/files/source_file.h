#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tulvio::worker {

struct SourceFile {
    std::vector<std::uint8_t> bytes;
    timespec modified{};
};

// The whole content of a source file and when it was last changed. Only regular files are
// read: a FIFO or a device named in the list would otherwise block the converter or feed it
// endless data.
SourceFile read_source_file(const std::string& path, std::size_t max_bytes);

}  // namespace tulvio::worker
