/*
 * Builds test pictures as grids of four 16-bit samples per pixel and writes them out as PNG
 * through libpng or as JPEG through TurboJPEG. It also wraps the heif-enc and exiftool
 * command-line tools to make HEIF files and to write or read metadata. The pattern makers fill
 * pixels through draw in row-major order, and the writers take 8-bit values through
 * Picture::value8 where needed. Tool and library failures surface as std::runtime_error.
 * test_icc_profile assembles a small ICC profile byte by byte, for tests that embed one.
 */
#include "support/fixture_pictures.h"

#include "support/process.h"
#include "support/scratch_folder.h"

#include <png.h>
#include <turbojpeg.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace tulvio::worker::test {
namespace {

// Widens 8-bit values to 16 bits by multiplying by 257, so 255 becomes 65535 and 128 becomes
// 32896. Alpha defaults to opaque.
std::array<std::uint16_t, 4> rgba8(int r, int g, int b, int a = 255) {
    return {static_cast<std::uint16_t>(r * 257), static_cast<std::uint16_t>(g * 257),
            static_cast<std::uint16_t>(b * 257), static_cast<std::uint16_t>(a * 257)};
}

// Calls colour once per pixel, rows top to bottom and left to right within a row, so samples end
// up in row-major order.
Picture draw(int width, int height,
             const std::function<std::array<std::uint16_t, 4>(int, int)>& colour) {
    Picture picture{width, height, {}};
    picture.samples.reserve(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture.samples.push_back(colour(x, y));
    }
    return picture;
}

// Throws on a nonzero exit, with the program name, its error output and then its standard output
// in the message.
void check_run(const std::vector<std::string>& argv) {
    const ProcessResult result = run_process(argv);
    if (result.exit_code != 0) {
        throw std::runtime_error(argv[0] + " failed: " + result.err + result.out);
    }
}

// Appends the four bytes most significant first: 0x00000090 gives 00 00 00 90.
void put_be32(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

}  // namespace

// Four solid quadrants split at width/2 and height/2. With an odd width of 5, columns 2 to 4 count
// as the right half.
Picture quadrants(int width, int height) {
    return draw(width, height, [=](int x, int y) {
        const bool right = x >= width / 2;
        const bool bottom = y >= height / 2;
        if (!bottom) return right ? rgba8(40, 200, 60) : rgba8(220, 40, 40);
        return right ? rgba8(230, 220, 50) : rgba8(40, 60, 220);
    });
}

Picture ramps(int width, int height) {
    return draw(width, height, [=](int x, int y) {
        // The first channel climbs from 8000 at column 0 to 58000 at the last column, and the
        // second from 6000 to 58000 down the rows. The third channel and alpha stay fixed.
        const auto across = static_cast<std::uint16_t>(8000 + 50000L * x / (width - 1));
        const auto down = static_cast<std::uint16_t>(6000 + 52000L * y / (height - 1));
        return std::array<std::uint16_t, 4>{across, down, static_cast<std::uint16_t>(40000), 65535};
    });
}

// Three vertical bands by column: opaque orange, red at alpha 128, and fully transparent
// near-black. A width of 9 splits them at columns 3 and 6.
Picture transparency_bands(int width, int height) {
    return draw(width, height, [=](int x, int) {
        if (x < width / 3) return rgba8(240, 140, 30);
        if (x < 2 * width / 3) return rgba8(200, 0, 0, 128);
        return rgba8(20, 20, 20, 0);
    });
}

void write_png(const std::filesystem::path& file, const Picture& picture, bool alpha,
               int bit_depth) {
    // The file is closed through fclose whenever out leaves scope, including when a libpng error
    // throws.
    std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(file.c_str(), "wb"), std::fclose);
    if (!out) throw std::runtime_error("cannot create " + file.string());
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng returns here by longjmp on error, and the structures are freed before the exception
    // leaves.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng failed on " + file.string());
    }
    png_init_io(png, out.get());
    png_set_IHDR(png, info, picture.width, picture.height, bit_depth,
                 alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // bytes is 1 for bit depth 8 and 2 for 16. A row of 10 RGBA pixels at 16 bits takes 80 bytes.
    const int channels = alpha ? 4 : 3;
    const int bytes = bit_depth / 8;
    std::vector<png_byte> row(static_cast<std::size_t>(picture.width) * channels * bytes);
    for (int y = 0; y < picture.height; ++y) {
        std::size_t at = 0;
        for (int x = 0; x < picture.width; ++x) {
            for (int c = 0; c < channels; ++c) {
                const std::uint16_t sample = picture.at(x, y)[c];
                // 16-bit samples are stored high byte first, as PNG requires; 8-bit output takes
                // its value through value8.
                if (bytes == 2) {
                    row[at++] = static_cast<png_byte>(sample >> 8);
                    row[at++] = static_cast<png_byte>(sample & 0xFF);
                } else {
                    row[at++] = static_cast<png_byte>(picture.value8(x, y, c));
                }
            }
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
}

void write_jpeg(const std::filesystem::path& file, const Picture& picture, int quality) {
    // Only the first three channels are copied, so any alpha is dropped before encoding.
    std::vector<unsigned char> rgb;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            for (int c = 0; c < 3; ++c)
                rgb.push_back(static_cast<unsigned char>(picture.value8(x, y, c)));
        }
    }
    tjhandle encoder = tjInitCompress();
    unsigned char* data = nullptr;
    unsigned long size = 0;
    // A pitch of 0 tells TurboJPEG that rows are packed at width*3 bytes. TJSAMP_444 keeps full
    // chroma resolution.
    const int failed = tjCompress2(encoder, rgb.data(), picture.width, 0, picture.height, TJPF_RGB,
                                   &data, &size, TJSAMP_444, quality, 0);
    tjDestroy(encoder);
    // The handle is destroyed before the check, so it is released on both outcomes.
    if (failed) throw std::runtime_error("TurboJPEG could not write " + file.string());
    write_bytes(file, std::string(reinterpret_cast<char*>(data), size));
    tjFree(data);
}

