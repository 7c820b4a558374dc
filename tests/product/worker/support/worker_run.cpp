/*
 * Builds list files in the format the converter reads, runs the converter on one and turns its
 * standard output into a WorkerRun. convert writes the list and calls run_worker, which starts the
 * program and hands the finished process to parse_worker_output. The parser keeps every complete
 * line in order and maps each echoed source path to a success flag and message. It expects
 * "OK|source" or "ERR|source|message" lines ended by LF, and clears all_lines_well_formed on
 * anything else.
 */
#include "support/worker_run.h"

#include "support/scratch_folder.h"

#include <stdexcept>

namespace tulvio::worker::test {

std::string list_text(const std::vector<ListRecord>& records) {
    // The list opens with a UTF-8 byte order mark; CR LF goes only between records, so two records
    // give BOM "a TAB b CR LF c TAB d" with nothing after d.
    std::string text = "\xEF\xBB\xBF";
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += records[i].source + "\t" + records[i].output;
    }
    return text;
}

const LineResult& WorkerRun::result(const std::string& source) const {
    const auto found = results.find(source);
    // Throwing makes a test that asks about a source the program never reported fail loudly
    // instead of reading a default result.
    if (found == results.end()) throw std::runtime_error("no result line for " + source);
    return found->second;
}

WorkerRun parse_worker_output(ProcessResult process) {
    WorkerRun run;
    run.process = std::move(process);
    std::size_t start = 0;
    const std::string& out = run.process.out;
    while (start < out.size()) {
        // Text after the last LF is neither stored in lines nor parsed, so a cut-off final line
        // only shows up through the flag.
        const auto end = out.find('\n', start);
        // Every line must be complete: a missing final LF means a line was cut off.
        if (end == std::string::npos) {
            run.all_lines_well_formed = false;
            break;
        }
        const std::string line = out.substr(start, end - start);
        start = end + 1;
        run.lines.push_back(line);
        if (line.rfind("OK|", 0) == 0) {
            run.results.emplace(line.substr(3), LineResult{true, {}});
        } else if (line.rfind("ERR|", 0) == 0) {
            // The source ends at the first bar: "ERR|/in/a.heic|damaged" gives key "/in/a.heic"
            // and message "damaged"; "ERR|x" keys "x" with an empty message and marks the output
            // malformed.
            const std::string rest = line.substr(4);
            const auto bar = rest.find('|');
            if (bar == std::string::npos) run.all_lines_well_formed = false;
            run.results.emplace(
                rest.substr(0, bar),
                LineResult{false, bar == std::string::npos ? "" : rest.substr(bar + 1)});
        } else {
            run.all_lines_well_formed = false;
        }
    }
    return run;
}

WorkerRun run_worker(const std::filesystem::path& list, const WorkerOptions& options) {
    ProcessOptions process;
    process.environment = options.environment;
    process.drop_root = options.drop_root;
    // The converter gets exactly two arguments: the list path and the quality as a decimal string.
    return parse_worker_output(run_process(
        {TULVIO_CONVERT_PATH, list.string(), std::to_string(options.quality)}, process));
}

WorkerRun convert(const std::filesystem::path& folder, const std::vector<ListRecord>& records,
                  const WorkerOptions& options) {
    // The list is always named list.txt, so a second convert into the same folder replaces the
    // earlier list.
    const auto list = folder / "list.txt";
    write_bytes(list, list_text(records));
    return run_worker(list, options);
}

}  // namespace tulvio::worker::test
