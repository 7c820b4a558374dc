#pragma once

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace olvane {

using RenameFile = std::function<void(const std::filesystem::path& from, const std::filesystem::path& to)>;

// Replaces the settings file with text so that a crash leaves either the old or the new file:
// the text goes to "<name>.json.tmp" beside it, reaches the disk, and is moved over the old
// file. Where the move is refused (a file held open elsewhere), the temporary file is copied
// over the old one and removed. Returns what stopped the write, or nothing on success.
std::optional<QString> writeSettingsFile(const QString& file, const std::string& text,
                                         const RenameFile& rename = {});

}  // namespace olvane
