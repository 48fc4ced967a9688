/*
 * Turns population samples into rows of numbers, writes them as CSV and reads CSV back into
 * columns of floats. BuildNames and SampleValues share one column order, twelve fixed columns and
 * then a mean and a spread for each gene group, and header, rows and appended samples rely on the
 * two agreeing by index. ReadStatsCsv loads a file whole and passes it to ParseStatsCsv, which
 * takes the column names from the header line, so a file with other columns is accepted too and
 * values are found by name through Column.
 */
#include "files/stats_csv.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <string_view>

namespace {
// Must equal the number of fixed names in BuildNames, or the gene values land under the wrong
// headings.
constexpr int kCountColumns = 12;   // the columns before the genes
constexpr size_t kMaxColumns = 256;
constexpr size_t kMaxCsvBytes = 512u << 20;

std::vector<std::string> BuildNames() {
    std::vector<std::string> names = {"frame",        "population",    "births",       "deaths",
                                      "eaten",        "left",          "mean_vitality", "mean_stomach",
                                      "muddiness",    "floating",      "pellet_substance", "pellets"};
    for (int g = 0; g < kGeneGroups; ++g) {
        names.push_back(std::string(GeneGroupOf(g).name) + "_mean");
        names.push_back(std::string(GeneGroupOf(g).name) + "_sd");
    }
    return names;
}

// One sample as numbers in column order.
void SampleValues(int64_t frame, const PopulationSample& s, double* out) {
    const double counts[kCountColumns] = {(double)frame,  (double)s.population,      (double)s.tally.births,
                                          (double)s.tally.deaths, (double)s.tally.eaten, (double)s.tally.left,
                                          s.meanVitality, s.meanStomach,             s.muddiness,
                                          (double)s.floating, (double)s.pelletSubstance, (double)s.pellets};
    for (int k = 0; k < kCountColumns; ++k) out[k] = counts[k];
    // Gene group g fills two places after the fixed twelve: group 3 has its mean at 18 and its
    // spread at 19, matching the _mean and _sd names.
    for (int g = 0; g < kGeneGroups; ++g) {
        out[kCountColumns + 2 * g] = s.genes[g].mean;
        out[kCountColumns + 2 * g + 1] = s.genes[g].spread;
    }
}

constexpr int kSampleColumns = kCountColumns + 2 * kGeneGroups;

bool Fail(std::string* error, size_t line, const std::string& why) {
    *error = "line " + std::to_string(line) + ": " + why;
    return false;
}

// The fields of one line, split at commas, blanks around them trimmed.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t start = 0;
    for (;;) {
        size_t comma = line.find(',', start);
        std::string_view f = line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        while (!f.empty() && (f.front() == ' ' || f.front() == '\t')) f.remove_prefix(1);
        while (!f.empty() && (f.back() == ' ' || f.back() == '\t')) f.remove_suffix(1);
        fields.push_back(f);
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
        // Stopping at 257 fields bounds the work on a very long line and still lets the caller see
        // that the limit of 256 was passed.
        if (fields.size() > kMaxColumns) return fields;
    }
}

bool Number(std::string_view field, float* out) {
    double v = 0;
    const char* end = field.data() + field.size();
    auto [ptr, ec] = std::from_chars(field.data(), end, v);
    // The whole field must be one number, so "12x" and an empty field fail. from_chars also reads
    // "inf" and "nan", which isfinite turns away, and the 3.0e38 limit keeps the cast to float in
    // range.
    if (ec != std::errc() || ptr != end || !std::isfinite(v) || std::fabs(v) > 3.0e38) return false;
    *out = (float)v;
    return true;
}
}  // namespace

const std::vector<float>* StatsColumns::Column(const char* name) const {
    for (size_t k = 0; k < names.size(); ++k)
        if (names[k] == name) return &values[k];
    return nullptr;
}

const std::vector<std::string>& StatsColumnNames() {
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const std::vector<std::string> names = BuildNames();
    return names;
}

StatsColumns EmptyStatsColumns() {
    StatsColumns c;
    c.names = StatsColumnNames();
    c.values.resize(c.names.size());
    return c;
}

// Values go in by index, so columns must have the layout that EmptyStatsColumns gives.
void AppendSample(StatsColumns& columns, int64_t frame, const PopulationSample& sample) {
    double v[kSampleColumns];
    SampleValues(frame, sample, v);
    for (int k = 0; k < kSampleColumns; ++k) columns.values[k].push_back((float)v[k]);
}

