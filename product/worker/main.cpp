// tulvio-convert LIST QUALITY
//
// Converts the HEIF files named in LIST to JPEG files at QUALITY (10..100) and prints one line
// per list record on standard output, "OK|source" or "ERR|source|message", as each file
// finishes. Exit code 0 once every record has its line, 2 for wrong arguments, 1 otherwise.

#include "batch/list_reader.h"
#include "batch/supervisor.h"
#include "batch/worker_settings.h"
#include "file_conversion.h"
#include "huge_pages.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace {

using namespace tulvio::worker;

// Decompression bombs are refused before allocation; real photos stay far below this
// (a 108-megapixel phone photo is 12000 x 9000).
constexpr std::uint64_t kMaxPixels = 250'000'000;
// The largest side a JPEG file can describe.
constexpr int kMaxSide = 65500;
// HEIF photos are a few megabytes; this leaves room for panoramas and bursts.
constexpr std::size_t kMaxSourceBytes = std::size_t{1} << 30;
// Backstop for each converting process: a decoded picture at the size limit, its conversion
// buffers and the encoder fit well below this.
constexpr std::uint64_t kAddressSpacePerProcess = std::uint64_t{8} << 30;

int fail(const char* text, int code) {
    std::fprintf(stderr, "tulvio-convert: %s\n", text);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    restart_with_huge_pages(argv);
    WorkerSettings settings;
    try {
        settings = parse_settings(argc, argv, [](const char* name) { return std::getenv(name); });
    } catch (const UsageError& error) {
        return fail(error.what(), 2);
    }

    std::vector<ListEntry> entries;
    try {
        entries = parse_list(read_list_file(settings.list_path));
    } catch (const std::system_error& error) {
        return fail(("cannot read the list file: " + error.code().message()).c_str(), 1);
    }

    FileConversionSettings conversion;
    conversion.quality = settings.quality;
    conversion.codec.limits = {kMaxPixels, kMaxSide};
    conversion.codec.route =
        settings.rgb_only ? PixelRoute::rgb_only : PixelRoute::planes_when_possible;
    conversion.output.named_scratch_only = settings.named_scratch_only;
    conversion.max_source_bytes = kMaxSourceBytes;

    const FileConverter convert = [&conversion](const ListEntry& entry, int spare_cores,
                                                const AnnounceScratch& announce) {
        FileConversionSettings settings = conversion;
        // This process's own core and every idle one decode the picture together.
        settings.codec.tile_threads = spare_cores > 0 ? spare_cores + 1 : 0;
        return convert_file(entry, settings, announce);
    };
    SupervisorSettings supervision;
    supervision.jobs = settings.jobs;
    supervision.time_limit = settings.time_limit;
    supervision.address_space_limit = kAddressSpacePerProcess;

    switch (run_supervised(entries, convert, supervision, STDOUT_FILENO)) {
        case BatchEnd::every_entry_reported:
            return 0;
        case BatchEnd::output_closed:
            return 1;
        case BatchEnd::interrupted:
            return fail("interrupted; files not yet converted were left alone", 1);
    }
    return 1;
}
