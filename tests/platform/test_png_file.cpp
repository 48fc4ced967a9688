// Pictures written as PNG come back, through libpng's own reader, with the
// same indices and palette, and compressed as any program would write them.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/fault_steps.h"
#include "platform/png_file.h"
#include "support/file_bytes.h"
#include "support/test_folder.h"

namespace {
// What a PNG file held: one palette index a byte, top row first, and colours as 0xRRGGBB. The
// colour type starts at -1 because 0 is a real PNG type, greyscale.
struct Decoded {
    int width = 0, height = 0, bitDepth = 0, colourType = -1;
    std::vector<uint8_t> pixels;
    std::vector<uint32_t> palette;
};

// Returns false when the file cannot be opened or libpng rejects it; out is then not to be relied
// on.
bool ReadPng(const std::string& path, Decoded* out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // With no error handler given, libpng reports an error by jumping back here, so this must be
    // set before the first read call. The branch then frees the reader and closes the file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    // The identity transform keeps the stored indices; expanding them to colours would hide a
    // wrong index that happens to have the right colour.
    png_read_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    out->width = (int)png_get_image_width(png, info);
    out->height = (int)png_get_image_height(png, info);
    out->bitDepth = png_get_bit_depth(png, info);
    out->colourType = png_get_color_type(png, info);
    png_bytepp rows = png_get_rows(png, info);
    // Copies width bytes a row, the layout of an 8-bit palette picture. The rows belong to libpng
    // and go when the read struct is destroyed, so they are copied before that.
    for (int y = 0; y < out->height; ++y) out->pixels.insert(out->pixels.end(), rows[y], rows[y] + out->width);
    png_colorp colours = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colours, &count);
    for (int i = 0; i < count; ++i)
        out->palette.push_back((uint32_t)colours[i].red << 16 | (uint32_t)colours[i].green << 8 | colours[i].blue);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return true;
}

// Gives -1 when the file cannot be opened, which the refusal test takes as the sign that none was
// left.
long FileSize(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return -1;
    std::fseek(f, 0, SEEK_END);
    long size = std::ftell(f);
    std::fclose(f);
    return size;
}

// Gives 256 different colours, so a shifted or swapped entry shows. Entry 0 is 0x405060 and entry
// 1 is 0x415263; the mask keeps later sums to 24 bits, as entry 255 goes from 0x141515D to
// 0x41515D.
std::vector<uint32_t> TestPalette() {
    std::vector<uint32_t> palette(256);
    for (uint32_t i = 0; i < 256; ++i) palette[i] = (i * 0x010203u + 0x405060u) & 0xFFFFFFu;
    return palette;
}

TEST(PngFile, PicturesComeBackIndexForIndexWithTheirPalette) {
    const std::vector<uint32_t> palette = TestPalette();
    // A frame of ordinary size, the smallest picture, and a column 3 wide and 23333 rows tall.
    struct Case { int width, height; } cases[] = {{400, 550}, {1, 1}, {3, 70000 / 3}};
    for (const Case& c : cases) {
        // Every index in use, in bands like a frame's, with a noisy corner.
        std::vector<uint8_t> pixels((size_t)c.width * c.height);
        // The cast wraps the values to a byte: in the largest picture the bottom right pixel is
        // 274 + 7 = 281, stored as 25.
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                pixels[(size_t)y * c.width + x] = (uint8_t)(x < 16 && y < 16 ? (x * 37 + y * 101) : (y / 2 + x / 50));
        // The widths differ, so each case writes a file of its own.
        std::string path = TestTempBase() + "_" + std::to_string(c.width) + ".png";
        ASSERT_TRUE(plat::WritePng(path.c_str(), pixels.data(), c.width, c.height, palette.data())) << c.width;
        Decoded d;
        ASSERT_TRUE(ReadPng(path, &d)) << "libpng cannot read the file of " << c.width << "x" << c.height;
        EXPECT_EQ(d.width, c.width);
        EXPECT_EQ(d.height, c.height);
        EXPECT_EQ(d.colourType, PNG_COLOR_TYPE_PALETTE);
        EXPECT_EQ(d.bitDepth, 8);
        // All 256 entries must come back, even from the 1x1 picture, which uses only one of them.
        EXPECT_EQ(d.palette, palette);
        EXPECT_TRUE(d.pixels == pixels) << c.width << "x" << c.height;
    }
}

