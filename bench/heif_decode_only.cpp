// heif-decode-only FILE...
//
// The yardstick of the worker's benchmark: decodes the primary picture of each file with
// libheif into the layout libheif chooses for it (for HEVC, which libheif 1.15 always turns
// into RGB, that is planar RGB), with no encoding and no output, one file after the other in
// this one process, with the C library's default memory handling: what any program that reads
// HEIF photos through libheif pays at the least.

#include <libheif/heif.h>

#include <cstdio>
#include <memory>

namespace {

struct ContextFree {
    void operator()(heif_context* context) const { heif_context_free(context); }
};

bool decode(const char* path) {
    const std::unique_ptr<heif_context, ContextFree> context(heif_context_alloc());
    heif_error error = heif_context_read_from_file(context.get(), path, nullptr);
    heif_image_handle* handle = nullptr;
    if (error.code == heif_error_Ok) {
        error = heif_context_get_primary_image_handle(context.get(), &handle);
    }
    heif_image* image = nullptr;
    if (error.code == heif_error_Ok) {
        error = heif_decode_image(handle, &image, heif_colorspace_undefined, heif_chroma_undefined,
                                  nullptr);
    }
    if (image != nullptr) heif_image_release(image);
    if (handle != nullptr) heif_image_handle_release(handle);
    if (error.code != heif_error_Ok) {
        std::fprintf(stderr, "heif-decode-only: %s: %s\n", path, error.message);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: heif-decode-only FILE...\n");
        return 2;
    }
    for (int i = 1; i < argc; ++i) {
        if (!decode(argv[i])) return 1;
    }
    return 0;
}
