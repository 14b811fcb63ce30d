// Every road of the main window that makes a stone holds it to what a polished diamond may
// be: the arrows of five stop at their boxes' ranges as typing does, and a stone file is
// taken only as the same values typed would be. What is refused is named and changes
// nothing; what is taken is taken exactly.

#include "common/grading_state.h"
#include "graded_home.h"
#include "input/input_state.h"
#include "support/main_window_load.h"
#include "vb/number.h"
#include "vb/text.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using namespace facetrix;
using facetrix::testing::GradedHome;

namespace {

const std::string kStepped = "The value stepped is impossible: ";

struct Desk : GradedHome {
    Desk() : GradedHome("older_generation.txt") { road(); }
    frmgrading& w() { return window(); }
    // Runs a press and returns the message the grader is shown last ("" for none), checking
    // that a refusal (any message; one that holds `refusal` where given) left the stone, its
    // grades and every record as they were.
    template <typename Press>
    std::string saidAfter(Press press, const char* refusal = nullptr) {
        const ParamArray params = program.input.StoneParams;
        const auto tabs = program.grading.tabTexts;
        const auto records = storedRecords();
        const auto runs = program.grading.GradingRuns;
        const auto prompts = dialogs.prompts().size();
        press();
        const auto all = dialogs.prompts();
        if (all.size() == prompts) return "";
        EXPECT_EQ(all.size(), prompts + 1);
        if (refusal && all.back().find(refusal) == std::string::npos) return all.back();
        EXPECT_EQ(program.input.StoneParams, params);
        EXPECT_EQ(program.grading.tabTexts, tabs);
        EXPECT_EQ(program.grading.GradingRuns, runs);
        EXPECT_TRUE(storedRecords() == records) << "the records changed";
        return all.back();
    }
    std::string value(int entry) const { return program.input.StoneParams.at(static_cast<std::size_t>(entry)); }
};

}  // namespace

