/*
 * Runs a child program with stdout and stderr captured through pipes and stdin read from
 * /dev/null. start_process forks and execs, and the returned RunningProcess owns the pid and both
 * read ends; finish drains the pipes until end of file or a deadline, then reaps the child.
 * Destroying a RunningProcess before finish kills and reaps the child.
 */
#include "support/process.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace tulvio::worker::test {
namespace {

constexpr uid_t kNobody = 65534;

[[noreturn]] void exec_child(const std::vector<std::string>& argv, const ProcessOptions& options,
                             int out_fd, int err_fd) {
    ::dup2(out_fd, STDOUT_FILENO);
    ::dup2(err_fd, STDERR_FILENO);
    const int null_fd = ::open("/dev/null", O_RDONLY);
    ::dup2(null_fd, STDIN_FILENO);
    for (const auto& [name, value] : options.environment) ::setenv(name.c_str(), value.c_str(), 1);
    // Groups are dropped before the user, since after setuid the process could no longer change
    // them; exit 126 reports a failed drop, 127 a failed exec.
    if (options.drop_root && ::geteuid() == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(126);
        }
    }
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    ::execvp(args[0], args.data());
    ::_exit(127);
}

}  // namespace

RunningProcess start_process(const std::vector<std::string>& argv, const ProcessOptions& options) {
    int out_pipe[2];
    int err_pipe[2];
    // O_CLOEXEC keeps the pipe ends out of the executed program; the dup2 copies onto stdout and
    // stderr lack that flag and stay open.
    if (::pipe2(out_pipe, O_CLOEXEC) != 0 || ::pipe2(err_pipe, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) exec_child(argv, options, out_pipe[1], err_pipe[1]);
    ::close(out_pipe[1]);
    ::close(err_pipe[1]);
    // The parent's write ends are closed above, so reads see end of file once the child closes its
    // copies.
    return RunningProcess(pid, out_pipe[0], err_pipe[0]);
}

RunningProcess::~RunningProcess() {
    if (!finished_) {
        ::kill(pid_, SIGKILL);
        // Reaps the killed child and closes the pipes.
        finish();
    }
}

ProcessResult RunningProcess::finish(std::chrono::seconds limit) {
    // Set first so the destructor does not kill again after a finished or timed-out run.
    finished_ = true;
    ProcessResult result;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    pollfd fds[2] = {{out_fd_, POLLIN, 0}, {err_fd_, POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open_fds = 2;
    while (open_fds > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // On timeout the child is killed; waitpid below still reaps it.
        if (left.count() <= 0) {
            ::kill(pid_, SIGKILL);
            result.timed_out = true;
            break;
        }
        // A poll interrupted by a signal simply retries with the recomputed time left.
        if (::poll(fds, 2, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            char buffer[65536];
            const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
            // A read of 0 is end of file; an error other than EINTR also closes that pipe.
            if (got > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open_fds;
            }
        }
    }
    for (const pollfd& fd : fds) {
        if (fd.fd >= 0) ::close(fd.fd);
    }
    int status = 0;
    // exit_code is set only for a normal exit and signal only for death by a signal.
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    return result;
}

ProcessResult run_process(const std::vector<std::string>& argv, const ProcessOptions& options) {
    return start_process(argv, options).finish();
}

}  // namespace tulvio::worker::test
