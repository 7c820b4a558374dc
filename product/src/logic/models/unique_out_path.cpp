#include "logic/models/unique_out_path.h"

#include "logic/models/path_names.h"

#include <filesystem>
#include <system_error>

namespace tulvio {

namespace {

// Highest number tried after the plain name.
constexpr int kLastNumber = 9999;

// Nothing is there, or only a folder. The entry itself is examined, not what a link points
// to: a link of that name, even a dangling one, would send the write somewhere else.
bool nothingButAFolderAt(const QString& path) {
    std::error_code error;
    const auto type = std::filesystem::symlink_status(toFsPath(path), error).type();
    if (type == std::filesystem::file_type::not_found) return true;
    // Not knowing is not free: a folder that cannot be searched fails the whole batch.
    if (error) {
        throw std::filesystem::filesystem_error("cannot examine the output path", toFsPath(path),
                                                error);
    }
    return type == std::filesystem::file_type::directory;
}

bool isFree(const QString& path, const ReservedPaths& reserved) {
    return !reserved.contains(path) && nothingButAFolderAt(path);
}

}  // namespace

std::optional<QString> uniqueOutPath(const QString& dir, const QString& name,
                                     const ReservedPaths& reserved) {
    const QString plain = joinPath(dir, name);
    if (isFree(plain, reserved)) return plain;
    const auto [stem, extension] = splitExtension(name);
    for (int i = 1; i <= kLastNumber; ++i) {
        const QString candidate = joinPath(dir, stem + u'-' + QString::number(i) + extension);
        if (isFree(candidate, reserved)) return candidate;
    }
    return std::nullopt;
}

}  // namespace tulvio
