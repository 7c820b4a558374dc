/*
 * Runs the loop of a converting process: it reads fixed-size Task records from the task pipe,
 * converts the named entry with the supplied converter and writes a framed result back, announcing
 * scratch files as the converter asks. Exceptions derived from std::exception become failed
 * outcomes; anything else that ends the process is left for the supervisor to notice. After each
 * photo the heap is trimmed once it holds more than 1 GiB.
 */
#include "batch/converter_child.h"

#include "batch/child_messages.h"
#include "batch/memory_reuse.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <exception>
#include <new>

namespace tulvio::worker {
namespace {

// Enough for the buffers of a 50-megapixel photo; a process that needed more for one photo
// hands the rest back.
constexpr std::size_t kMemoryKeptBetweenPhotos = std::size_t{1} << 30;

// Reads exactly sizeof(Task) raw bytes, the layout the supervisor writes; end of input, even
// partway through a record, or a read error returns false and ends the loop.
bool read_task(int fd, Task& task) {
    auto* bytes = reinterpret_cast<char*>(&task);
    std::size_t filled = 0;
    while (filled < sizeof task) {
        const ssize_t got = ::read(fd, bytes + filled, sizeof task - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        filled += static_cast<std::size_t>(got);
    }
    return true;
}

// Any thrown type not derived from std::exception reaches std::terminate, which by default aborts
// the process; the supervisor then reports the signal.
FileOutcome convert_guarded(const FileConverter& convert, const ListEntry& entry, int spare_cores,
                            const AnnounceScratch& announce) {
    try {
        return convert(entry, spare_cores, announce);
    } catch (const std::bad_alloc&) {
        return {false, "not enough memory to convert this file"};
    } catch (const std::exception& error) {
        return {false, error.what()};
    }
}

}  // namespace

void run_converter_child(int task_fd, int result_fd, const std::vector<ListEntry>& entries,
                         const FileConverter& convert) {
    // When the announcement cannot reach the supervisor, the process exits before the file is
    // created, so no scratch file exists that the supervisor does not know of.
    const AnnounceScratch announce = [result_fd](const std::string& path) {
        if (!write_fully(result_fd, encode_scratch(path))) ::_exit(0);
    };
    keep_freed_memory_for_next_photo();
    Task task;
    while (read_task(task_fd, task)) {
        // An index past the list ends the process with exit code 3, which the supervisor reports
        // for that entry as an unexpected end.
        if (task.index >= entries.size()) ::_exit(3);
        const FileOutcome outcome = convert_guarded(convert, entries[task.index],
                                                    static_cast<int>(task.spare_cores), announce);
        // A failed write means the supervisor's end is gone, so no further entries are converted.
        if (!write_fully(result_fd, encode_result(task.index, outcome.ok, outcome.message))) break;
        release_kept_memory_above(kMemoryKeptBetweenPhotos);
    }
    // _exit: the parent's atexit handlers and stdio buffers are not this process's to run.
    ::_exit(0);
}

}  // namespace tulvio::worker
