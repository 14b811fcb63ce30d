// The GIA grade grid: one grade digit per combination of table, crown angle, pavilion
// angle, star, lower half and girdle, read one byte per grading by its cell offset.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace facetrix {

// Names of the grid and of the GIA grade database beside the program, and of the two
// stored parts each is shipped as (joined byte for byte, first then second).
inline constexpr const char* kGiaGridFileName = "GIAGrid.dat";
inline constexpr const char* kGiaGradeDatabaseName = "GIAGrade.mdb";
inline constexpr const char* kStoredPartSuffix1 = ".part1";
inline constexpr const char* kStoredPartSuffix2 = ".part2";

inline constexpr std::int64_t kGiaGridSize = 38586240;

// The six axis value lists, each computed as start + i x step.
struct GiaGridAxes {
    std::vector<double> table, crown, pavilion, star, lower;
    std::vector<float> girdle;
};
GiaGridAxes makeGiaGridAxes();

// Byte offset of the cell of the index tuple; the girdle varies fastest.
std::int64_t giaGridOffset(int table, int crown, int pavilion, int star, int lower, int girdle);

// The first index whose axis value has the same 15-digit text as value; -1 when none.
int giaAxisIndex(const std::vector<double>& axis, double value);
// The girdle axis is compared in single precision.
int giaAxisIndex(const std::vector<float>& axis, float value);

// A text whose value lies exactly on a band edge that the grid splits (42.5, 52.5 or
// 62.5) becomes that edge moved just past it ("42.501"). read gives the text's value:
// vb::Val takes its leading number ("42.5 x" is moved too), vb::CDbl fails on a text that
// is no number, which then stays as it is.
void nudgeOffBandEdge(std::string& text, double (*read)(std::string_view));

// A grid that cannot give a grade: missing, shorter than the grid, or a cell that
// holds no grade digit.
class GiaGridError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the grade digit ('1' to '5') at offset from the grid file, without loading
// the file. GiaGridError when the file is missing, short or the byte is no digit.
char readGiaGridCell(const std::filesystem::path& gridFile, std::int64_t offset);

// The five range checks of the grid proportions, in order, and their messages.
struct GiaGridProportions {
    int16_t table = 0;
    double crown = 0, pavilion = 0, star = 0, lower = 0;
};
struct GiaRangeResult {
    bool outOfRange = false;
    std::string lastMessage;  // the last check that failed
    std::string messageList;  // every failed check's message followed by ","
};
GiaRangeResult checkGiaGridRanges(const GiaGridProportions& p);

}  // namespace facetrix
