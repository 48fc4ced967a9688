// The statistics CSV: what a run writes reads back the same, and a damaged
// file is refused with the line and the reason.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "files/stats_csv.h"
#include "support/test_folder.h"

namespace {
PopulationSample Sample(int population, int births, float vitality, float growth) {
    PopulationSample s;
    s.population = population;
    s.tally.births = births;
    s.tally.deaths = 1;
    s.meanVitality = vitality;
    s.muddiness = 0.125f;
    s.genes[GeneGrowth] = {growth, 2.5f};
    s.genes[GeneMaxSize] = {200, 30};
    return s;
}

// Passes the length along with the bytes, so a text may hold a zero byte.
bool Parse(const std::string& text, StatsColumns* c, std::string* error) {
    return ParseStatsCsv((const uint8_t*)text.data(), text.size(), c, error);
}

TEST(StatsCsv, WhatARunWritesReadsBackByColumn) {
    const std::string path = TestTempBase() + ".csv";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    ASSERT_TRUE(WriteStatsHeader(f));
    ASSERT_TRUE(WriteStatsRow(f, 0, Sample(50, 0, 200, 51.25f)));
    ASSERT_TRUE(WriteStatsRow(f, 1000000, Sample(37, 4, 123.456f, 60)));
    // Closing flushes the buffered rows; the file is read by its path right after.
    std::fclose(f);

    StatsColumns c;
    std::string error;
    ASSERT_TRUE(ReadStatsCsv(path.c_str(), &c, &error)) << error;
    EXPECT_EQ(c.names, StatsColumnNames());
    // Twelve columns for the run itself, then a mean and a deviation for each gene group.
    EXPECT_EQ(c.names.size(), 12u + 2 * kGeneGroups);
    ASSERT_EQ(c.Rows(), 2u);
    EXPECT_EQ((*c.Column("frame"))[1], 1000000);
    EXPECT_EQ((*c.Column("population"))[1], 37);
    EXPECT_EQ((*c.Column("births"))[1], 4);
    EXPECT_EQ((*c.Column("deaths"))[0], 1);
    EXPECT_FLOAT_EQ((*c.Column("mean_vitality"))[1], 123.456f);
    EXPECT_FLOAT_EQ((*c.Column("muddiness"))[0], 0.125f);
    EXPECT_FLOAT_EQ((*c.Column("growth_mean"))[0], 51.25f);
    EXPECT_FLOAT_EQ((*c.Column("growth_sd"))[0], 2.5f);
    EXPECT_FLOAT_EQ((*c.Column("max_size_mean"))[1], 200);
    EXPECT_EQ(c.Column("no_such_column"), nullptr);

    // The page's history keeps its samples in the same columns.
    StatsColumns page = EmptyStatsColumns();
    AppendSample(page, 0, Sample(50, 0, 200, 51.25f));
    EXPECT_EQ(page.names, c.names);
    for (size_t k = 0; k < c.names.size(); ++k) EXPECT_FLOAT_EQ(page.values[k][0], c.values[k][0]) << c.names[k];
}

TEST(StatsCsv, ReadsOtherWritersLineEndsAndBlanks) {
    StatsColumns c;
    std::string error;
    ASSERT_TRUE(Parse("frame, population\r\n0, 50\r\n100 ,49.5\r\n", &c, &error)) << error;
    ASSERT_EQ(c.Rows(), 2u);
    EXPECT_EQ(c.names[1], "population");
    EXPECT_FLOAT_EQ((*c.Column("population"))[1], 49.5f);
    // The same c is used again, so a parse must drop the columns and rows of the one before; the
    // header alone then leaves 0 rows.
    ASSERT_TRUE(Parse("frame,population\n0,1e2", &c, &error)) << error;   // no line end at the end
    EXPECT_EQ((*c.Column("population"))[0], 100);
    ASSERT_TRUE(Parse("frame\n", &c, &error)) << error;
    EXPECT_EQ(c.Rows(), 0u);
}

TEST(StatsCsv, RefusesADamagedFileWithTheLineAndTheReason) {
    struct Case { std::string text, error; };
    // A blank line counts as one empty value, hence 1 values for 2 columns. 1e300 is a finite
    // double but too large for a float, and it is refused like nan. The text with a zero byte is
    // built with its length, since a plain C string would end there. 300 commas make 301 columns,
    // which is reported before their empty names are.
    const Case cases[] = {
        {"", "line 1: no header line"},
        {"frame,,population\n", "line 1: a column without a name"},
        {"frame,frame\n", "line 1: the column frame is named twice"},
        {"frame,population\n0,50\n1\n", "line 3: 1 values for 2 columns"},
        {"frame,population\n0,50,7\n", "line 2: 3 values for 2 columns"},
        {"frame,population\n0,fifty\n", "line 2: \"fifty\" is not a number"},
        {"frame,population\n0,nan\n", "line 2: \"nan\" is not a number"},
        {"frame,population\n0,inf\n", "line 2: \"inf\" is not a number"},
        {"frame,population\n0,1e300\n", "line 2: \"1e300\" is not a number"},
        {"frame,population\n0,\n", "line 2: \"\" is not a number"},
        {"frame,population\n\n0,1\n", "line 2: 1 values for 2 columns"},
        {std::string("frame\n0\0\n", 10), "line 2: a zero byte"},
        {"a" + std::string(300, ',') + "\n", "line 1: more than 256 columns"},
    };
    for (const Case& c : cases) {
        StatsColumns out;
        std::string error;
        EXPECT_FALSE(Parse(c.text, &out, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    StatsColumns out;
    std::string error;
    EXPECT_FALSE(ReadStatsCsv((TestTempBase() + "_missing.csv").c_str(), &out, &error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

TEST(StatsCsv, MergingNeighboursAddsTheCountsAndKeepsTheLaterState) {
    StatsColumns c = EmptyStatsColumns();
    for (int k = 0; k < 5; ++k) AppendSample(c, 100 * k, Sample(50 - k, k, 200.0f - k, 10.0f * k));
    // Samples 0 and 1 become one, and so do 2 and 3. Births and deaths add up, 2 + 3 = 5 and 1 + 1
    // = 2, while the frame 300, the population 47 and the growth 30 come from the later sample.
    MergeNeighbourSamples(c);
    ASSERT_EQ(c.Rows(), 2u);   // the odd fifth sample goes
    EXPECT_EQ((*c.Column("frame"))[0], 100);
    EXPECT_EQ((*c.Column("frame"))[1], 300);
    EXPECT_EQ((*c.Column("population"))[1], 47);
    EXPECT_EQ((*c.Column("births"))[0], 0 + 1);
    EXPECT_EQ((*c.Column("births"))[1], 2 + 3);
    EXPECT_EQ((*c.Column("deaths"))[1], 2);
    EXPECT_FLOAT_EQ((*c.Column("growth_mean"))[1], 30);
}
}  // namespace
