// The windowless road grades the chosen pair and every pair of the shape with the GIA
// symmetry step run whole once per state: it stores, and the program holds, what the
// same road stores and holds with every pair graded and every step run whole.

#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/result_panel.h"
#include "common/symmetry_state.h"
#include "engines/gia/gia_state.h"
#include "graded_home.h"
#include "grading/lab_results.h"
#include "input/input_state.h"
#include "multigrade/multigrade_state.h"
#include "vb/text.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace facetrix;
using facetrix::testing::GradedHome;

namespace {

// The tables the pairs' gradings write, row by row.
std::vector<std::vector<std::map<std::string, std::string>>> pairRecords(GradedHome& t) {
    std::vector<std::vector<std::map<std::string, std::string>>> out;
    for (const char* table : {"RoundCutSym", "Roundcutsym_1", "Roundcutsym_2", "Roundcutsym_6", "YK08_FACETWARE",
                              "GIA_Facetware_SYM", "UserData", "YK08_ACTUAL"})
        out.push_back(t.reportRows(std::string("Select * from ") + table + " order by rowid"));
    return out;
}

// What the program holds of the stone, its grades and its symmetry after the road.
std::vector<std::string> held(Program& program) {
    std::vector<std::string> out(program.input.StoneParams.begin(), program.input.StoneParams.end());
    out.insert(out.end(), program.input.RecutParams.begin(), program.input.RecutParams.end());
    for (const auto* table : {&program.symmetry.SymDetailTable, &program.symmetry.RecutSymDetailTable})
        for (const auto& row : *table) out.insert(out.end(), row.begin(), row.end());
    for (int row = 0; row < panelRow::kCount; ++row)
        out.push_back(program.grading.panel[static_cast<panelRow::Row>(row)]);
    out.push_back(std::to_string(program.input.SpreadPercent));
    out.push_back(program.gia.result.notes.gridClass + "|" + program.gia.result.notes.girdleClass);
    out.push_back(shownResult(program, lab::AGS).grade + "|" + shownResult(program, lab::IIDGR).grade + "|" +
                  shownResult(program, lab::GIA).grade);
    return out;
}

}  // namespace

TEST(PairGradingsRoad, StoreAndHoldWhatGradingEveryPairWholeDoes) {
    for (const char* sample : {"older_generation.txt", "poor_stone.txt"})
        for (const bool automatic : {false, true}) {
            SCOPED_TRACE(std::string(sample) + (automatic ? " with the automatic recut and border checks" : ""));
            std::unique_ptr<GradedHome> runs[2];
            for (const bool whole : {true, false}) {
                auto& t = runs[whole ? 0 : 1];
                t = std::make_unique<GradedHome>(sample);
                if (automatic)
                    t->options({{"AutoRecut", "1"},
                                {"AutoRemove_Border", "1"},
                                {"Extensive Borderline Checking", "1"},
                                {"Borderline Checking", "1"},
                                {"Double", "1"},
                                {"Str", "50.0"},
                                {"Upr", "80.0"},
                                {"Lmt", "99"}});
                t->program.multigrade.PairGradingsWhole = whole;
                t->road();
            }
            GradedHome& whole = *runs[0];
            GradedHome& reused = *runs[1];
            // The repeated steps were not run again: the stone was graded fewer times.
            EXPECT_LT(reused.program.grading.GradingRuns, whole.program.grading.GradingRuns);
            const auto records = pairRecords(whole);
            ASSERT_EQ(records.front().size(), 8u);  // a row for every pair of the shape
            // The GIA symmetry class in the first pair's row (its column spelled as the table has it).
            std::string symmetry;
            for (const auto& [column, value] : records.front().front())
                if (vb::UCase(column) == "SYM_OVER") symmetry = value;
            EXPECT_EQ(symmetry.rfind("GIA-", 0), 0u) << symmetry;
            EXPECT_EQ(pairRecords(reused), records);
            EXPECT_EQ(held(reused.program), held(whole.program));
            EXPECT_FALSE(reused.program.multigrade.GiaSymmetryPassOpen);
            EXPECT_FALSE(reused.program.multigrade.GiaSymmetryLeft);
        }
}