void heif_enc(const std::filesystem::path& source, const std::filesystem::path& output,
              const std::vector<std::string>& options) {
    // The fixed -q 90 comes first, then the caller's options, then the source and -o with the
    // output path.
    std::vector<std::string> argv = {"heif-enc", "-q", "90"};
    argv.insert(argv.end(), options.begin(), options.end());
    argv.insert(argv.end(), {source.string(), "-o", output.string()});
    check_run(argv);
}

void exiftool_write(const std::filesystem::path& file, const std::vector<std::string>& args) {
    // -q quiets exiftool, and -overwrite_original edits the file in place without keeping a backup
    // copy.
    std::vector<std::string> argv = {"exiftool", "-q", "-overwrite_original"};
    argv.insert(argv.end(), args.begin(), args.end());
    argv.push_back(file.string());
    check_run(argv);
}

std::string exiftool_tag(const std::filesystem::path& file, const std::string& tag) {
    // -s3 prints the bare value; trailing CR and LF are trimmed. The exit code is not checked
    // here.
    const ProcessResult result = run_process({"exiftool", "-s3", "-" + tag, file.string()});
    std::string value = result.out;
    while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
    return value;
}

std::string exiftool_icc_profile(const std::filesystem::path& file) {
    // -b sends the profile bytes as-is to standard output.
    return run_process({"exiftool", "-b", "-ICC_Profile", file.string()}).out;
}

std::string test_icc_profile(std::size_t size) {
    // A version 2 profile: header, tag table, a text description and a private filler tag
    // that brings it to the wanted size.
    const std::string text = "Tulvio Test Wide";
    // Description tag data: signature, 4 reserved bytes, the text length including its NUL (17),
    // the text and NUL, then 78 zero bytes. That is 107 bytes, padded to 108.
    std::string desc = "desc";
    desc.append(4, '\0');
    put_be32(desc, static_cast<std::uint32_t>(text.size() + 1));
    desc += text;
    desc.push_back('\0');
    desc.append(4 + 4 + 2 + 1 + 67, '\0');  // empty Unicode and ScriptCode parts
    while (desc.size() % 4) desc.push_back('\0');

    // A 128-byte header, a 4-byte tag count and two 12-byte table entries, so tag data starts at
    // offset 156.
    const std::size_t table_end = 128 + 4 + 2 * 12;
    // Requests above 272 bytes get a filler that makes the whole profile exactly size bytes; for
    // example, 1000 gives a 736-byte filler. Smaller requests get an 8-byte filler and a 272-byte
    // profile.
    const std::size_t filler_size =
        size > table_end + desc.size() + 8 ? size - table_end - desc.size() : 8;
    std::string filler = "data";
    filler.append(4, '\0');
    // Past its 8-byte start, each filler byte is i*7 truncated to a byte.
    for (std::size_t i = 8; i < filler_size; ++i) filler.push_back(static_cast<char>(i * 7));

    std::string body;
    // Tag table: a count of 2, then signature, offset and size for each tag. Offsets count from
    // the start of the profile.
    put_be32(body, 2);
    body += "desc";
    put_be32(body, static_cast<std::uint32_t>(table_end));
    put_be32(body, static_cast<std::uint32_t>(desc.size()));
    body += "zzzz";
    put_be32(body, static_cast<std::uint32_t>(table_end + desc.size()));
    put_be32(body, static_cast<std::uint32_t>(filler.size()));
    body += desc + filler;

    std::string header;
    // The profile size field: 128 header bytes plus the body.
    put_be32(header, static_cast<std::uint32_t>(128 + body.size()));
    header += "none";
    header += std::string("\x02\x10\x00\x00", 4);
    // Device class, colour space and connection space fields.
    header += "mntrRGB XYZ ";
    header.append(12, '\0');  // date
    header += "acsp";
    header.append(24, '\0');  // platform, flags, manufacturer, model
    header.append(8, '\0');   // attributes
    header.append(4, '\0');   // rendering intent
    put_be32(header, 63190);  // D50 illuminant
    put_be32(header, 65536);
    put_be32(header, 54061);
    // The fields so far fill 88 bytes; zeros pad the header to 128.
    header.append(128 - header.size(), '\0');
    return header + body;
}

}  // namespace tulvio::worker::test
