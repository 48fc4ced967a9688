/*
 * Turns an indexed picture into a PNG held in memory and then replaces the target file with it.
 * WritePng checks its arguments, converts the palette and points one row entry at each picture
 * row. WriteRows drives libpng, whose output goes through AppendBytes into a SafeFile, so the
 * target stays untouched until Commit.
 */
#include "platform/png_file.h"

#include <png.h>

#include <csetjmp>
#include <vector>

#include "platform/safe_file.h"

namespace plat {
namespace {
void AppendBytes(png_structp png, png_bytep bytes, png_size_t size) {
    static_cast<SafeFile*>(png_get_io_ptr(png))->Write(bytes, size);
}
// Nothing to flush here: the bytes stay in the SafeFile's memory until Commit.
void FlushNothing(png_structp) {}

// libpng reports errors by jumping back to the setjmp below, so this function
// holds nothing that needs a destructor: the caller owns the file and the
// rows, and the write struct is destroyed on both paths.
bool WriteRows(SafeFile& file, png_bytepp rows, int width, int height, const png_color* palette) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &file, AppendBytes, FlushNothing);
    png_set_IHDR(png, info, (png_uint_32)width, (png_uint_32)height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, palette, 256);
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
}  // namespace

bool WritePng(const char* path, const uint8_t* pixels, int width, int height, const uint32_t* palette,
              std::string* why) {
    std::string ignored;
    if (!why) why = &ignored;
    *why = std::string(path ? path : "") + ": nothing to write";
    if (width <= 0 || height <= 0 || !pixels || !palette) return false;
    png_color colours[256];
    // 0x00FF8000 becomes red 255, green 128, blue 0.
    for (int i = 0; i < 256; ++i)
        colours[i] = {(png_byte)(palette[i] >> 16), (png_byte)(palette[i] >> 8), (png_byte)palette[i]};
    std::vector<png_bytep> rows((size_t)height);
    for (int y = 0; y < height; ++y) rows[(size_t)y] = const_cast<png_bytep>(pixels + (size_t)y * width);
    SafeFile file;
    bool ok = file.Open(path);
    // Refuse marks the file as failed but leaves ok true; Commit then fails in Finish, drops the
    // partial contents and keeps this reason for Why.
    if (ok && !WriteRows(file, rows.data(), width, height, colours)) file.Refuse(file.Target() + ": libpng failed");
    ok = ok && file.Commit();
    *why = file.Why();
    return ok;
}
}  // namespace plat
