// The GIA grade grid: axes, cell offsets, the axis search and the one-byte read,
// and the range checks of the grid proportions.

#include "engines/gia/gia_grid.h"

#include "platform/plain_file.h"
#include "vb/number.h"
#include "vb/step.h"

#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace facetrix {

// Finds and reads one grade digit in a flat file of six-dimensional cells, one byte each. The axes
// list the steps of each proportion, a search turns a value into its index, the six indices
// combine into a byte offset, and the read returns the digit there. The edge nudge and the range
// check work on the proportions themselves and touch no file.
GiaGridAxes makeGiaGridAxes() {
    GiaGridAxes a;
    for (int i = 0; i < 29; ++i) a.table.push_back(44 + i);
    for (int i = 0; i < 44; ++i) a.crown.push_back(20 + 0.5 * i);
    for (int i = 0; i < 35; ++i) a.pavilion.push_back(37.2 + 0.2 * i);
    for (int i = 0; i < 9; ++i) a.star.push_back(35 + 5 * i);
    for (int i = 0; i < 8; ++i) a.lower.push_back(60 + 5 * i);
    // Halves are exact in float, which lets the float search compare with ==.
    for (int i = 0; i < 12; ++i) a.girdle.push_back(1.5f + 0.5f * static_cast<float>(i));
    return a;
}

// A value equal to an edge moves just above it: 42.5 becomes the text "42.501".
void nudgeOffBandEdge(std::string& text, double (*read)(std::string_view)) {
    for (const char* edge : {"42.5", "52.5", "62.5"})
        vb::step([&] {
            if (read(text) == vb::CDbl(edge)) text = std::string(edge) + "01";
        });
}

// Each weight is the product of the axis lengths after it: 12, 12*8=96, 96*9=864, 864*35=30240,
// 30240*44=1330560. An index of -1 must be refused beforehand: lower 1 with girdle -1 gives 11,
// another stone's cell.
std::int64_t giaGridOffset(int table, int crown, int pavilion, int star, int lower, int girdle) {
    return 1330560LL * table + 30240LL * crown + 864LL * pavilion + 96LL * star + 12LL * lower + girdle;
}

// A step is found by its text: two numbers whose texts agree differ by less than a unit
// of their 15th significant digit, so a finite step farther from the value than that is
// passed over without writing it out.
int giaAxisIndex(const std::vector<double>& axis, double value) {
    std::string wanted;
    for (size_t i = 0; i < axis.size(); ++i) {
        const double step = axis[i];
        if (std::isfinite(step) && std::isfinite(value) &&
            std::abs(step - value) > 1e-12 * std::max(std::abs(step), std::abs(value)))
            continue;
        if (wanted.empty()) wanted = vb::CStr(value);
        // Comparing texts lets a computed step such as 37.2 + 0.2 * 3 match 37.8 even when their
        // last bits differ.
        if (vb::CStr(step) == wanted) return static_cast<int>(i);
    }
    return -1;
}

int giaAxisIndex(const std::vector<float>& axis, float value) {
    for (size_t i = 0; i < axis.size(); ++i)
        if (axis[i] == value) return static_cast<int>(i);
    return -1;
}

char readGiaGridCell(const std::filesystem::path& gridFile, std::int64_t offset) {
    const platform::OpenedFile grid(gridFile);
    const std::string named = "The GIA grade grid " + gridFile.string();
    if (grid.missing()) throw GiaGridError(named + " was not found.");
    if (const auto refusal = grid.noteRefusal()) throw GiaGridError(*refusal);
    char cell = 0;
    const bool sized = grid.size() >= kGiaGridSize;
    const bool read = sized && offset >= 0 && offset < kGiaGridSize && ::pread(grid.fd(), &cell, 1, offset) == 1;
    // Tested before the cell, because a short file also leaves read false and would otherwise be
    // reported as a bad cell.
    if (!sized)
        throw GiaGridError(named + " is damaged: it is cut short (" + std::to_string(grid.size()) + " of its " +
                           std::to_string(kGiaGridSize) + " bytes).");
    if (!read || cell < '1' || cell > '5') throw GiaGridError(named + " is damaged: a cell holds no grade.");
    return cell;
}

GiaRangeResult checkGiaGridRanges(const GiaGridProportions& p) {
    GiaRangeResult r;
    // Both limits are inclusive, and NaN fails the comparison and so counts as out of range.
    // lastMessage keeps the latest failure, messageList all of them, each followed by a comma.
    auto check = [&](double value, double low, double high, const char* name) {
        if (value >= low && value <= high) return;
        r.outOfRange = true;
        r.lastMessage = std::string("Parameter ") + name + " = " + vb::CStr(value) + " is out of range";
        r.messageList += r.lastMessage + ",";
    };
    // The limits are the ends of the axes, but passing does not put a value on a step: table 44.5
    // passes, yet has no index.
    check(p.table, 44, 72, "Table");
    check(p.crown, 20, 41.5, "Crown_Angle");
    check(p.pavilion, 37.2, 44, "Pavilion Angle");
    check(p.star, 35, 75, "Star Length");
    check(p.lower, 60, 95, "Lower Half Length");
    return r;
}

}  // namespace facetrix
