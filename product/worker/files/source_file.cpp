/*
 * Reads a whole regular source file into memory together with its modification time, or throws a
 * ConversionError whose message says why it cannot. The file is opened once, and the type and size
 * checks use fstat on that same descriptor, so they concern exactly the file that is then read.
 */
#include "files/source_file.h"

#include "conversion_error.h"
#include "unique_fd.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tulvio::worker {
namespace {

// Turns an errno value from open or fstat into a message for the user. ENOTDIR gets its own
// wording, EACCES and EPERM share one, and any other code carries strerror's text.
[[noreturn]] void fail_to_open(int error) {
    switch (error) {
        case ENOENT:
            throw ConversionError("the file does not exist");
        case ENOTDIR:
            throw ConversionError("the file does not exist (a folder on its path is a file)");
        case EACCES:
        case EPERM:
            throw ConversionError("the file cannot be read: permission denied");
        default:
            throw ConversionError(std::string("the file cannot be read: ") + std::strerror(error));
    }
}

}  // namespace

SourceFile read_source_file(const std::string& path, std::size_t max_bytes) {
    // O_NONBLOCK keeps a FIFO from blocking the open itself; it changes nothing for files.
    const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd) fail_to_open(errno);

    struct stat info {};
    // fstat on the descriptor rather than stat on the path, so a path swapped after the open
    // cannot pass the checks with a different file.
    if (::fstat(fd.get(), &info) != 0) fail_to_open(errno);
    if (S_ISDIR(info.st_mode)) throw ConversionError("the path is a folder, not a file");
    if (!S_ISREG(info.st_mode)) throw ConversionError("the path is not a regular file");
    if (info.st_size == 0) throw ConversionError("the file is empty");
    // The empty case is already refused, so the size is positive here. A file of exactly max_bytes
    // passes; one byte more is refused, with both numbers in the message.
    if (static_cast<std::uint64_t>(info.st_size) > max_bytes) {
        throw ConversionError("the file is too large (" + std::to_string(info.st_size) +
                              " bytes; the limit is " + std::to_string(max_bytes) + ")");
    }

    // The buffer is sized from st_size up front. The loop below may fill less, and it never reads
    // past that size even if the file has grown.
    SourceFile source{std::vector<std::uint8_t>(static_cast<std::size_t>(info.st_size)),
                      info.st_mtim};
    std::vector<std::uint8_t>& data = source.bytes;
    std::size_t filled = 0;
    while (filled < data.size()) {
        const ssize_t got = ::read(fd.get(), data.data() + filled, data.size() - filled);
        // A read interrupted by a signal has read nothing, so it is simply retried.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            throw ConversionError(std::string("the file cannot be read: ") + std::strerror(errno));
        }
        if (got == 0) break;  // shrank while being read; the decoder reports what is missing
        filled += static_cast<std::size_t>(got);
    }
    // Drops the unfilled tail when the file shrank. If it did not shrink, this keeps the full
    // size.
    data.resize(filled);
    return source;
}

}  // namespace tulvio::worker
