#pragma once

#include "support/process.h"

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tulvio::worker::test {

struct ListRecord {
    std::string source;
    std::string output;
};

// The list file as the batch converter writes it: BOM, records joined by CR LF, no final break.
std::string list_text(const std::vector<ListRecord>& records);

struct LineResult {
    bool ok = false;
    std::string message;
};

struct WorkerRun {
    ProcessResult process;
    std::vector<std::string> lines;
    // Keyed by the source path as echoed; a source reported twice keeps its first line.
    std::map<std::string, LineResult> results;
    bool all_lines_well_formed = true;

    const LineResult& result(const std::string& source) const;
};

struct WorkerOptions {
    int quality = 90;
    std::vector<std::pair<std::string, std::string>> environment;
    bool drop_root = false;
};

// Runs tulvio-convert on an existing list file.
WorkerRun run_worker(const std::filesystem::path& list, const WorkerOptions& options = {});
// Writes `records` as list.txt into `folder`, then runs tulvio-convert on it.
WorkerRun convert(const std::filesystem::path& folder, const std::vector<ListRecord>& records,
                  const WorkerOptions& options = {});
WorkerRun parse_worker_output(ProcessResult process);

}  // namespace tulvio::worker::test