TEST(PngFile, AFrameOfBandsIsStoredCompressed) {
    const std::vector<uint32_t> palette = TestPalette();
    std::vector<uint8_t> pixels(400 * 550);
    // Each row is ten runs of 40 equal bytes and eight rows in a group are alike; the values end
    // at 68 + 27 = 95, so none wraps.
    for (int y = 0; y < 550; ++y)
        for (int x = 0; x < 400; ++x) pixels[y * 400 + x] = (uint8_t)(y / 8 + (x / 40) * 3);
    std::string path = TestTempBase() + ".png";
    ASSERT_TRUE(plat::WritePng(path.c_str(), pixels.data(), 400, 550, palette.data()));
    // Stored blocks would take the 220000 pixel bytes and more; deflate turns
    // these long runs into a few kilobytes.
    EXPECT_LT(FileSize(path), 20000);
}

TEST(PngFile, WhatCannotBeWrittenIsRefused) {
    const std::vector<uint32_t> palette = TestPalette();
    const uint8_t pixel = 7;
    std::string path = TestTempBase() + ".png";
    // A zero width and a negative height must be refused before a file is created, as the size
    // check below shows.
    EXPECT_FALSE(plat::WritePng(path.c_str(), &pixel, 0, 1, palette.data()));
    EXPECT_FALSE(plat::WritePng(path.c_str(), &pixel, 1, -1, palette.data()));
    EXPECT_EQ(FileSize(path), -1) << "a refused picture leaves no file";
    std::string missingFolder = TestTempBase("no_such_folder") + "/x.png";
    EXPECT_FALSE(plat::WritePng(missingFolder.c_str(), &pixel, 1, 1, palette.data()));
}

TEST(PngFile, AFailedWriteLeavesTheOldPictureAndSaysWhy) {
    const std::vector<uint32_t> palette = TestPalette();
    const std::vector<uint8_t> old(16, 3), fresh(16, 9);
    const std::string path = TestTempBase() + ".png";
    ASSERT_TRUE(plat::WritePng(path.c_str(), old.data(), 4, 4, palette.data()));
    std::string why;
    // Every run but the last fails at one step, and the old picture must survive each of them. If
    // the act has three steps, runs 1 to 3 fail and run 4 never reaches its fault, so it writes
    // the new picture and 3 is returned.
    const int steps = FailAtEachStep(
        [&] { return plat::WritePng(path.c_str(), fresh.data(), 4, 4, palette.data(), &why); },
        [&](int step, bool ok) {
            EXPECT_FALSE(ok) << step;
            // The message must name both the file and the system's reason; ENOSPC is the error
            // FailAtEachStep injects by default.
            EXPECT_NE(why.find(path), std::string::npos) << why;
            EXPECT_NE(why.find(std::strerror(ENOSPC)), std::string::npos) << why;
            Decoded d;
            ASSERT_TRUE(ReadPng(path, &d)) << step;
            EXPECT_EQ(d.pixels, old) << step;
            EXPECT_EQ(TemporariesBeside(path), 0) << step;
        });
    EXPECT_GE(steps, 3) << "written, flushed and renamed";
    // Without a fault the new picture replaced the old whole.
    Decoded again;
    ASSERT_TRUE(ReadPng(path, &again));
    EXPECT_EQ(again.pixels, fresh);
    EXPECT_EQ(TemporariesBeside(path), 0);
}

// A FIFO, a folder or a link where the picture goes stays what it was (the
// batch runner once replaced /dev/full with a picture when run as root).
TEST(PngFile, ANameThatIsNotARegularFileIsNeverReplaced) {
    const std::vector<uint32_t> palette = TestPalette();
    const std::vector<uint8_t> pixels(16, 9);
    const std::string dir = TestFolder();
    const std::string fifo = dir + "/fifo.png", folder = dir + "/folder.png", link = dir + "/link.png",
                      kept = dir + "/private";
    // Nothing reads from this FIFO, so an ordinary blocking open for writing would hang the test.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(folder);
    ASSERT_TRUE(WriteFile(kept, "mine"));
    std::filesystem::create_symlink(kept, link);
    for (const std::string& path : {fifo, folder, link}) {
        std::string why;
        EXPECT_FALSE(plat::WritePng(path.c_str(), pixels.data(), 4, 4, palette.data(), &why)) << path;
        EXPECT_NE(why.find(path), std::string::npos) << why;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // The link needs two checks: replacing it would leave a regular file here, while writing
    // through it would keep the link but change the text of the file it points to.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFile(kept), "mine");
}
}  // namespace