// Halves the number of rows by joining each pair. Event counts are added so that totals survive,
// while other columns keep the later sample: 1, 2, 3, 4 becomes 3, 7 for births but 2, 4 for
// population. With an odd number of rows the last one is dropped.
void MergeNeighbourSamples(StatsColumns& columns) {
    const char* const summed[] = {"births", "deaths", "eaten", "left"};
    const size_t n = columns.Rows() / 2;
    for (size_t k = 0; k < columns.names.size(); ++k) {
        bool sum = false;
        for (const char* name : summed) sum = sum || columns.names[k] == name;
        std::vector<float>& v = columns.values[k];
        // Working in place is possible because row i is written only after rows 2i and 2i + 1 are
        // read, and later pairs lie further on.
        for (size_t i = 0; i < n; ++i) v[i] = sum ? v[2 * i] + v[2 * i + 1] : v[2 * i + 1];
        v.resize(n);
    }
}

bool WriteStatsHeader(std::FILE* out) {
    const std::vector<std::string>& names = StatsColumnNames();
    for (size_t k = 0; k < names.size(); ++k)
        if (std::fprintf(out, "%s%s", k ? "," : "", names[k].c_str()) < 0) return false;
    return std::fputc('\n', out) != EOF;
}

bool WriteStatsRow(std::FILE* out, int64_t frame, const PopulationSample& sample) {
    double v[kSampleColumns];
    SampleValues(frame, sample, v);
    // Counts print as integers, the rest with six significant digits: the
    // same run always writes the same bytes.
    if (std::fprintf(out, "%lld", (long long)frame) < 0) return false;
    // Starts at 1 because the frame is already printed in full; %.6g would turn frame 1234567 into
    // 1.23457e+06.
    for (int k = 1; k < kSampleColumns; ++k)
        if (std::fprintf(out, ",%.6g", v[k]) < 0) return false;
    return std::fputc('\n', out) != EOF;
}

bool ParseStatsCsv(const uint8_t* bytes, size_t size, StatsColumns* out, std::string* error) {
    std::string_view text((const char*)bytes, size);
    // Everything is gathered in c and moved to *out at the very end, so a refused file leaves the
    // caller's columns unchanged.
    StatsColumns c;
    size_t lineNumber = 0, at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        std::string_view line = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        at = end == std::string_view::npos ? text.size() : end + 1;
        ++lineNumber;
        // Lines ending in \r\n are accepted by dropping the \r here.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find('\0') != std::string_view::npos) return Fail(error, lineNumber, "a zero byte");
        const std::vector<std::string_view> fields = Fields(line);
        if (fields.size() > kMaxColumns) return Fail(error, lineNumber, "more than 256 columns");
        if (lineNumber == 1) {
            for (std::string_view f : fields) {
                if (f.empty()) return Fail(error, 1, "a column without a name");
                // Column returns the first match, so a second column of the same name could never
                // be reached.
                for (const std::string& n : c.names)
                    if (n == f) return Fail(error, 1, "the column " + std::string(f) + " is named twice");
                c.names.emplace_back(f);
            }
            c.values.resize(c.names.size());
            continue;
        }
        // A single final line end already stops the loop; this accepts one more empty line at the
        // very end. An empty line earlier goes on to the checks below and is refused.
        if (line.empty() && at == text.size()) break;   // the line end of the last row
        if (fields.size() != c.names.size())
            return Fail(error, lineNumber,
                        std::to_string(fields.size()) + " values for " + std::to_string(c.names.size()) + " columns");
        for (size_t k = 0; k < fields.size(); ++k) {
            float v;
            if (!Number(fields[k], &v)) return Fail(error, lineNumber, "\"" + std::string(fields[k]) + "\" is not a number");
            c.values[k].push_back(v);
        }
    }
    // Reached without names only when the input has no bytes; a header with no rows below it
    // succeeds with empty columns.
    if (c.names.empty()) return Fail(error, 1, "no header line");
    *out = std::move(c);
    return true;
}

bool ReadStatsCsv(const char* path, StatsColumns* out, std::string* error) {
    // The pointer closes the file on every return path.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path, "rb"), std::fclose);
    if (!f) {
        *error = std::string("cannot open ") + path + ": " + std::strerror(errno);
        return false;
    }
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f.get())) > 0) {
        bytes.insert(bytes.end(), chunk, chunk + n);
        // Checked after each chunk, so memory use stops soon after the limit rather than growing
        // with the file.
        if (bytes.size() > kMaxCsvBytes) {
            *error = std::string(path) + " is larger than 512 MB";
            return false;
        }
    }
    // fread gives 0 both at the end and on an error; without this test a file read in part would
    // be parsed as if whole.
    if (std::ferror(f.get())) {
        *error = std::string("cannot read ") + path;
        return false;
    }
    if (!ParseStatsCsv(bytes.data(), bytes.size(), out, error)) {
        *error = std::string(path) + ", " + *error;
        return false;
    }
    return true;
}
