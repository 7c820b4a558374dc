#pragma once

#include "batch/file_converter.h"
#include "batch/list_reader.h"

#include <vector>

namespace tulvio::worker {

// The body of a converting process: takes entry numbers from `task_fd`, converts each entry and
// reports on `result_fd`, until the supervisor closes the task pipe. Never returns.
[[noreturn]] void run_converter_child(int task_fd, int result_fd,
                                      const std::vector<ListEntry>& entries,
                                      const FileConverter& convert);

}  // namespace tulvio::worker
