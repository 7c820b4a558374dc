/*
 * Turns the text of a list file into entries: strips a leading byte-order mark, splits at CR, LF
 * or CR LF, drops lines made only of white space, and splits each remaining line at its first TAB
 * into source and output. Lines that do not fit the format still become entries, with the reason
 * in problem. read_list_file supplies the text by reading the whole file in 64 KiB chunks.
 */
#include "batch/list_reader.h"

#include "unique_fd.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace tulvio::worker {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// White space as a list writer might produce it: ASCII blanks and the Unicode space
// separators (no-break, ideographic, ...), encoded in UTF-8.
constexpr std::array<std::string_view, 8> kUnicodeSpaces = {
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\xA8",
    "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};

// Returns the byte length of the white-space character at the start of text, or 0 when there is
// none; text must not be empty, which is_blank ensures. CR and LF need no case here because
// parse_list has already split at them.
std::size_t space_length(std::string_view text) {
    const char c = text.front();
    if (c == ' ' || c == '\t' || c == '\v' || c == '\f') return 1;
    for (std::string_view space : kUnicodeSpaces) {
        if (text.starts_with(space)) return space.size();
    }
    // U+2000..U+200A, the typographic spaces.
    if (text.size() >= 3 && text.starts_with("\xE2\x80") &&
        static_cast<unsigned char>(text[2]) >= 0x80 &&
        static_cast<unsigned char>(text[2]) <= 0x8A) {
        return 3;
    }
    return 0;
}

// An empty line counts as blank. TAB counts as white space, so a line of only TABs is skipped
// instead of being reported as a record without a source.
bool is_blank(std::string_view line) {
    while (!line.empty()) {
        const std::size_t length = space_length(line);
        if (length == 0) return false;
        line.remove_prefix(length);
    }
    return true;
}

// Splits at the first TAB only, so later TABs stay in the output: "a.heic\tout\tb.jpg" gives
// output "out\tb.jpg". Paths are not trimmed; spaces around them stay part of the path.
ListEntry parse_record(std::string_view line) {
    const auto tab = line.find('\t');
    if (tab == std::string_view::npos) {
        return {std::string(line), {}, "the list entry has no TAB between source and output path"};
    }
    ListEntry entry{std::string(line.substr(0, tab)), std::string(line.substr(tab + 1)), {}};
    if (entry.source.empty()) {
        entry.problem = "the list entry has no source path";
    } else if (entry.output.empty()) {
        entry.problem = "the list entry has no output path";
    }
    return entry;
}

}  // namespace

std::vector<ListEntry> parse_list(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<ListEntry> entries;
    while (!text.empty()) {
        // With no separator left, end is npos and substr takes the rest, so a last record without
        // a line ending still counts.
        const auto end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        if (!is_blank(line)) entries.push_back(parse_record(line));
        if (end == std::string_view::npos) break;
        // CR followed by LF is one separator; any other CR or LF is one by itself. Example:
        // "a\tb\r\r\nc\td" yields a/b, then an empty line that is skipped, then c/d.
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
    return entries;
}

std::string read_list_file(const std::string& path) {
    const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    // Both open and read failures throw with the failing call's errno and the path as the error's
    // text.
    if (!fd) throw std::system_error(errno, std::generic_category(), path);
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw std::system_error(errno, std::generic_category(), path);
        if (got == 0) return text;
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace tulvio::worker
