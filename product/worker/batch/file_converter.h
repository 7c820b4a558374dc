#pragma once

#include "batch/list_reader.h"

#include <functional>
#include <string>

namespace tulvio::worker {

struct FileOutcome {
    bool ok = false;
    std::string message;  // why not, when !ok
};

// Called with the path of any file that the conversion creates and that must be deleted should
// the converting process die before removing it itself.
using AnnounceScratch = std::function<void(const std::string& path)>;

// Converts one list entry inside a converting process. `spare_cores` is how many cores no other
// converting process needs while this file is converted (at the end of a batch), which the
// decoder may use for the tiles of a grid photo. Failures that concern the file come back as
// an outcome; a crash or hang inside is what the supervisor is there for.
using FileConverter =
    std::function<FileOutcome(const ListEntry&, int spare_cores, const AnnounceScratch&)>;

}  // namespace tulvio::worker
