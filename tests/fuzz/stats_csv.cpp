// Statistics CSV files from outside bytes, as the population graph reads
// them: whatever is taken in has distinct named columns of one length and
// only finite numbers, and merging neighbours keeps them so.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "files/stats_csv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StatsColumns c;
    std::string error;
    if (!ParseStatsCsv(data, size, &c, &error)) {
        if (error.empty()) __builtin_trap();   // every refusal says why
        return 0;
    }
    if (c.names.empty() || c.values.size() != c.names.size()) __builtin_trap();
    const std::set<std::string> distinct(c.names.begin(), c.names.end());
    if (distinct.size() != c.names.size()) __builtin_trap();
    for (size_t k = 0; k < c.names.size(); ++k) {
        if (c.names[k].empty() || c.values[k].size() != c.Rows() || c.Column(c.names[k].c_str()) != &c.values[k])
            __builtin_trap();
        for (float v : c.values[k])
            if (!std::isfinite(v)) __builtin_trap();
    }
    const size_t rows = c.Rows();
    MergeNeighbourSamples(c);
    for (const std::vector<float>& v : c.values)
        if (v.size() != rows / 2) __builtin_trap();
    return 0;
}
