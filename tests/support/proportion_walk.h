// A walk along the axes of a proportion grid: a table, generated at build time from its rules,
// of a class serial for every combination of its axes' values (table %, crown and pavilion
// angle, ...), each cell the worst of the grades its measures take under their bands
// (data/tools/README.md, data/gia/README.md). The best cell that holds a value of one axis is
// then what that axis's own bands allow the value, whatever the other measures do. So at every
// value of every axis, and one step beyond each end (where the grid holds no cell), the walk
// expects the best cell to take the class the pinned bands give the value (beyond the axis: the
// worst class), and a stone of that cell's values, graded through the program's own lookup, the
// same. A band end that moves, in the rules or in their generator, changes the best cell on the
// end or on the step beyond it, and no second model of the grid is needed. Where another
// measure keeps every cell of a value worse than the value's own band allows, the axis names
// the grade the value gets.
#pragma once

#include "platform/db/connection.h"
#include "platform/text_case.h"
#include "support/band_walk.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <iomanip>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace facetrix::testing {

struct GridAxis {
    std::string name;
    double from, to, step;    // the axis's values
    std::vector<Band> bands;  // serials as text
    // Values whose every cell another measure grades worse than the bands do: the best
    // serial there.
    std::map<double, int> worse = {};
    // Whether a stone one step beyond either end reaches the grid (and takes the worst class);
    // not where the program refuses it before, by a range check pinned on its own.
    bool beyond = true;
};

// A cell of a grid: its value on each axis, in the order of the axes, and its serial.
struct GridCell {
    std::vector<double> values;
    int serial;
};

// For each axis, the best cell that holds each of its values (the first of the lowest serial).
using BestCells = std::vector<std::map<double, GridCell>>;

// A value on the hundredth, as the grids write their values (40.8, never 40.800000000000004).
inline double onHundredth(double value) { return std::round(value * 100) / 100; }

// Keeps the cell, its values on the hundredth, where it is the best so far of a value.
inline void keepBest(BestCells& best, GridCell cell) {
    for (double& v : cell.values) v = onHundredth(v);
    for (size_t a = 0; a < best.size(); ++a) {
        const auto [kept, added] = best[a].try_emplace(cell.values[a], cell);
        if (!added && cell.serial < kept->second.serial) kept->second = cell;
    }
}

// The best cells of an installed proportion table: one column per axis, and Serial.
inline BestCells bestRows(const db::Connection& con, const std::string& table,
                          const std::vector<std::string>& columns) {
    const db::Connection::WholeTable whole = con.readWhole(table);
    const auto index = [&](const std::string& name) {
        const auto at = std::find_if(whole.names.begin(), whole.names.end(), [&](const std::string& n) {
            return platform::toUpperAscii(n) == platform::toUpperAscii(name);
        });
        EXPECT_NE(at, whole.names.end()) << table << " has no column " << name;
        return static_cast<size_t>(at - whole.names.begin());
    };
    std::vector<size_t> at;
    for (const std::string& column : columns) at.push_back(index(column));
    const size_t serial = index("Serial");
    BestCells best(columns.size());
    for (const auto& row : whole.rows) {
        GridCell cell{{}, static_cast<int>(row[serial].toNumber())};
        for (const size_t i : at) cell.values.push_back(row[i].toNumber());
        keepBest(best, cell);
    }
    return best;
}

// Walks every axis; lookup(axis, values) is the serial the program gives a stone of those
// values (the axis walked, for a lookup that reads one axis on its own road).
inline void expectGridAxes(const std::vector<GridAxis>& axes, int worst, const BestCells& best,
                           const std::function<int(size_t, const std::vector<double>&)>& lookup,
                           const std::string& what) {
    ASSERT_EQ(best.size(), axes.size()) << what;
    for (size_t a = 0; a < axes.size(); ++a) {
        const GridAxis& axis = axes[a];
        const long last = std::lround((axis.to - axis.from) / axis.step);
        const long beyond = axis.beyond ? 1 : 0;
        const auto valueAt = [&](long i) { return onHundredth(axis.from + static_cast<double>(i) * axis.step); };
        std::set<double> walked;
        for (long i = -beyond; i <= last + beyond; ++i) {
            const double v = valueAt(i);
            walked.insert(v);
            const bool onAxis = i >= 0 && i <= last;
            int expected = onAxis ? std::stoi(classOfBands(axis.bands, v, std::to_string(worst))) : worst;
            if (const auto w = axis.worse.find(v); w != axis.worse.end()) expected = w->second;
            std::ostringstream at;
            at << what << ", " << axis.name << " " << std::setprecision(10) << v;
            const auto cell = best[a].find(v);
            EXPECT_EQ(cell == best[a].end() ? worst : cell->second.serial, expected) << at.str() << ": the best cell";
            // Where no cell holds the value, a stone of the nearest value's best cell, moved to it.
            const GridCell* stone = nullptr;
            for (long d = 0; !stone && d <= last + 1; ++d)
                for (const long j : {i - d, i + d})
                    if (const auto c = best[a].find(valueAt(j)); !stone && j >= 0 && j <= last && c != best[a].end())
                        stone = &c->second;
            if (!stone) continue;  // no cell at all: failed above
            std::vector<double> values = stone->values;
            values[a] = v;
            EXPECT_EQ(lookup(a, values), expected) << at.str() << ": a stone of the best cell, graded";
        }
        for (const auto& [v, cell] : best[a])
            EXPECT_TRUE(walked.count(v)) << what << ", " << axis.name << " " << v << " lies off the axis";
    }
}

}  // namespace facetrix::testing
