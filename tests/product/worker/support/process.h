#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace tulvio::worker::test {

struct ProcessResult {
    int exit_code = -1;  // -1 when ended by a signal
    int signal = 0;
    bool timed_out = false;
    std::string out;
    std::string err;
};

struct ProcessOptions {
    std::vector<std::pair<std::string, std::string>> environment;  // added to this process's
    // Tests of permissions run as root on CI machines, where permissions do not apply: the
    // program then runs as "nobody" instead.
    bool drop_root = false;
};

// A started program whose standard output and error are collected by finish().
class RunningProcess {
public:
    RunningProcess(pid_t pid, int out_fd, int err_fd)
        : pid_(pid), out_fd_(out_fd), err_fd_(err_fd) {}
    RunningProcess(const RunningProcess&) = delete;
    RunningProcess& operator=(const RunningProcess&) = delete;
    ~RunningProcess();

    pid_t pid() const { return pid_; }
    // Waits for the end; a program still running after `limit` is killed and marked timed out.
    ProcessResult finish(std::chrono::seconds limit = std::chrono::seconds(120));

private:
    pid_t pid_;
    int out_fd_;
    int err_fd_;
    bool finished_ = false;
};

// Starts `argv[0]` (looked up on PATH) with exactly these arguments; no shell is involved.
RunningProcess start_process(const std::vector<std::string>& argv,
                             const ProcessOptions& options = {});
ProcessResult run_process(const std::vector<std::string>& argv, const ProcessOptions& options = {});

}  // namespace tulvio::worker::test
