/*
 * Creates a uniquely named folder under the system temporary folder for one test and, when the
 * ScratchFolder is destroyed, deletes it with everything inside after giving back owner
 * permissions that tests took away. The free helpers list a folder's entry names in sorted order
 * and read or write a whole file as raw bytes. The helpers throw std::runtime_error when a file
 * cannot be opened or written; the destructor swallows every error instead.
 */
#include "support/scratch_folder.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tulvio::worker::test {

ScratchFolder::ScratchFolder() {
    // mkdtemp replaces the six trailing X characters in place, so the pattern must sit in a
    // writable buffer, and afterwards that buffer holds the created path.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tulvio_worker_XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // Tests take permissions away; give them back so everything can be removed.
    for (auto it = std::filesystem::recursive_directory_iterator(
             path_, std::filesystem::directory_options::skip_permission_denied, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        // Symlinks are left alone because permissions() follows them by default and would change
        // whatever they point to, possibly outside the scratch folder.
        if (!it->is_symlink(ignored)) {
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
    }
    // Errors go into the ignored code rather than being thrown, since an exception escaping a
    // destructor would terminate the test program.
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> folder_listing(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration order is unspecified, so sorting is what lets tests compare a listing
    // with an expected vector by plain equality.
    std::sort(names.begin(), names.end());
    return names;
}

std::string read_bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Checked after write(), so both a file that could not be opened and a failed write throw.
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace tulvio::worker::test
