/*
 * Runs one list entry through the whole conversion and turns any ConversionError into a failed
 * outcome that carries its text; other exceptions pass through. The output is written to a pending
 * file and given the source's modification time. It is published only after that, so an error
 * thrown before publish leaves nothing at the target path.
 */
#include "file_conversion.h"

#include "conversion_error.h"
#include "fault_injection.h"
#include "files/source_file.h"

namespace tulvio::worker {

FileOutcome convert_file(const ListEntry& entry, const FileConversionSettings& settings,
                         const AnnounceScratch& announce_scratch) {
    try {
        // Checked first: a few system calls spare a decode whose result could not be kept.
        check_output_target(entry.output);
        const SourceFile source = read_source_file(entry.source, settings.max_source_bytes);
        const JpegFile jpeg = heic_to_jpeg(source.bytes, settings.quality, settings.codec);
        const auto parts = jpeg.parts();
        PendingOutput output(entry.output, parts, settings.output, announce_scratch);
        output.set_modification_time(source.modified);
        misbehave_if_asked(entry.source);
        output.publish();
        // Success carries an empty message.
        return {true, {}};
    } catch (const ConversionError& error) {
        return {false, error.what()};
    }
}

}  // namespace tulvio::worker
