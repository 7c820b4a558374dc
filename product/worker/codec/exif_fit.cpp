#include "codec/exif_fit.h"

#include "codec/tiff_bytes.h"

#include <cstring>
#include <optional>

namespace tulvio::worker {
namespace {

constexpr std::size_t kEntrySize = 12;
constexpr std::uint16_t kExifDirectory = 0x8769;
constexpr std::uint16_t kGpsDirectory = 0x8825;
constexpr std::uint16_t kInteroperabilityDirectory = 0xA005;
constexpr std::uint16_t kPreviewOffset = 0x0201;
constexpr std::uint16_t kPreviewLength = 0x0202;
// Directories inside directories; deeper nesting than Exif ever uses is treated as damage.
constexpr int kMaxDepth = 4;

std::optional<std::size_t> value_size(std::uint32_t type, std::uint32_t count) {
    static constexpr std::size_t kSizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8, 4};
    if (type == 0 || type >= std::size(kSizes)) return std::nullopt;
    return kSizes[type] * std::size_t{count};
}

class Trimmer {
public:
    Trimmer(std::vector<std::uint8_t>& tiff, std::size_t limit)
        : tiff_(tiff), bytes_(tiff), limit_(limit) {}

    bool start() { return bytes_.read_header(); }

    // Trims the chain of directories whose first offset is stored at `link`.
    void trim_chain(std::size_t link, int depth) {
        // The main chain holds the picture's directory and the preview's; more is damage.
        for (int directories = 0;; ++directories) {
            const std::uint32_t directory = read(link, 4);
            if (directory == 0) return;
            if (!fits_directory(directory) || depth > kMaxDepth || directories == 2) {
                write(link, 4, 0);
                return;
            }
            link = trim_directory(directory, depth);
            if (depth > 0) {
                // Exif, GPS and interoperability directories have no successor worth keeping.
                if (!fits_directory(read(link, 4))) write(link, 4, 0);
                return;
            }
        }
    }

    std::vector<std::uint16_t> removed;

private:
    // Keeps the entries that fit, packed at the front of the directory; returns where its link
    // to the next directory now is.
    std::size_t trim_directory(std::size_t at, int depth) {
        const std::uint32_t count = read(at, 2);
        const std::size_t entries = at + 2;
        const std::uint32_t next = read(entries + count * kEntrySize, 4);
        const auto preview = find(entries, count, kPreviewOffset);
        const auto preview_length = find(entries, count, kPreviewLength);
        // The preview is one piece of data described by two tags: both stay or both go.
        const bool keeps_preview =
            preview && preview_length && *preview <= limit_ && *preview_length <= limit_ - *preview;
        std::uint32_t kept = 0;
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::size_t entry = entries + i * kEntrySize;
            const auto tag = static_cast<std::uint16_t>(read(entry, 2));
            if (keeps(entry, tag, keeps_preview, depth)) {
                if (kept != i) {
                    std::memmove(&tiff_[entries + kept * kEntrySize], &tiff_[entry], kEntrySize);
                }
                ++kept;
            } else {
                removed.push_back(tag);
            }
        }
        write(at, 2, kept);
        const std::size_t link = entries + kept * kEntrySize;
        write(link, 4, next);
        return link;
    }

    bool keeps(std::size_t entry, std::uint16_t tag, bool keeps_preview, int depth) {
        if (tag == kPreviewOffset || tag == kPreviewLength) return keeps_preview;
        const auto size = value_size(read(entry + 2, 2), read(entry + 4, 4));
        if (!size) return false;
        const std::uint32_t value = read(entry + 8, 4);
        if (*size > 4 && (value > limit_ || *size > limit_ - value)) return false;
        if (tag == kExifDirectory || tag == kGpsDirectory || tag == kInteroperabilityDirectory) {
            if (!fits_directory(value)) return false;
            trim_chain(entry + 8, depth + 1);
            return true;
        }
        return true;
    }

    std::optional<std::uint32_t> find(std::size_t entries, std::uint32_t count,
                                      std::uint16_t tag) const {
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::size_t entry = entries + i * kEntrySize;
            if (read(entry, 2) == tag) return read(entry + 8, 4);
        }
        return std::nullopt;
    }

    bool fits_directory(std::uint32_t at) const {
        if (at < 8 || at > limit_ || limit_ - at < 2) return false;
        const std::uint32_t count = read(at, 2);
        return 2 + count * kEntrySize + 4 <= limit_ - at;
    }

    // Everything read lies inside a directory that fits_directory() has checked.
    std::uint32_t read(std::size_t at, int width) const {
        return bytes_.read(at, width).value_or(0);
    }
    void write(std::size_t at, int width, std::uint32_t value) { bytes_.write(at, width, value); }

    std::vector<std::uint8_t>& tiff_;
    TiffBytes bytes_;
    std::size_t limit_;
};

}  // namespace

std::vector<std::uint16_t> fit_exif(std::vector<std::uint8_t>& tiff, std::size_t limit) {
    if (tiff.size() <= limit || limit < 8) return {};
    Trimmer trimmer(tiff, limit);
    if (!trimmer.start()) return {};
    trimmer.trim_chain(4, 0);
    tiff.resize(limit);
    return trimmer.removed;
}

}  // namespace tulvio::worker
