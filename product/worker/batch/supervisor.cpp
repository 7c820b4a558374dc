/*
 * Runs a batch of list entries across forked converting processes, at most settings.jobs at a
 * time. run() queues the usable entries, hands one entry at a time to each idle process over its
 * task pipe, and waits with ppoll on all result pipes and the nearest deadline; each outcome
 * becomes one result line on out_fd. A process that crashes, exits or overruns its time limit is
 * killed if needed, reaped, has its announced scratch files unlinked and its entry reported as
 * failed, and remove_buried() starts replacements while work remains. Stop signals stay blocked
 * except inside ppoll, where the handler only records them.
 */
#include "batch/supervisor.h"

#include "batch/child_messages.h"
#include "batch/converter_child.h"
#include "batch/result_line_format.h"
#include "unique_fd.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <deque>
#include <list>
#include <optional>
#include <string>

namespace tulvio::worker {
namespace {

using Clock = std::chrono::steady_clock;

// Set only by remember_stop; non-zero ends run()'s loop at its next check and makes it return
// BatchEnd::interrupted.
volatile std::sig_atomic_t g_stop_signal = 0;

void remember_stop(int signal) { g_stop_signal = signal; }

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Processes that die before even taking a file point to a system problem, not a bad file.
constexpr int kMaxFailedHandoffs = 3;

// One converting process as the supervisor sees it: busy holds the index of the entry being
// converted, deadline when that must end, scratch the files announced for it. A closed results
// pipe marks a buried child that remove_buried() drops.
struct Child {
    pid_t pid = -1;
    UniqueFd tasks;
    UniqueFd results;
    std::optional<std::size_t> busy;
    Clock::time_point deadline;
    ChildMessageReader reader;
    std::vector<std::string> scratch;
};

// Builds the message reported for the entry a dead process was converting: SIGKILL, another signal
// with its name when strsignal has one, or an exit code.
std::string describe_death(int status) {
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        if (signal == SIGKILL) {
            return "the converting process was killed while converting this file (signal 9), "
                   "most likely because memory ran out";
        }
        const char* name = strsignal(signal);
        return "the decoder crashed on this file (signal " + std::to_string(signal) +
               (name ? std::string(", ") + name : std::string()) + ")";
    }
    return "the converting process ended unexpectedly while converting this file (exit code " +
           std::to_string(WEXITSTATUS(status)) + ")";
}

// Retries waitpid when a signal interrupts it and returns the status for describe_death().
int wait_for(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

class Supervisor {
public:
    Supervisor(const std::vector<ListEntry>& entries, const FileConverter& convert,
               const SupervisorSettings& settings, int out_fd)
        : entries_(entries), convert_(convert), settings_(settings), out_fd_(out_fd) {}

    BatchEnd run();

private:
    bool spawn();
    [[noreturn]] void become_child(const int task_pipe[2], const int result_pipe[2]);
    void dispatch();
    void fail_pending(const std::string& reason);
    std::uint32_t spare_cores_for_last() const;
    void wait_for_news();
    void read_from(Child& child);
    void handle_message(Child& child, ChildMessage message);
    void check_deadlines();
    void bury(Child& child, const std::string& reason_if_busy);
    void remove_buried();
    void report(std::size_t index, bool ok, const std::string& message);
    void stop_everything();
    bool anyone_busy() const;

    const std::vector<ListEntry>& entries_;
    const FileConverter& convert_;
    const SupervisorSettings& settings_;
    const int out_fd_;
    const pid_t supervisor_pid_ = ::getpid();
    std::deque<std::size_t> pending_;
    std::list<Child> children_;
    bool output_closed_ = false;
};

// Entries already carrying a problem are reported at once and never reach a process. Since the
// queue never grows, no busy process after dispatch() means nothing is left to hand out.
BatchEnd Supervisor::run() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].problem.empty()) {
            pending_.push_back(i);
        } else {
            report(i, false, entries_[i].problem);
        }
    }
    dispatch();
    while (!output_closed_ && g_stop_signal == 0 && anyone_busy()) {
        wait_for_news();
        check_deadlines();
        remove_buried();
        dispatch();
    }
    // A stop signal takes precedence over a closed output when both happened.
    const bool interrupted = g_stop_signal != 0;
    stop_everything();
    if (interrupted) return BatchEnd::interrupted;
    return output_closed_ ? BatchEnd::output_closed : BatchEnd::every_entry_reported;
}

