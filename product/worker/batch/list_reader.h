#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tulvio::worker {

// One record of the list file: a source and the JPEG to write for it. A record that cannot be
// used carries the reason in `problem` and still gets its own result line, keyed by `source`.
struct ListEntry {
    std::string source;
    std::string output;
    std::string problem;
};

// The list format: UTF-8, optionally behind a byte-order mark, records "source TAB output".
// Records are separated by CR LF; a lone LF or CR also ends a record, so a list edited by hand
// reads the same. Blank and white-space-only records are skipped.
std::vector<ListEntry> parse_list(std::string_view text);

// The bytes of the list file; throws std::system_error when it cannot be read.
std::string read_list_file(const std::string& path);

}  // namespace tulvio::worker
