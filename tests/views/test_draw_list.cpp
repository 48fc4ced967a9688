#include "world_fixture.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "gfx/gfx_state.h"
#include "sim/random.h"
#include "views/draw_list.h"

namespace {
// Positions and sizes worked out by hand from the perspective rule: the
// factor is (H - depth) / H / 2 + 1/2 and everything is pulled toward the
// middle (W / 2, H / 2) by it, with W the buffer's width and H its height
// less the 150 of the panel.
struct Perspective {
    int screenWidth, screenHeight;
    int x, y, depth;
    float size;
    float sx, sy, ssize;
};

TEST(DrawList, PerspectivePullsDeepItemsToTheMiddle) {
    const Perspective cases[] = {
        {400, 550, 40, 60, 0, 100, 40, 60, 100},       // the front plane is untouched
        {400, 550, 40, 60, 200, 100, 80, 95, 75},      // factor 0.75
        {400, 550, 40, 60, 400, 100, 120, 130, 50},    // the back plane: half size, halfway to (200, 200)
        {400, 550, 200, 200, 300, 256, 200, 200, 160}, // the middle stays put; factor 0.625
        {400, 550, 400, 0, 100, 128, 375, 25, 112},    // factor 0.875
        {400, 550, 0, 400, 400, 384, 100, 300, 192},
        // Full screen is 640 x 480: the middle is (320, 165) and the back 330 deep.
        {640, 480, 40, 60, 330, 100, 180, 112.5f, 50},
        {640, 480, 40, 60, 0, 100, 40, 60, 100},
    };
    const int savedWidth = gfx.screenWidth, savedHeight = gfx.screenHeight;
    for (const Perspective& c : cases) {
        gfx.screenWidth = c.screenWidth;
        gfx.screenHeight = c.screenHeight;
        DrawItem e;
        DrawItemSet(&e, 5, c.size, c.x, c.y, c.depth, 1, 17);
        EXPECT_NEAR(e.x, c.sx, 1e-3) << c.x << "," << c.y << "," << c.depth;
        EXPECT_NEAR(e.y, c.sy, 1e-3) << c.x << "," << c.y << "," << c.depth;
        EXPECT_NEAR(e.size, c.ssize, 1e-3) << c.x << "," << c.y << "," << c.depth;
        EXPECT_FLOAT_EQ(e.depth, (float)c.depth);
        EXPECT_EQ(e.pattern, 5);
        EXPECT_EQ(e.rotated, 1);
        EXPECT_EQ(e.angle, 17);
    }
    gfx.screenWidth = savedWidth;
    gfx.screenHeight = savedHeight;
}

TEST(DrawList, SortOrdersByDepthForAnyInput) {
    std::vector<DrawItem> items(3000);
    SeedRandom(9);
    for (size_t round = 0; round < 4; ++round) {
        for (auto& it : items) it.depth = (float)(round == 3 ? 7 : r() % (round == 2 ? 4 : 400));
        SortDrawItems(items.data(), 0, (int)items.size() - 1);
        EXPECT_TRUE(std::is_sorted(items.begin(), items.end(),
                                   [](const DrawItem& a, const DrawItem& b) { return a.depth < b.depth; }));
    }
}

// The plain quicksort on whole entries, as the list was first sorted: the
// order the faster sort must give, ties included.
void PlainSort(DrawItem* list, int first, int last) {
    float pivot = list[(first + last) / 2].depth;
    int i = first, j = last;
    for (;;) {
        while (list[i].depth < pivot) ++i;
        while (list[j].depth > pivot) --j;
        if (i >= j) break;
        std::swap(list[i], list[j]);
        ++i;
        --j;
    }
    if (first < i - 1) PlainSort(list, first, i - 1);
    if (j + 1 < last) PlainSort(list, j + 1, last);
}

// Every entry carries its first place in its pattern, so that two entries of
// one depth are told apart and a different order of ties shows.
std::vector<DrawItem> TiedItems(int count, int depths, int salt) {
    std::vector<DrawItem> items((size_t)count);
    for (int k = 0; k < count; ++k) {
        DrawItem& it = items[(size_t)k];
        it = DrawItem{(float)(r() % 400), (float)(r() % 400), 0, k, salt, (float)(r() % 512), k & 1};
        it.depth = (float)(depths < 0 ? k % 7 : (int)(r() % depths));
    }
    return items;
}

void ExpectPlainOrder(std::vector<DrawItem> items, int first, int last) {
    std::vector<DrawItem> plain = items;
    if (first < last) PlainSort(plain.data(), first, last);
    SortDrawItems(items.data(), first, last);
    if (items.empty()) return;   // nothing to compare, and memcmp takes no null
    ASSERT_EQ(std::memcmp(items.data(), plain.data(), items.size() * sizeof(DrawItem)), 0)
        << items.size() << " entries, range " << first << ".." << last;
}

TEST(DrawList, SortGivesThePlainQuicksortOrderTiesIncluded) {
    SeedRandom(21);
    // Few depths (most entries tied), the tank's 400, one depth for all, and
    // a repeating pattern of seven, at every short length and at lengths up
    // to the whole list.
    const int depthCounts[] = {1, 3, 12, 400, -1};
    std::vector<int> lengths;
    for (int n = 0; n <= 600; ++n) lengths.push_back(n);
    for (int n = 601; n < kDrawListSize; n = n * 5 / 4 + 7) lengths.push_back(n);
    lengths.push_back(kDrawListSize - 1);
    lengths.push_back(kDrawListSize);
    for (int n : lengths)
        for (int depths : depthCounts) {
            ExpectPlainOrder(TiedItems(n, depths, n), 0, n - 1);
        }
    // A range inside a longer list leaves the entries around it alone.
    std::vector<DrawItem> items = TiedItems(5000, 5, 1);
    ExpectPlainOrder(items, 100, 4000);
    ExpectPlainOrder(items, 4998, 4999);
    ExpectPlainOrder(items, 7, 7);
}

TEST(DrawList, AFullListTakesNoMoreEntries) {
    static DrawList list;
    list.count = 0;
    for (int i = 0; i < kDrawListSize; ++i) ASSERT_TRUE(list.Add(1, 1, 0, 0, 0, 0, 0));
    EXPECT_FALSE(list.Add(1, 1, 0, 0, 0, 0, 0));
    EXPECT_EQ(list.count, kDrawListSize);
}

// Drawing an entry: where its pixels land in the buffer. Pattern 1 (the
// water) is 32 x 32 and has no transparent pixel, so the painted rectangle
// is the whole drawn pattern.
struct DrawListDrawing : WorldFixture {
    struct Box { int left, top, right, bottom; };   // inclusive
    static Box Painted() {
        const std::vector<uint8_t> px = Pixels();
        Box b{9999, 9999, -1, -1};
        for (int y = 0; y < 550; ++y)
            for (int x = 0; x < 400; ++x)
                if (px[(size_t)y * 400 + x]) {
                    b.left = std::min(b.left, x);
                    b.right = std::max(b.right, x);
                    b.top = std::min(b.top, y);
                    b.bottom = std::max(b.bottom, y);
                }
        return b;
    }
};

TEST_F(DrawListDrawing, EntriesLandOnTheirFlooredPositionAndSize) {
    struct Case { DrawItem item; Box box; };
    const Case cases[] = {
        // Upright: the hot spot (top-left) on floor(x), floor(y); 192.7 is
        // scale 192, so 32 pixels become 24.
        {{50.9f, 70.2f, 0, 1, 0, 192.7f, 0}, {50, 70, 73, 93}},
        // 255.9 is scale 255, not 256: 32 x 255 / 256 covers 31 whole pixels.
        {{10.0f, 20.0f, 0, 1, 0, 255.9f, 0}, {10, 20, 40, 50}},
        // Turned about the pattern's middle: at angle 0 with size 255 the
        // inverse scale is 65536 / 256 = 256, the natural size, centred on
        // floor(x), floor(y); size 127 gives 65536 / 128, half size.
        {{100.5f, 100.5f, 0, 1, 0, 255.0f, 1}, {84, 84, 115, 115}},
        {{100.5f, 100.5f, 0, 1, 0, 127.0f, 1}, {92, 92, 107, 107}},
    };
    for (const Case& c : cases) {
        VexelClear(&screen(), 0);
        DrawItemDraw(&c.item, &screen());
        const Box b = Painted();
        EXPECT_EQ(b.left, c.box.left) << c.item.x << " rotated " << c.item.rotated;
        EXPECT_EQ(b.top, c.box.top) << c.item.y << " rotated " << c.item.rotated;
        EXPECT_EQ(b.right, c.box.right) << c.item.x << " rotated " << c.item.rotated;
        EXPECT_EQ(b.bottom, c.box.bottom) << c.item.y << " rotated " << c.item.rotated;
    }
}
}  // namespace
