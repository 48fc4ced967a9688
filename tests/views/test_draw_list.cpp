#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "sim/random.h"
#include "views/draw_list.h"

namespace {
TEST(DrawList, PerspectivePullsDeepItemsToTheMiddle) {
    DrawItem e;
    DrawItemSet(&e, 5, 100, 40, 60, 0, 1, 17);
    EXPECT_FLOAT_EQ(e.x, 40);
    EXPECT_FLOAT_EQ(e.y, 60);
    EXPECT_FLOAT_EQ(e.size, 100);
    EXPECT_EQ(e.pattern, 5);
    EXPECT_EQ(e.rotated, 1);
    EXPECT_EQ(e.angle, 17);
    DrawItemSet(&e, 5, 100, 40, 60, 400, 0, 0);
    EXPECT_FLOAT_EQ(e.x, 120);   // halfway to 200
    EXPECT_FLOAT_EQ(e.y, 130);
    EXPECT_FLOAT_EQ(e.size, 50);
    EXPECT_FLOAT_EQ(e.depth, 400);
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

TEST(DrawList, AFullListTakesNoMoreEntries) {
    static DrawList list;
    list.count = 0;
    for (int i = 0; i < kDrawListSize; ++i) ASSERT_TRUE(list.Add(1, 1, 0, 0, 0, 0, 0));
    EXPECT_FALSE(list.Add(1, 1, 0, 0, 0, 0, 0));
    EXPECT_EQ(list.count, kDrawListSize);
}
}  // namespace
