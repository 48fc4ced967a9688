// The statistics of a run as CSV: a header line naming the columns, then one
// line of numbers per sample. Written by batch runs, read back to draw the
// population graph.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "sim/population_stats.h"

// Samples by column, in the order of the file.
struct StatsColumns {
    std::vector<std::string> names;
    std::vector<std::vector<float>> values;   // one vector per name, all as long

    size_t Rows() const { return values.empty() ? 0 : values[0].size(); }
    // The column of that name, or null.
    const std::vector<float>* Column(const char* name) const;
};

// The columns every sample has, in order: frame, population, ..., then the
// mean and the spread of each gene group ("growth_mean", "growth_sd", ...).
const std::vector<std::string>& StatsColumnNames();
// Columns named as StatsColumnNames, empty.
StatsColumns EmptyStatsColumns();
void AppendSample(StatsColumns& columns, int64_t frame, const PopulationSample& sample);
// Every two neighbouring samples become one: the later one stands for both,
// with the births and losses of both added up (an odd last sample goes).
void MergeNeighbourSamples(StatsColumns& columns);

// false when a write failed.
bool WriteStatsHeader(std::FILE* out);
bool WriteStatsRow(std::FILE* out, int64_t frame, const PopulationSample& sample);

// A CSV from outside: a header of distinct, non-empty names, then rows of as
// many finite numbers. Any other columns than ours are kept as they are.
// false, with the reason and the line in `error`, for anything else.
bool ParseStatsCsv(const uint8_t* bytes, size_t size, StatsColumns* out, std::string* error);
bool ReadStatsCsv(const char* path, StatsColumns* out, std::string* error);
