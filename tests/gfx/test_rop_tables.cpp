/*
 * Checks how raster-op and conversion tables are created, reset and deleted. A raster-op table
 * holds one result byte for each source and destination pair, at source * 256 + destination, and a
 * neutral one returns the source. Message boxes are shared state, so the tests that inspect them
 * call headless::Reset first.
 */
#include <gtest/gtest.h>

#include <string>

#include "gfx/raster_ops.h"
#include "platform/headless/headless.h"

namespace {

TEST(RopTables, FreshTablesAreNeutral) {
    headless::Reset();
    uint8_t* rop = CreateRop();
    uint8_t* convert = CreateConvertTable();
    ASSERT_NE(rop, nullptr);
    ASSERT_NE(convert, nullptr);
    for (int s = 0; s < 256; ++s) {
        EXPECT_EQ(convert[s], s);
        for (int d = 0; d < 256; ++d) ASSERT_EQ(rop[s * 256 + d], s) << s << "," << d;
    }
    DeleteRop(rop);
    DeleteConvertTable(convert);
    EXPECT_TRUE(headless::Boxes().empty());
}

TEST(RopTables, RopInitRestoresAFilledTable) {
    uint8_t* rop = CreateRop();
    ASSERT_NE(rop, nullptr);
    for (int i = 0; i < kRopTableBytes; ++i) rop[i] = static_cast<uint8_t>(i * 7 + 3);
    RopInit(rop);
    // The high byte of the index is the source: entry 0x1234 must hold 0x12.
    for (int i = 0; i < kRopTableBytes; ++i) ASSERT_EQ(rop[i], i >> 8) << i;
    DeleteRop(rop);
}

TEST(RopTables, NullTablesAreReportedAndLeftAlone) {
    struct Case { void (*call)(); const char* context; } cases[] = {
        {[] { RopInit(nullptr); }, "RopInit: "},
        {[] { DeleteRop(nullptr); }, "DeleteRop: "},
    };
    for (auto& c : cases) {
        headless::Reset();
        c.call();
        ASSERT_EQ(headless::Boxes().size(), 1u) << c.context;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(headless::Boxes()[0].text.rfind(c.context, 0), 0u) << headless::Boxes()[0].text;
        EXPECT_NE(headless::Boxes()[0].text.find("ROPがCreateRopされていません"), std::string::npos);
    }
    headless::Reset();
    DeleteConvertTable(nullptr);   // a conversion table has no report for null
    EXPECT_TRUE(headless::Boxes().empty());
}

}  // namespace