// The arrows beside "Star % ±5" and the lower half's box, pressed at each end of their range:
// each press within it moves its values by 5; the press that would leave it is refused in the
// words of a typed value out of range, and changes nothing. (The star went past 100 %, 110.1
// stored and graded; the lower half below 0.)
TEST(StoneRoadsGate, TheArrowsOfFiveStopAtTheirBoxesRanges) {
    struct Case {
        const char* what;
        int arrow;
        bool up;
        int taken;            // presses taken from the sample's values before the refusal
        const char* star;     // the star after them ("" when it does not move)
        const char* lower;    // the lower half after them
        const char* refused;  // the value the refused press names
    };
    const Case cases[] = {
        {"star up", 47, true, 9, "95.1", "78.00",
         "STAR_RATIO_PC=100.1 (a polished diamond's STAR_RATIO_PC lies from 10 to 100)"},
        {"star down", 47, false, 8, "10.1", "78.00",
         "STAR_RATIO_PC=5.1 (a polished diamond's STAR_RATIO_PC lies from 10 to 100)"},
        {"lower half up", 48, true, 4, "50.10", "98",
         "DEPTH_GIRDLE_FACET=102.6 (a polished diamond's DEPTH_GIRDLE_FACET lies from 10 to 100)"},
        {"lower half down", 48, false, 13, "50.10", "13",
         "DEPTH_GIRDLE_FACET=7.6 (a polished diamond's DEPTH_GIRDLE_FACET lies from 10 to 100)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Desk t;
        ASSERT_EQ(vb::Val(t.value(stone::Star)), 50.1);
        ASSERT_EQ(vb::Val(t.value(stone::LowerHalf)), 78);
        for (int i = 0; i < c.taken; ++i) {
            const std::string before = t.value(c.arrow == 47 ? stone::Star : stone::LowerHalf);
            EXPECT_EQ(t.saidAfter([&] { t.w().UpDown[c.arrow].userStep(c.up); }), "") << i;
            EXPECT_NEAR(vb::Val(t.value(c.arrow == 47 ? stone::Star : stone::LowerHalf)),
                        vb::Val(before) + (c.up ? 5 : -5), 1e-9)
                << i;
        }
        EXPECT_EQ(vb::Val(t.value(stone::Star)), vb::Val(c.star));
        EXPECT_EQ(vb::Val(t.value(stone::LowerHalf)), vb::Val(c.lower));
        EXPECT_EQ(vb::Val(t.reportRow("YK08_ACTUAL").at(c.arrow == 47 ? "ACT_STAR_PC" : "ACT_LOWER_HALVES_PC")),
                  vb::Val(c.arrow == 47 ? c.star : c.lower));
        // Ten presses more at the end: each refused, nothing changes.
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(t.saidAfter([&] { t.w().UpDown[c.arrow].userStep(c.up); }),
                      kStepped + c.refused + ". It was not taken: nothing was graded or stored.")
                << i;
        // The other way is taken again.
        EXPECT_EQ(t.saidAfter([&] { t.w().UpDown[c.arrow].userStep(!c.up); }), "");
        t.program.forms.closeDown();
    }
}

namespace {

// The sample stone graded and saved as "whole.ykd": its stone as loaded and as edited.
struct SavedSample {
    std::vector<std::string> loaded, edited;
};
SavedSample savedSample(Desk& t) {
    t.dialogs.answerSaveFile((t.home() / "whole.ykd").string());
    t.w().MnuSaveYKData.click();
    const auto lines = vb::Split(t.read("whole.ykd"), "\r\n");
    EXPECT_GE(lines.size(), 3u);
    return {vb::Split(lines.at(0), ","), vb::Split(lines.at(2), ",")};
}

}  // namespace

// Stone files edited by hand, at and beside each agreement their values must keep and with
// the values no typed edit gives: a file whose edit no typed value could make is refused by
// name and changes nothing; the others are taken exactly as they are written. (A crown
// painting of 5, a total depth of 70 % beside parts adding up to 61.49 %, a pavilion angle of
// 50° beside a pavilion depth of 43.07 % were taken, graded and stored.)
TEST(StoneRoadsGate, AStoneFileIsTakenOnlyAsTheSameValuesTyped) {
    Desk t;
    const SavedSample saved = savedSample(t);
    ASSERT_EQ(saved.edited.size(), 54u);
    ASSERT_EQ(saved.edited[stone::CrownPainting], "0.35");
    struct Case {
        const char* what;
        std::map<int, std::string> edit;  // "-": a value that follows from the others, left out
        const char* refused;              // the words of the refusal; nullptr: taken
    };
    const std::string agree = " (a polished diamond's values of one measure agree within 1)";
    const std::string totalSays =
        "TOTAL_DEPTH_PC=62.50 where CROWN_HEIGHT_PC=15.02, GIRDLE_WIDE_BEZEL=3.40 and "
        "PAVILION_DEPTH_PC=43.07 add up to 61.49" +
        agree;
    const Case cases[] = {
        {"a crown painting of 5",
         {{stone::CrownPainting, "5"}},
         "holds CRN_PAINTING_DEG_AVG=5 where its stone as loaded holds 0.35"},
        {"a pavilion painting of -2", {{stone::PavilionPainting, "-2"}}, "holds PAV_PAINTING_DEG_AVG=-2"},
        {"a total depth of 70",
         {{stone::TotalDepth, "70"}, {stone::TotalDepthMm, "4.515"}},
         "TOTAL_DEPTH_PC=70.00 where CROWN_HEIGHT_PC=15.02, GIRDLE_WIDE_BEZEL=3.40 and PAVILION_DEPTH_PC=43.07 add up "
         "to 61.49"},
        {"a total depth of 62.5", {{stone::TotalDepth, "62.5"}, {stone::TotalDepthMm, "4.031"}}, totalSays.c_str()},
        {"a total depth of 62.49", {{stone::TotalDepth, "62.49"}, {stone::TotalDepthMm, "4.031"}}, nullptr},
        {"a pavilion angle of 50",
         {{stone::PavilionAngle, "50"}},
         "PAVILION_DEPTH_PC=43.07 where PAVILION_ANGLE_DEG=50.00 with CULET_PC=0.20 gives"},
        {"a pavilion angle of 41.5",
         {{stone::PavilionAngle, "41.5"}},
         "PAVILION_DEPTH_PC=43.07 where PAVILION_ANGLE_DEG=41.50 with CULET_PC=0.20 gives 44.14 to 44.24"},
        {"a pavilion angle of 41.45", {{stone::PavilionAngle, "41.45"}}, nullptr},
        {"a star of 52.5", {{stone::Star, "52.5"}}, nullptr},
        {"a table of 52.5 with its crown",
         {{stone::Table, "52.5"},
          {stone::CrownHeight, "16.32"},
          {stone::TotalDepth, "62.79"},
          {stone::TableMm, "3.386"},
          {stone::CrownHeightMm, "1.053"},
          {stone::TotalDepthMm, "4.050"}},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto edited = saved.edited;
        for (const auto& [i, value] : c.edit) edited[static_cast<std::size_t>(i)] = value;
        t.write("case.ykd", vb::Join(saved.loaded, ",") + "\r\n#\r\n" + vb::Join(edited, ",") + "\r\n");
        t.dialogs.answerOpenFile((t.home() / "case.ykd").string());
        const std::string said = t.saidAfter([&] { t.w().MnuOpen.click(); }, "This is not a stone file");
        if (c.refused) {
            EXPECT_NE(said.find("This is not a stone file"), std::string::npos) << said;
            EXPECT_NE(said.find(c.refused), std::string::npos) << said;
            continue;
        }
        EXPECT_EQ(said.find("This is not a stone file"), std::string::npos) << said;
        for (const auto& [i, value] : c.edit)
            if (value != "-") {
                EXPECT_EQ(t.value(i), value) << i;
            }
    }
    t.program.forms.closeDown();
}

// A star or a table of exactly 52.5 stays 52.5, whatever grades it: a star a stone file holds
// in both its blocks, a table typed; in the stone, its records and the file saved again, and
// no value is named edited that nobody edited. (The GIA grid's nudge off the band's edge was
// written into the stone: 52.501 stored, a row for the star in the edits, and "Save..."
// wrote 52.501 back while the box showed 52.5.)
TEST(StoneRoadsGate, AValueOnAGradeBandsEdgeIsStoredAsWritten) {
    for (const int entry : {stone::Star, stone::Table}) {
        SCOPED_TRACE(entry);
        Desk t;
        SavedSample saved = savedSample(t);
        const auto at = static_cast<std::size_t>(entry);
        if (entry == stone::Star) {
            saved.loaded[at] = saved.edited[at] = "52.5";
            t.write("edge.ykd", vb::Join(saved.loaded, ",") + "\r\n#\r\n" + vb::Join(saved.edited, ",") + "\r\n");
            t.dialogs.answerOpenFile((t.home() / "edge.ykd").string());
            const std::string said = t.saidAfter([&] { t.w().MnuOpen.click(); }, "This is not a stone file");
            ASSERT_EQ(said.find("This is not a stone file"), std::string::npos) << said;
            EXPECT_EQ(t.program.input.ActualParams.at(at), "52.5");
            for (auto& row : t.reportRows("Select FIELD, LOADED from YK08_ACTUAL_EDITS"))
                ADD_FAILURE() << "named edited: " << row["FIELD"] << " as loaded " << row["LOADED"];
        } else {
            EXPECT_EQ(t.saidAfter([&] { typeIntoBox(t.w(), stone::Table, "52.5"); }), "");
        }
        EXPECT_EQ(t.value(entry), "52.5");
        const char* column = entry == stone::Star ? "STAR_PC" : "TABLE_PC";
        EXPECT_EQ(vb::Val(t.reportRow("YK08_ACTUAL").at(std::string("ACT_") + column)), 52.5);
        // Every laboratory's tile grades it again as it stands.
        for (int lab = 0; lab <= 7; ++lab) t.w().TbPic[lab].Click();
        EXPECT_EQ(t.value(entry), "52.5");
        EXPECT_EQ(t.w().TeBox[entry].Text().rfind("52.5", 0), 0u) << t.w().TeBox[entry].Text();
        // "Save..." writes what the box shows, back to the stone's file.
        const std::filesystem::path file = t.program.input.CurrentStoneFile;
        std::filesystem::remove(file);
        t.w().MnuSaveYKData.click();
        const auto lines = vb::Split(t.read(file.filename().string()), "\r\n");
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(vb::Split(lines[2], ",").at(at), "52.5");
        if (entry == stone::Star) {
            EXPECT_EQ(vb::Split(lines[0], ",").at(at), "52.5");
        }
        t.program.forms.closeDown();
    }
}
