#pragma once

#include "batch/file_converter.h"
#include "batch/list_reader.h"
#include "codec/heic_to_jpeg.h"
#include "files/output_file.h"
#include "settings/quality_setting.h"

#include <cstddef>

namespace tulvio::worker {

struct FileConversionSettings {
    // Always given on the command line; the default only keeps the field from being unset.
    int quality = quality_setting::kDefault;
    CodecSettings codec;
    OutputOptions output;
    std::size_t max_source_bytes = 0;
};

// One list entry from source file to JPEG in place: checks that the output can be written,
// reads and decodes the source, encodes, and places the result without overwriting anything.
FileOutcome convert_file(const ListEntry& entry, const FileConversionSettings& settings,
                         const AnnounceScratch& announce_scratch);

}  // namespace tulvio::worker
