#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tulvio::worker::test {

// A fresh folder under the system's temporary folder, deleted with its contents at the end.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// Names of the entries of a folder, sorted, hidden ones included.
std::vector<std::string> folder_listing(const std::filesystem::path& folder);

std::string read_bytes(const std::filesystem::path& file);
void write_bytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace tulvio::worker::test
