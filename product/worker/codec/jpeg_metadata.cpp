/*
 * Builds the JPEG marker segments that carry Exif, XMP and an ICC profile, and finds where they
 * belong in an encoded JPEG. metadata_segments appends them to one vector in that order. Each
 * segment gets a marker and a big-endian length that counts its own two bytes. Exif or XMP too
 * large for one segment is dropped, and the profile is cut into numbered APP2 chunks.
 * metadata_position looks only at the segment right after SOI.
 */
#include "codec/jpeg_metadata.h"

#include <algorithm>
#include <string_view>

namespace tulvio::worker {
namespace {

constexpr std::size_t kMaxSegmentPayload = 65535 - 2;  // the length field counts itself
constexpr std::string_view kExifHeader{"Exif\0\0", 6};
constexpr std::string_view kXmpHeader{"http://ns.adobe.com/xap/1.0/\0", 29};
constexpr std::string_view kIccHeader{"ICC_PROFILE\0", 12};
// The room left for profile bytes in one APP2 segment after the 12-byte header and the chunk
// number and count bytes: 65533 - 12 - 2 = 65519.
constexpr std::size_t kIccChunk = kMaxSegmentPayload - kIccHeader.size() - 2;
// The chunk number and count are single bytes.
constexpr std::size_t kMaxIccChunks = 255;

void append_marker(std::vector<std::uint8_t>& out, std::uint8_t marker, std::size_t payload) {
    // Example: a payload of 100 bytes gives a length of 102, written as 0x00 0x66.
    const std::size_t length = payload + 2;
    out.insert(out.end(), {0xFF, marker, static_cast<std::uint8_t>(length >> 8),
                           static_cast<std::uint8_t>(length & 0xFF)});
}

void append(std::vector<std::uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

void append_exif(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> tiff) {
    if (tiff.empty() || kExifHeader.size() + tiff.size() > kMaxSegmentPayload) return;
    append_marker(out, 0xE1, kExifHeader.size() + tiff.size());
    append(out, kExifHeader);
    out.insert(out.end(), tiff.begin(), tiff.end());
}

void append_xmp(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> xmp) {
    if (xmp.empty() || kXmpHeader.size() + xmp.size() > kMaxSegmentPayload) return;
    append_marker(out, 0xE1, kXmpHeader.size() + xmp.size());
    append(out, kXmpHeader);
    out.insert(out.end(), xmp.begin(), xmp.end());
}

void append_icc(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> profile) {
    // Rounded-up division: a 70000-byte profile needs 2 chunks, 65519 bytes and then 4481. An
    // empty profile gives 0 chunks, and nothing is written.
    const std::size_t chunks = (profile.size() + kIccChunk - 1) / kIccChunk;
    if (chunks == 0 || chunks > kMaxIccChunks) return;
    for (std::size_t i = 0; i < chunks; ++i) {
        const auto chunk =
            profile.subspan(i * kIccChunk, std::min(kIccChunk, profile.size() - i * kIccChunk));
        append_marker(out, 0xE2, kIccHeader.size() + 2 + chunk.size());
        append(out, kIccHeader);
        // Chunks are numbered from 1, followed by the total count.
        out.push_back(static_cast<std::uint8_t>(i + 1));
        out.push_back(static_cast<std::uint8_t>(chunks));
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
}

}  // namespace

std::vector<std::uint8_t> metadata_segments(std::span<const std::uint8_t> exif_tiff,
                                            std::span<const std::uint8_t> xmp,
                                            std::span<const std::uint8_t> icc_profile) {
    std::vector<std::uint8_t> segments;
    append_exif(segments, exif_tiff);
    append_xmp(segments, xmp);
    append_icc(segments, icc_profile);
    return segments;
}

std::size_t metadata_position(std::span<const unsigned char> jpeg) {
    constexpr std::size_t kAfterSoi = 2;
    // The segments go directly after SOI when there is no room for a marker and length there, or
    // when the next marker is not APP0.
    if (jpeg.size() < kAfterSoi + 4 || jpeg[kAfterSoi] != 0xFF || jpeg[kAfterSoi + 1] != 0xE0) {
        return kAfterSoi;
    }
    const std::size_t app0 = (std::size_t{jpeg[kAfterSoi + 2]} << 8) | jpeg[kAfterSoi + 3];
    // Skips APP0's two marker bytes plus its length, which counts itself: a length of 16 gives 2 +
    // 2 + 16 = 20. The result is clamped to the JPEG's size when the length claims more bytes than
    // exist.
    return std::min(jpeg.size(), kAfterSoi + 2 + app0);
}

}  // namespace tulvio::worker
