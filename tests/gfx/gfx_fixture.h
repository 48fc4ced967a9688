// Shared pieces of the graphics tests: a fresh pattern table, images made in
// slots, a guarded canvas to draw into and small archives built in memory.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/gfx_state.h"
#include "gfx/pattern_table.h"
#include "platform/headless/headless.h"

namespace gfxtest {

inline void ResetPatterns() {
    PatFreeFrom(0);
    gfx.patterns = PatternTable{};
    gfx.patterns.sourceCount = 1;
    headless::Reset();
}

// A top-down image of palette indices.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> px;
    uint8_t At(int x, int y) const { return px[(size_t)y * width + x]; }
};

inline uint32_t Lcg(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

// Random pixels; with `key` >= 0 about a third of them are the key.
inline Image RandomImage(int width, int height, uint32_t seed, int key) {
    Image im{width, height, std::vector<uint8_t>((size_t)width * height)};
    for (auto& p : im.px) {
        uint32_t v = Lcg(seed);
        p = (uint8_t)(1 + v % 250);
        if (key >= 0 && (v >> 10) % 3 == 0) {
            p = (uint8_t)key;
        } else if (p == key) {
            p = (uint8_t)(key + 1);
        }
    }
    return im;
}

// Puts the image into a slot through a DIB and finishes it.
inline int MakeSlot(const Image& im, int key, int slot = -1) {
    DrawTarget t;
    int n = PatAlloc2(&t, slot, im.width, im.height, nullptr, 0, key);
    if (n < 0) return n;
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x) t.base[t.offset + y * t.step + x] = im.At(x, y);
    EXPECT_EQ(PatFinish(&t, n), 1);
    return n;
}

// A top-down canvas with a guard band around the clip rectangle: anything
// drawn outside the rectangle shows up in the band.
struct Canvas {
    static constexpr int kGuard = 40;
    static constexpr uint8_t kGuardValue = 0xEE;
    int width, height, stride;
    std::vector<uint8_t> px;
    Canvas(int w, int h, uint8_t fill = 0)
        : width(w), height(h), stride(w + 2 * kGuard), px((size_t)stride * (h + 2 * kGuard), kGuardValue) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) Ref(x, y) = fill;
    }
    uint8_t& Ref(int x, int y) { return px[(size_t)(y + kGuard) * stride + x + kGuard]; }
    uint8_t At(int x, int y) const { return px[(size_t)(y + kGuard) * stride + x + kGuard]; }
    DrawTarget Target() {
        DrawTarget t{width, height, px.data(), kGuard * stride + kGuard, stride, 0, 0, width, height};
        return t;
    }
    bool GuardIntact() const {
        for (int y = -kGuard; y < height + kGuard; ++y)
            for (int x = -kGuard; x < width + kGuard; ++x) {
                bool inside = x >= 0 && y >= 0 && x < width && y < height;
                if (!inside && At(x, y) != kGuardValue) return false;
            }
        return true;
    }
    Image Crop() const {
        Image im{width, height, std::vector<uint8_t>((size_t)width * height)};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) im.px[(size_t)y * width + x] = At(x, y);
        return im;
    }
};

inline PatternDraw Draw(int pattern, int x, int y, uint32_t flags = 0, int xScale = 256, int yScale = 256) {
    PatternDraw d{};
    d.flags = flags;
    d.pattern = pattern;
    d.x = x;
    d.y = y;
    d.xScale = xScale;
    d.yScale = yScale;
    d.stipple = 0xFFFFFFFF;
    return d;
}

// An archive in memory, in the format the program embeds.
struct ArchiveEntry {
    int width = 0, rows = 0, pitch = 0, key = 0, hotX = 0, hotY = 0, height = -1;
    std::string name;
    std::vector<uint8_t> runRows;
};

inline RgbQuad ArchiveColour(int i) { return RgbQuad{(uint8_t)i, (uint8_t)(255 - i), (uint8_t)(i * 7), 0}; }

// Entry from a slot's encoded rows (the encoder is tested on its own).
inline ArchiveEntry EntryFromImage(const Image& im, int key, const std::string& name = "") {
    int n = MakeSlot(im, key);
    const PatternSlot& s = gfx.patterns.slots[n];
    ArchiveEntry e;
    e.width = im.width;
    e.rows = im.height;
    e.pitch = s.pitch;
    e.key = key;
    e.name = name;
    e.runRows.assign(s.rows, s.rows + (size_t)s.pitch * s.bufferRows);
    PatFree(n);
    return e;
}

// flag 1 writes header sizes of 10 (no name, no hot spot) or 26 (with both).
inline std::vector<uint8_t> BuildArchive(const std::vector<ArchiveEntry>& entries, int flag, int claimedCount = -1) {
    std::vector<uint8_t> a = {'D', 'A', 'R', ':', '8', (uint8_t)flag};
    auto put16 = [&](int v) {
        a.push_back((uint8_t)(v & 0xFF));
        a.push_back((uint8_t)((v >> 8) & 0xFF));
    };
    put16(claimedCount < 0 ? (int)entries.size() : claimedCount);
    a.insert(a.end(), {4, 0, 0, 0});
    for (int i = 0; i < 256; ++i) {
        RgbQuad c = ArchiveColour(i);
        a.insert(a.end(), {c.blue, c.green, c.red, c.reserved});
    }
    for (const ArchiveEntry& e : entries) {
        bool full = flag == 1 && (!e.name.empty() || e.hotX || e.hotY || e.height >= 0);
        if (flag == 1) put16(full ? 26 : 10);
        put16(e.width);
        put16(e.rows);
        put16(e.pitch);
        put16(e.key);
        if (full) {
            put16(e.hotX);
            put16(e.hotY);
            put16(e.height < 0 ? e.rows : e.height);
            a.push_back(11);
            std::string name = e.name.substr(0, 10);
            for (int i = 0; i < 11; ++i) a.push_back(i < (int)name.size() ? (uint8_t)name[i] : 0);
        } else if (flag == 1) {
            put16(0);   // the two bytes that make a 10-byte header
        }
        a.insert(a.end(), e.runRows.begin(), e.runRows.end());
    }
    return a;
}

// What a slot shows when drawn plainly at (0, 0) over colour `background`.
inline Image Render(int slot, int width, int height, uint8_t background, uint32_t flags = 0, int x = 0, int y = 0) {
    Canvas c(width, height, background);
    DrawTarget t = c.Target();
    PatternDraw d = Draw(slot, x, y, flags);
    PatDraw(&t, &d);
    EXPECT_TRUE(c.GuardIntact());
    return c.Crop();
}

}  // namespace gfxtest
