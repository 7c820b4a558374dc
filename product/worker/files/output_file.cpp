#include "files/output_file.h"

#include "conversion_error.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

namespace tulvio::worker {
namespace {

const char* const kTargetExists = "the target file already exists";

std::string folder_of(const std::string& target) {
    const auto slash = target.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return target.substr(0, slash);
}

std::string reason(int error) { return std::strerror(error); }

[[noreturn]] void fail_to_create(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            throw ConversionError("the output folder is not writable: permission denied");
        case EROFS:
            throw ConversionError("the output folder is on a read-only drive");
        case ENOSPC:
        case EDQUOT:
            throw ConversionError("there is no space left in the output folder");
        case ENOENT:
            throw ConversionError("the output folder does not exist");
        default:
            throw ConversionError("the JPEG cannot be written to the output folder: " +
                                  reason(error));
    }
}

void write_parts(int fd, PendingOutput::Parts parts) {
    std::vector<iovec> pending;
    for (auto part : parts) {
        if (!part.empty()) {
            pending.push_back({const_cast<std::uint8_t*>(part.data()), part.size()});
        }
    }
    std::size_t first = 0;
    while (first < pending.size()) {
        const int count = static_cast<int>(std::min<std::size_t>(pending.size() - first, IOV_MAX));
        ssize_t written = ::writev(fd, pending.data() + first, count);
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) fail_to_create(errno);
        // Partial writes happen near a full disk; carry on from where the kernel stopped.
        while (first < pending.size() &&
               static_cast<std::size_t>(written) >= pending[first].iov_len) {
            written -= static_cast<ssize_t>(pending[first].iov_len);
            ++first;
        }
        if (first < pending.size()) {
            pending[first].iov_base = static_cast<std::uint8_t*>(pending[first].iov_base) + written;
            pending[first].iov_len -= static_cast<std::size_t>(written);
        }
    }
}

std::string random_suffix() {
    unsigned long long value = 0;
    if (::getrandom(&value, sizeof value, 0) != sizeof value) {
        value = static_cast<unsigned long long>(::getpid()) * 2654435761ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", value);
    return text;
}

bool lacks_hard_links(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK ||
           error == EXDEV;
}

}  // namespace

void check_output_target(const std::string& target) {
    if (target.empty() || target.back() == '/') {
        throw ConversionError("the output path names a folder, not a file");
    }
    const std::string folder = folder_of(target);
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            throw ConversionError("the output folder does not exist");
        }
        throw ConversionError("the output folder cannot be reached: " + reason(errno));
    }
    if (!S_ISDIR(info.st_mode)) throw ConversionError("the output folder does not exist");
    if (::access(folder.c_str(), W_OK | X_OK) != 0) fail_to_create(errno);
    if (::lstat(target.c_str(), &info) == 0) throw ConversionError(kTargetExists);
}

PendingOutput::PendingOutput(const std::string& target, Parts parts, const OutputOptions& options,
                             const std::function<void(const std::string&)>& announce_scratch)
    : target_(target), folder_(folder_of(target)) {
    if (!options.named_scratch_only) {
        fd_.reset(::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
        if (fd_) {
            write_parts(fd_.get(), parts);
            return;
        }
        // Older kernels and some file systems (FAT, network drives) have no unnamed files.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) fail_to_create(errno);
    }
    write_named_scratch(parts, announce_scratch);
}

void PendingOutput::write_named_scratch(
    Parts parts, const std::function<void(const std::string&)>& announce_scratch) {
    // Hidden, and random so it can never be a name that someone else uses.
    const std::string scratch = folder_ + "/.tulvio-" + random_suffix() + ".tmp";
    // Announced before it exists: if the process dies right after creating it, it is known.
    announce_scratch(scratch);
    fd_.reset(::open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (!fd_) fail_to_create(errno);
    try {
        write_parts(fd_.get(), parts);
    } catch (...) {
        // Thrown from the constructor, so the destructor will not run to remove it.
        fd_.reset();
        ::unlink(scratch.c_str());
        throw;
    }
    scratch_ = scratch;
}

PendingOutput::~PendingOutput() {
    fd_.reset();
    if (!scratch_.empty()) ::unlink(scratch_.c_str());
}

void PendingOutput::set_modification_time(const timespec& modified) {
    // A file system without timestamps to set (some network drives) still gets the photo; only
    // its sort order in a file manager differs.
    const timespec times[2] = {{0, UTIME_NOW}, modified};
    ::futimens(fd_.get(), times);
}

void PendingOutput::publish() {
    if (scratch_.empty()) {
        publish_unnamed();
    } else {
        publish_named();
    }
}

void PendingOutput::publish_unnamed() {
    const std::string self = "/proc/self/fd/" + std::to_string(fd_.get());
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target_.c_str(), AT_SYMLINK_FOLLOW) != 0) {
        if (errno == EEXIST) throw ConversionError(kTargetExists);
        fail_to_create(errno);
    }
    if (::close(fd_.release()) != 0) {
        // Network file systems report lost writes only now; the file we just placed is not whole.
        const int error = errno;
        ::unlink(target_.c_str());
        fail_to_create(error);
    }
}

void PendingOutput::publish_named() {
    if (::close(fd_.release()) != 0) fail_to_create(errno);
    if (::link(scratch_.c_str(), target_.c_str()) == 0) return;  // the destructor drops scratch_
    if (errno == EEXIST) throw ConversionError(kTargetExists);
    if (!lacks_hard_links(errno)) fail_to_create(errno);
    // FAT and exFAT have no hard links, but the kernel can still refuse to replace on rename.
    if (::renameat2(AT_FDCWD, scratch_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE) != 0) {
        if (errno == EEXIST) throw ConversionError(kTargetExists);
        if (errno == EINVAL || errno == ENOSYS) {
            throw ConversionError(
                "the output drive cannot place a file without the risk of overwriting another");
        }
        fail_to_create(errno);
    }
    scratch_.clear();
}

}  // namespace tulvio::worker
