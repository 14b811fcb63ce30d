// Pinning a record's columns: one fixture stone whose values all differ (its parameter
// entries, its GIA-rounded set, every laboratory's result, the window's captions and the
// symmetry details), and one check that each column of a record holds the value its
// source gives it. Two columns hold one value only where the record layout makes them
// one figure, so a value written into another column, or two columns exchanged, shows.
#pragma once

#include "common/grading_state.h"
#include "common/lab_result.h"
#include "common/laboratory.h"
#include "common/result_panel.h"
#include "common/symmetry_state.h"
#include "engines/gia/gia_state.h"
#include "grading/lab_results.h"
#include "input/input_state.h"
#include "input/stone_params.h"
#include "program.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace facetrix::testing {

// The value of entry i of the stone: its own number twice ("26.26"), so no two entries
// hold the same.
inline std::string distinctValue(int i) {
    char text[16];
    std::snprintf(text, sizeof text, "%d.%02d", i, i);
    return text;
}

// A text naming a laboratory's field of one sub-grade ("AGS 6 name"): no two alike.
inline std::string distinctText(int lab, int item, const char* field) {
    static const char* const names[] = {"AGS", "AGS Gold", "GIA", "H&A", "HRD 2009", "IGI", "User", "IIDGR"};
    return names[lab] + std::string(" ") + std::to_string(item) + " " + field;
}

// A laboratory's result with every field of its own: each sub-grade's value, serial, name,
// colour, word and its first lookup, each girdle reading, and the grade; `grading` is
// appended to each, so that another grading's result differs in every field too.
inline LabResult distinctResult(int l, const std::string& grading = "") {
    LabResult r(l);
    const auto text = [&](int item, const char* field) { return distinctText(l, item, field) + grading; };
    for (int i = 0; i < gradeItem::kCount; ++i) {
        SubGrade& s = r[static_cast<gradeItem::Item>(i)];
        s.value = text(i, "value");
        s.serial = text(i, "serial");
        s.name = text(i, "name");
        s.colour = text(i, "colour");
        s.word = text(i, "word");
        s.wordColour = text(i, "word colour");
        s.firstSerial = text(i, "first serial");
        s.firstName = text(i, "first name");
    }
    for (size_t g = 0; g < r.girdle.size(); ++g) {
        r.girdle[g].value = text(100 + static_cast<int>(g), "girdle value");
        r.girdle[g].word = text(100 + static_cast<int>(g), "girdle word");
    }
    r.girdleMinWord = text(200, "thinnest");
    r.girdleMaxWord = text(201, "thickest");
    r.grade = text(300, "grade");
    return r;
}

// Every laboratory's result, as distinctResult makes it.
inline void fillDistinctResults(Program& program, const std::string& grading = "") {
    for (int l = lab::AGS; l <= lab::IIDGR; ++l) shownResult(program, l) = distinctResult(l, grading);
}

// The fixture stone: a round brilliant whose parameter entries, GIA-rounded set, FacetWare
// figures, laboratory results, result panel captions and symmetry details all differ.
// The GIA-rounded set is chosen so that each of the FacetWare steps it goes through
// (whole numbers, halves, fives, tenths) gives a figure of its own.
inline void fillDistinctStone(Program& program) {
    auto& in = program.input;
    for (size_t i = 0; i < in.StoneParams.size(); ++i) in.StoneParams[i] = distinctValue(static_cast<int>(i));
    in.StoneParams[stone::CuttingType] = "Brilliant";
    in.StoneLoaded = true;
    auto& G = in.GiaRoundedParams;
    G.Diameter = 6.4567;
    G.Table = 56.6;
    G.CrownAngle = 34.3;
    G.PavilionAngle = 40.85;
    G.CrownHeight = 15.2;
    G.PavilionDepth = 43.1;
    G.Star = 52.6;
    G.LowerDepth = 77.62;
    G.LowerLength = 77.4;
    G.Culet = 0.63;
    G.TotalDepth = 61.54;
    G.Girdle = 3.26;
    G.GirdleMin = 2.84;
    G.GirdleMax = 3.66;
    G.StarAngle = 22.04;
    G.UpperAngle = 41.96;
    G.LowerHalvesAngle = 41.73f;
    in.FacetWareCrownPainting = 0.71;
    in.FacetWarePavilionPainting = 0.52;
    in.FacetWarePaintingSum = 1.23;
    in.FacetWareTotalDepth = "61.58";
    in.LgmValue = "75.33";
    in.StoneId = "S-7";
    in.StoneIdCounter = "3";
    in.StoneIdWithCounter = "S-7_3";
    program.gia.FacetWareStar = 50;
    program.gia.FacetWareLower = 80;
    program.gia.FacetWareFormShown = true;
    program.gia.DigPaintText = "the digging and painting";
    fillDistinctResults(program);
    // The window's captions, each naming its row, and every laboratory's rows, each naming
    // its laboratory and row.
    for (int row = 0; row < panelRow::kCount; ++row) {
        const auto r = static_cast<panelRow::Row>(row);
        program.grading.panel.set(r, "panel " + std::to_string(row));
        for (int l = lab::AGS; l <= lab::IIDGR; ++l)
            program.grading.labPanels[static_cast<std::size_t>(l)].set(
                r, "lab " + std::to_string(l) + " panel " + std::to_string(row));
    }
    // The symmetry details, each cell naming its place.
    for (auto* table : {&program.symmetry.SymDetailTable, &program.symmetry.RecutSymDetailTable})
        for (size_t row = 0; row < table->size(); ++row)
            for (size_t column = 0; column < (*table)[row].size(); ++column)
                (*table)[row][column] =
                    std::string(table == &program.symmetry.SymDetailTable ? "measured " : "recut ") +
                    std::to_string(row) + "/" + std::to_string(column);
    auto& details = program.symmetry.SymmetryDetails;
    for (size_t i = 0; i < details.size(); ++i) details[i] = "detail " + std::to_string(i);
}

// A record's row: its columns' texts by name, "<null>" for a Null value.
using RecordRow = std::map<std::string, std::string>;

// Each column of the row holds its value, and every column the row has is named: as one
// of `expected` or of `unwritten` (those the writer leaves alone, checked to hold
// nothing). Two expected columns may hold one value only when `alike` names them
// together as one figure.
inline void expectColumns(const RecordRow& row, const std::vector<std::pair<std::string, std::string>>& expected,
                          const std::set<std::string>& unwritten = {},
                          const std::vector<std::set<std::string>>& alike = {}) {
    std::set<std::string> named;
    std::map<std::string, std::string> columnOfValue;
    for (const auto& [column, value] : expected) {
        named.insert(column);
        const auto it = row.find(column);
        if (it == row.end()) {
            ADD_FAILURE() << "the record has no column " << column;
            continue;
        }
        EXPECT_EQ(it->second, value) << column;
        const auto [first, added] = columnOfValue.emplace(value, column);
        if (added) continue;
        const bool oneFigure = std::any_of(alike.begin(), alike.end(), [&](const std::set<std::string>& group) {
            return group.count(first->second) && group.count(column);
        });
        EXPECT_TRUE(oneFigure) << column << " and " << first->second << " expect one value, " << value
                               << ": an exchange of the two would not show";
    }
    for (const std::string& column : unwritten) {
        named.insert(column);
        const auto it = row.find(column);
        if (it != row.end()) {
            EXPECT_EQ(it->second, "<null>") << column << " is left unwritten";
        }
    }
    for (const auto& [column, value] : row)
        EXPECT_TRUE(named.count(column)) << "the record's column " << column << " (" << value << ") is not pinned";
}

}  // namespace facetrix::testing
