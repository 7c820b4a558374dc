#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tulvio::worker {

// The whole content of a source file. Only regular files are read: a FIFO or a device named in
// the list would otherwise block the converter or feed it endless data.
std::vector<std::uint8_t> read_source_file(const std::string& path, std::size_t max_bytes);

}  // namespace tulvio::worker
