// 8-bit RGB, no interlacing; libpng reports failures by a long jump back to the
// setjmp point, where everything it allocated is freed.
#include "tools/png_file.h"
#include <cstdio>
#include <png.h>
#include <vector>

namespace tool {
namespace {

constexpr int BitDepth = 8;

struct File {
    std::FILE* handle;
    ~File() {
        if (handle) std::fclose(handle);
    }
};

}  // namespace

bool write_png(const std::string& path, const sim::Picture& picture) {
    File file{std::fopen(path.c_str(), "wb")};
    if (!file.handle) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    std::vector<png_bytep> rows(size_t(picture.height));
    for (int y = 0; y < picture.height; ++y)
        rows[size_t(y)] = reinterpret_cast<png_bytep>(
            const_cast<sim::Rgb*>(&picture.dots[size_t(y) * size_t(picture.width)]));
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.handle);
    png_set_IHDR(png, info, png_uint_32(picture.width), png_uint_32(picture.height), BitDepth,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fflush(file.handle) == 0;
}

}  // namespace tool
