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

// Converts one list entry inside a converting process. Failures that concern the file come back
// as an outcome; a crash or hang inside is what the supervisor is there for.
using FileConverter = std::function<FileOutcome(const ListEntry&, const AnnounceScratch&)>;

}  // namespace tulvio::worker
