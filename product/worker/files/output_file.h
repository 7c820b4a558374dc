#pragma once

#include "unique_fd.h"

#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace tulvio::worker {

// Fails early, before any decoding, when the output cannot be written: the folder is missing or
// not writable, or the target name is already taken.
void check_output_target(const std::string& target);

struct OutputOptions {
    // Use a named hidden scratch file even where the file system offers unnamed ones; the route
    // that drives formatted like FAT take.
    bool named_scratch_only = false;
};

// The complete output, written beside its target but not yet visible under the target's name.
// Nothing that exists is ever replaced: publish() links the file into place only if the name is
// still free. Whatever happens, no scratch file outlives this object; should the whole process
// die, an unnamed scratch file vanishes with it and a named one has been announced through
// `announce_scratch` beforehand so that someone else can remove it.
class PendingOutput {
public:
    using Parts = std::span<const std::span<const std::uint8_t>>;

    PendingOutput(const std::string& target, Parts parts, const OutputOptions& options,
                  const std::function<void(const std::string&)>& announce_scratch);
    PendingOutput(const PendingOutput&) = delete;
    PendingOutput& operator=(const PendingOutput&) = delete;
    ~PendingOutput();

    // File managers sort photos by this time, so the JPEG takes its source's.
    void set_modification_time(const timespec& modified);
    void publish();

private:
    void write_named_scratch(Parts parts,
                             const std::function<void(const std::string&)>& announce_scratch);
    void publish_unnamed();
    void publish_named();

    std::string target_;
    std::string folder_;
    std::string scratch_;  // empty for an unnamed file
    UniqueFd fd_;
};

}  // namespace tulvio::worker