// The new Child is added only after fork, so the forked process does not find itself in children_;
// std::list keeps references to the other children valid across emplace_back.
bool Supervisor::spawn() {
    int task_pipe[2];
    int result_pipe[2];
    if (::pipe2(task_pipe, O_CLOEXEC) != 0) return false;
    if (::pipe2(result_pipe, O_CLOEXEC) != 0) {
        ::close(task_pipe[0]);
        ::close(task_pipe[1]);
        return false;
    }
    const pid_t pid = ::fork();
    // The forked process never returns from become_child().
    if (pid == 0) become_child(task_pipe, result_pipe);
    ::close(task_pipe[0]);
    ::close(result_pipe[1]);
    // The parent closes the process's pipe ends before checking fork's result, so they are closed
    // on failure too.
    if (pid < 0) {
        ::close(task_pipe[1]);
        ::close(result_pipe[0]);
        return false;
    }
    Child& child = children_.emplace_back();
    child.pid = pid;
    child.tasks.reset(task_pipe[1]);
    child.results.reset(result_pipe[0]);
    return true;
}

// Runs in the forked process and undoes what it inherited from the supervisor before starting the
// conversion loop.
void Supervisor::become_child(const int task_pipe[2], const int result_pipe[2]) {
    // Should the supervisor be killed outright, its converting processes go with it.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the supervisor died before prctl took effect, no death signal would ever come, so the
    // process ends at once.
    if (::getppid() != supervisor_pid_) ::_exit(0);
    // run_supervised()'s handlers and blocked mask are inherited across fork; conversion runs with
    // default stop signals and an empty mask.
    for (int signal : kStopSignals) std::signal(signal, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // Another process's pipe ends held here would keep it from ever seeing its end of input.
    for (Child& other : children_) {
        ::close(other.tasks.release());
        ::close(other.results.release());
    }
    ::close(task_pipe[1]);
    ::close(result_pipe[0]);
    // Standard output belongs to the result lines; a library that prints must not reach it.
    const int null_fd = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    // Should /dev/null fail to open, the inherited descriptors stay in place; standard error is
    // never redirected.
    if (null_fd >= 0) {
        ::dup2(null_fd, STDIN_FILENO);
        ::dup2(null_fd, STDOUT_FILENO);
    }
    // Soft and hard limit are equal, so the process cannot raise it; allocations past it fail,
    // which convert_guarded() reports as lack of memory when they surface as std::bad_alloc.
    if (settings_.address_space_limit > 0) {
        const rlimit limit{settings_.address_space_limit, settings_.address_space_limit};
        ::setrlimit(RLIMIT_AS, &limit);
    }
    run_converter_child(task_pipe[0], result_pipe[1], entries_, convert_);
}

// Hands queued entries to idle processes until the queue is empty or none is idle. After more than
// kMaxFailedHandoffs failed writes in one call, or when no process exists because spawning failed,
// every remaining entry is reported as failed.
void Supervisor::dispatch() {
    int failed_handoffs = 0;
    for (;;) {
        // Each round drops buried processes and starts replacements, so a failed handoff is
        // retried on a fresh process.
        remove_buried();
        if (pending_.empty()) break;
        if (children_.empty() || failed_handoffs > kMaxFailedHandoffs) {
            fail_pending(std::string("no converting process could be started: ") +
                         std::strerror(errno));
            break;
        }
        Child* idle = nullptr;
        for (Child& child : children_) {
            // The last idle process with an open task pipe is picked; a closed task pipe means the
            // process was told to finish.
            if (!child.busy && child.tasks) idle = &child;
        }
        if (idle == nullptr) break;
        // The Task goes out as raw bytes, the layout read_task() reads in the process.
        const Task task{static_cast<std::uint32_t>(pending_.front()), spare_cores_for_last()};
        if (!write_fully(idle->tasks.get(),
                         std::string_view(reinterpret_cast<const char*>(&task), sizeof task))) {
            // Gone between two files; the entry stays queued for another process.
            ++failed_handoffs;
            // The process was idle, so bury() reports nothing and the empty reason goes unused.
            bury(*idle, {});
            continue;
        }
        pending_.pop_front();
        idle->busy = task.index;
        idle->deadline = Clock::now() + settings_.time_limit;
    }
    // A closed task pipe gives the process end of input, so it exits; read_from() then sees end of
    // file and reaps it.
    if (pending_.empty()) {
        // Nothing left to hand out: idle processes may finish.
        for (Child& child : children_) {
            if (!child.busy) child.tasks.reset();
        }
    }
}

// Once the queue runs dry, cores whose processes have nothing left to do would idle until the
// batch ends; the last files may use them.
std::uint32_t Supervisor::spare_cores_for_last() const {
    // More than one queued entry means the one being handed out is not the last.
    if (pending_.size() > 1) return 0;
    std::size_t busy = 1;  // the file being handed out
    for (const Child& child : children_) busy += child.busy ? 1 : 0;
    // Example: jobs 8, three processes busy and the last entry being handed out gives busy 4 and 4
    // spare cores; with all 8 busy it gives 0.
    return busy < static_cast<std::size_t>(settings_.jobs)
               ? static_cast<std::uint32_t>(settings_.jobs - busy)
               : 0;
}

void Supervisor::fail_pending(const std::string& reason) {
    while (!pending_.empty()) {
        report(pending_.front(), false, reason);
        pending_.pop_front();
    }
}

// Waits until a result pipe has an event or the nearest deadline of a busy process passes; with
// nothing busy there is no timeout.
void Supervisor::wait_for_news() {
    std::vector<pollfd> watched;
    std::vector<Child*> owners;
    auto nearest = Clock::time_point::max();
    for (Child& child : children_) {
        watched.push_back({child.results.get(), POLLIN, 0});
        owners.push_back(&child);
        if (child.busy) nearest = std::min(nearest, child.deadline);
    }
    timespec timeout{};
    timespec* wait = nullptr;
    if (nearest != Clock::time_point::max()) {
        // A deadline already passed gives a zero timeout; 2.5 s left gives tv_sec 2 and tv_nsec
        // 500000000.
        const auto left = std::max(Clock::duration::zero(), nearest - Clock::now());
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
        timeout.tv_sec = seconds.count();
        timeout.tv_nsec =
            std::chrono::duration_cast<std::chrono::nanoseconds>(left - seconds).count();
        wait = &timeout;
    }
    // The stop signals are blocked except while waiting here, so none slips in unnoticed.
    sigset_t while_waiting;
    ::sigprocmask(SIG_SETMASK, nullptr, &while_waiting);
    for (int signal : kStopSignals) sigdelset(&while_waiting, signal);
    // A timeout or a stop signal returns here; run() then checks deadlines and the stop flag. A
    // signal raised while blocked is delivered as soon as ppoll unblocks it.
    if (::ppoll(watched.data(), watched.size(), wait, &while_waiting) <= 0) return;
    for (std::size_t i = 0; i < watched.size(); ++i) {
        // Any event, hang-up or error included, leads to a read, which is where the end of a
        // process is detected.
        if (watched[i].revents != 0) read_from(*owners[i]);
    }
}

// One read per wakeup; remaining data wakes ppoll again.
void Supervisor::read_from(Child& child) {
    char buffer[65536];
    const ssize_t got = ::read(child.results.get(), buffer, sizeof buffer);
    if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (got <= 0) {
        // The process closed its end, which it only does by ending.
        const int status = wait_for(child.pid);
        child.pid = -1;
        // bury() reports an entry only when the process was converting one, so an idle process
        // that exited after its task pipe closed just disappears.
        bury(child, describe_death(status));
        return;
    }
    // One read may hold several messages and a message may span reads; next() yields only complete
    // ones.
    child.reader.feed(buffer, static_cast<std::size_t>(got));
    while (auto message = child.reader.next()) handle_message(child, std::move(*message));
}

void Supervisor::handle_message(Child& child, ChildMessage message) {
    if (message.kind == ChildMessage::Kind::scratch) {
        child.scratch.push_back(std::move(message.text));
        return;
    }
    // A result for any entry other than the one handed out is ignored.
    if (!child.busy || *child.busy != message.index) return;
    child.busy.reset();
    // With the result in, the announced files are no longer unlinked by bury() or
    // stop_everything().
    child.scratch.clear();
    report(message.index, message.ok, message.text);
}

void Supervisor::check_deadlines() {
    const auto now = Clock::now();
    // The limit is shown in whole seconds, truncated: 90.5 s appears as 90 s.
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(settings_.time_limit).count();
    for (Child& child : children_) {
        // pid < 0 skips processes already reaped in this round.
        if (!child.busy || child.pid < 0 || now < child.deadline) continue;
        ::kill(child.pid, SIGKILL);
        wait_for(child.pid);
        child.pid = -1;
        bury(child, "converting this file took longer than the limit of " +
                        std::to_string(seconds) + " s, so it was stopped");
    }
}

// Reports the file the process was working on, removes what it left behind and marks it for
// removal; a replacement is started by dispatch() if work remains.
void Supervisor::bury(Child& child, const std::string& reason_if_busy) {
    // A process buried after a failed handoff may still be running, so it is killed and reaped
    // here; pid is -1 when it was reaped already.
    if (child.pid > 0) {
        ::kill(child.pid, SIGKILL);
        wait_for(child.pid);
        child.pid = -1;
    }
    for (const std::string& path : child.scratch) ::unlink(path.c_str());
    child.scratch.clear();
    if (child.busy) {
        report(*child.busy, false, reason_if_busy);
        child.busy.reset();
    }
    // The closed results pipe is what remove_buried() looks for.
    child.tasks.reset();
    child.results.reset();
}

// wanted is capped by the work left: jobs 4, one busy and ten queued gives 4; one busy and none
// queued gives 1, so nothing new starts. Spawning stops at the first failure.
void Supervisor::remove_buried() {
    children_.remove_if([](const Child& child) { return !child.results; });
    std::size_t busy = 0;
    for (const Child& child : children_) busy += child.busy ? 1 : 0;
    const std::size_t wanted = std::min<std::size_t>(settings_.jobs, busy + pending_.size());
    while (children_.size() < wanted && spawn()) {
    }
}

// After the first failed write nothing more is written, and run()'s loop ends on output_closed_.
void Supervisor::report(std::size_t index, bool ok, const std::string& message) {
    if (output_closed_) return;
    const std::string& source = entries_[index].source;
    if (!write_fully(out_fd_, ok ? ok_line(source) : error_line(source, message))) {
        output_closed_ = true;
    }
}

bool Supervisor::anyone_busy() const {
    for (const Child& child : children_) {
        if (child.busy) return true;
    }
    return false;
}

// Signals every process first and reaps afterwards, so they end side by side: idle ones exit on
// end of input, busy ones are killed. Scratch files of unfinished entries are unlinked, and those
// entries get no result line.
void Supervisor::stop_everything() {
    for (Child& child : children_) {
        child.tasks.reset();
        if (child.busy && child.pid > 0) ::kill(child.pid, SIGKILL);
    }
    for (Child& child : children_) {
        if (child.pid > 0) wait_for(child.pid);
        child.pid = -1;
        child.busy.reset();
        for (const std::string& path : child.scratch) ::unlink(path.c_str());
    }
    children_.clear();
}

}  // namespace

// SIGPIPE stays ignored in the converting processes too, since become_child() resets only the stop
// signals, so their writes to a vanished supervisor fail with an error as well.
BatchEnd run_supervised(const std::vector<ListEntry>& entries, const FileConverter& convert,
                        const SupervisorSettings& settings, int out_fd) {
    // A reader that goes away must show up as a failed write, not kill the supervisor.
    std::signal(SIGPIPE, SIG_IGN);
    sigset_t stops;
    sigemptyset(&stops);
    // Handlers are installed before the signals are blocked; a signal arriving in between is only
    // recorded in g_stop_signal.
    for (int signal : kStopSignals) {
        sigaddset(&stops, signal);
        struct sigaction action {};
        action.sa_handler = remember_stop;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
    ::sigprocmask(SIG_BLOCK, &stops, nullptr);
    return Supervisor(entries, convert, settings, out_fd).run();
}

}  // namespace tulvio::worker
