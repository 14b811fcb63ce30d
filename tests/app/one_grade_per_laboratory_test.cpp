// A laboratory gives a stone one grade: at both sides of a band end of a value it grades,
// its tile, its table of sub-grades, the stone record, its pair row as the main window
// grades it (Ctrl+H) and as the report window grades it ("New Reports") and the windowless
// printout say the same, and that grade and the value's sub-grade are the ones its bands
// give. The stones are the older sample, graded best by every laboratory, with one value
// moved: the key, its per-facet values, its extremes and mean and its millimetres.

#include "app/run_report.h"
#include "common/laboratory.h"
#include "forms/windows/report_form.h"
#include "graded_home.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace facetrix;
using facetrix::testing::GradedHome;

namespace {

struct Laboratory {
    int tab;
    const char* cutLab;  // its name in the result table
    const char* table;   // its table of sub-grades
    const char* title;   // its heading in the printout
    const char* record;  // its grade's column in the stone record, "" for none
};
const Laboratory kAgs{lab::AGS, "AGS", "YK08_AGS", "AGS", "ACT_AGS_OVERALL_GRADE"};
const Laboratory kAgsGold{lab::AGSGold, "AGS GOLD", "YK08_AGSGOLD", "AGS Gold", ""};
const Laboratory kGia{lab::GIA, "GIA", "YK08_GIA", "GIA", "ACT_GIA_OVERALL_GRADE"};
const Laboratory kHeartsArrows{lab::HRDHeartsArrows, "HRD HA", "YK08_HA", "HRD Hearts & Arrows", ""};
const Laboratory kHrd2009{lab::HRD2009, "HRD-2009", "YK08_HRD09", "HRD 2009", ""};
const Laboratory kIgi{lab::IGI, "IGI", "YK08_IGI", "IGI", ""};
const Laboratory kUserLab{lab::UserLab, "USERLAB", "YK08_USERLAB", "User laboratory USERLAB", ""};
const Laboratory kIidgr{lab::IIDGR, "IIDGR", "YK08_IIDGR", "IIDGR", ""};

// A value of the export moved to `value`.
struct Move {
    const char* key;
    const char* value;
};

struct Case {
    std::vector<Move> moves;
    const char* column;    // the value's sub-grade in the laboratory's table ("A_" and this)
    const char* subGrade;  // its class there
    const char* grade;     // the laboratory's grade
};

// The millimetre key of a key in per cent of the diameter, "" for none.
std::string millimetreKey(const std::string& key) {
    if (key.ends_with("_PC")) return key.substr(0, key.size() - 3) + "_MM";
    if (key.starts_with("GIRDLE_")) return key + "_MM";
    return {};
}

// Every line of the family of `key` (the key, its per-facet values, its extremes and mean)
// takes the value, its spread 0; its millimetre family the value's length on the sample's
// 6.450 mm.
std::string moved(const std::string& text, const Move& move) {
    const std::string key = move.key, mm = millimetreKey(key);
    char length[32];
    std::snprintf(length, sizeof length, "%.3f", std::stod(move.value) * 6.45 / 100);
    const auto member = [](const std::string& name, const std::string& family) {
        if (family.empty()) return false;
        if (name == family) return true;
        if (!name.starts_with(family + "_")) return false;
        const std::string rest = name.substr(family.size() + 1);
        return rest == "MIN" || rest == "MAX" || rest == "AVG" || rest == "DEV" ||
               rest.find_first_not_of("0123456789") == std::string::npos;
    };
    std::istringstream in(text);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        const auto eq = line.find('=');
        const std::string name = line.substr(0, eq);
        if (eq != std::string::npos) {
            const bool spread = name.ends_with("_DEV");
            if (member(name, key)) line = name + "=" + (spread ? "0.00" : move.value) + "\r";
            if (member(name, mm)) line = name + "=" + (spread ? "0.000" : length) + "\r";
        }
        out += line + "\n";
    }
    return out;
}

std::string printout(GradedHome& t) {
    std::ostringstream printed, errors;
    printRunReport(t.program, printed, errors);
    return printed.str();
}

std::string cutOf(GradedHome& t, const Laboratory& lab) {
    const auto rows =
        t.reportRows(std::string("Select CUT_OVER from RoundCutSym where CUT_LAB = '") + lab.cutLab + "'");
    if (rows.size() != 1u) return "(" + std::to_string(rows.size()) + " rows)";
    return rows[0].at("CUT_OVER");
}

// The printout's line of the laboratory's pair row: "RoundCutSym 107 HRD-2009/IGI: cut …".
bool printsPairCut(const std::string& printed, const Laboratory& lab, const std::string& grade) {
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
        const auto slash = line.find(std::string(" ") + lab.cutLab + "/");
        if (line.starts_with("RoundCutSym ") && slash != std::string::npos &&
            line.find(": cut " + grade + ",") != std::string::npos)
            return true;
    }
    return false;
}

// One home for a laboratory's cases: the sample graded on the unattended road, then each
// moved stone opened with Ctrl+H and its reports made anew with "New Reports".
class OneGrade {
public:
    explicit OneGrade(const Laboratory& lab) : lab_(lab), t_("older_generation.txt") {
        t_.road();
        sample_ = t_.read("Test.txt");
    }

    // The sample with its values moved, opened with Ctrl+H.
    void open(const std::vector<Move>& moves) {
        std::string text = sample_;
        for (const Move& m : moves) text = moved(text, m);
        t_.write("moved.txt", text);
        t_.dialogs.clearCalls();
        t_.dialogs.answerOpenFile((t_.home() / "moved.txt").string());
        t_.program.forms.runUserRoad([&] { t_.window().MnuLoadHPData.click(); });
        ASSERT_EQ(t_.dialogs.prompts(), std::vector<std::string>{});
    }

    void expect(const Case& c) {
        std::string what;
        for (const Move& m : c.moves) what += std::string(m.key) + "=" + m.value + " ";
        SCOPED_TRACE(std::string(lab_.cutLab) + ": " + what);
        open(c.moves);
        if (::testing::Test::HasFatalFailure()) return;

        const std::string tile = t_.tabClass(lab_.tab);
        EXPECT_EQ(tile, c.grade) << "the tile";
        const auto table = t_.reportRow(lab_.table);
        EXPECT_EQ(table.at("A_OVERALL"), tile) << "its table";
        EXPECT_EQ(table.at(std::string("A_") + c.column), c.subGrade) << "its sub-grade";
        if (*lab_.record) {
            EXPECT_EQ(t_.reportRow("YK08_ACTUAL").at(lab_.record), tile) << "the stone record";
        }
        EXPECT_EQ(cutOf(t_, lab_), tile) << "its pair row of the main window";
        const std::string printed = printout(t_);
        EXPECT_NE(printed.find(std::string("\n") + lab_.title + ": " + tile + "\n"), std::string::npos)
            << "the printed grade\n"
            << printed;
        EXPECT_TRUE(printsPairCut(printed, lab_, tile)) << "the printed pair row\n" << printed;

        // The report window grades the pairs anew at its load.
        {
            db::Connection reports;
            reports.open(t_.home() / "Reports.mdb");
            reports.execute("Delete from RoundCutSym");
        }
        auto& bar = t_.window().ToolBar;
        t_.program.forms.runUserRoad([&] { bar.userClick(bar.Buttons("NewReports").Index()); });
        EXPECT_EQ(cutOf(t_, lab_), tile) << "its pair row of the report window";
        t_.program.forms.get<ReportForm>(t_.program).Unload();
    }

    GradedHome& home() { return t_; }

private:
    const Laboratory& lab_;
    GradedHome t_;
    std::string sample_;
};

void expectEach(const Laboratory& lab, const std::vector<Case>& cases) {
    OneGrade home(lab);
    for (const Case& c : cases) home.expect(c);
}

}  // namespace

// The whole table (52.50 % is 53), the lower-girdle facet depth as its lower halves.
TEST(OneGradePerLaboratory, Hrd2009) {
    expectEach(kHrd2009, {
                             {{{"TABLE_PC", "52.49"}}, "TABLE", "Good", "Good"},
                             {{{"TABLE_PC", "52.50"}}, "TABLE", "Excellent", "Excellent"},
                             {{{"TABLE_PC", "62.49"}}, "TABLE", "Excellent", "Excellent"},
                             {{{"TABLE_PC", "62.50"}}, "TABLE", "Very Good", "Very Good"},
                             {{{"TABLE_PC", "66.49"}}, "TABLE", "Very Good", "Very Good"},
                             {{{"TABLE_PC", "66.50"}}, "TABLE", "Good", "Good"},
                             {{{"CROWN_HEIGHT_PC", "16.00"}}, "CROWN_HEIGHT", "Excellent", "Excellent"},
                             {{{"CROWN_HEIGHT_PC", "16.01"}}, "CROWN_HEIGHT", "Very Good", "Very Good"},
                             {{{"PAVILION_DEPTH_PC", "44.50"}}, "PAVILION_DEPTH", "Excellent", "Excellent"},
                             {{{"PAVILION_DEPTH_PC", "44.51"}}, "PAVILION_DEPTH", "Very Good", "Very Good"},
                             // Crown and pavilion together (77.30°) are Very Good.
                             {{{"CROWN_ANGLE_DEG", "36.50"}}, "CROWN_ANGLE", "Excellent", "Very Good"},
                             {{{"CROWN_ANGLE_DEG", "36.51"}}, "CROWN_ANGLE", "Very Good", "Very Good"},
                             {{{"PAVILION_ANGLE_DEG", "41.60"}}, "PAVILION_ANGLE", "Excellent", "Excellent"},
                             {{{"PAVILION_ANGLE_DEG", "41.61"}}, "PAVILION_ANGLE", "Very Good", "Very Good"},
                             {{{"TOTAL_DEPTH_PC", "63.00"}}, "TOTAL_DEPTH", "Excellent", "Excellent"},
                             {{{"TOTAL_DEPTH_PC", "63.01"}}, "TOTAL_DEPTH", "Very Good", "Very Good"},
                             {{{"GIRDLE_WIDE_BEZEL", "4.75"}}, "GIRDLE_BEZEL", "Excellent", "Excellent"},
                             {{{"GIRDLE_WIDE_BEZEL", "4.76"}}, "GIRDLE_BEZEL", "Very Good", "Very Good"},
                             {{{"GIRDLE_WIDE_BONE", "4.75"}}, "GIRDLE_BONE", "Excellent", "Excellent"},
                             {{{"GIRDLE_WIDE_BONE", "4.76"}}, "GIRDLE_BONE", "Very Good", "Very Good"},
                             {{{"CULET_PC", "1.00"}}, "CULET", "Excellent", "Excellent"},
                             {{{"CULET_PC", "1.01"}}, "CULET", "Very Good", "Very Good"},
                             {{{"DEPTH_GIRDLE_FACET", "85.00"}}, "LOWER_HALVES", "Excellent", "Excellent"},
                             {{{"DEPTH_GIRDLE_FACET", "85.01"}}, "LOWER_HALVES", "Very Good", "Very Good"},
                             {{{"STAR_RATIO_PC", "62.00"}}, "STAR", "Excellent", "Excellent"},
                             {{{"STAR_RATIO_PC", "62.01"}}, "STAR", "Very Good", "Very Good"},
                             {{{"FISH_EYE_DEG", "3.00"}}, "FISHEYE", "Excellent", "Excellent"},
                             {{{"FISH_EYE_DEG", "3.01"}}, "FISHEYE", "Very Good", "Very Good"},
                             {{{"KOZIBE_DEG", "-1.00"}}, "KOZIBE", "Excellent", "Excellent"},
                             {{{"KOZIBE_DEG", "-1.01"}}, "KOZIBE", "Very Good", "Very Good"},
                         });
}

// The girdle at the narrow points at its minimum.
TEST(OneGradePerLaboratory, HeartsArrows) {
    expectEach(kHeartsArrows, {
                                  {{{"TABLE_PC", "58.49"}}, "TPC", "Excellent", "Excellent"},
                                  {{{"TABLE_PC", "58.50"}}, "TPC", "Very Good", "Very Good"},
                                  {{{"CROWN_ANGLE_DEG", "35.54"}}, "TPC", "Excellent", "Excellent"},
                                  {{{"CROWN_ANGLE_DEG", "35.55"}}, "TPC", "Very Good", "Very Good"},
                                  // Its angles on tenths: 41.05° is 41.1°, past the balance's Excellent.
                                  {{{"PAVILION_ANGLE_DEG", "41.04"}}, "TPC", "Excellent", "Excellent"},
                                  {{{"PAVILION_ANGLE_DEG", "41.05"}}, "TPC", "Very Good", "Very Good"},
                                  {{{"GIRDLE_WIDE_BEZEL", "4.75"}}, "GIRDLE_BEZEL", "Excellent", "Excellent"},
                                  {{{"GIRDLE_WIDE_BEZEL", "4.76"}}, "GIRDLE_BEZEL", "Very Good", "Very Good"},
                                  {{{"GIRDLE_NARROW_MIN", "0.75"}}, "GIRDLE_NARROW", "Excellent", "Excellent"},
                                  {{{"GIRDLE_NARROW_MIN", "0.74"}}, "GIRDLE_NARROW", "Very Good", "Very Good"},
                                  {{{"CULET_PC", "1.95"}}, "CULET", "Excellent", "Excellent"},
                                  {{{"CULET_PC", "1.96"}}, "CULET", "Very Good", "Very Good"},
                                  {{{"LENGTH_GIRDLE_FACET", "82.00"}}, "LOWER_HALVES", "Excellent", "Excellent"},
                                  {{{"LENGTH_GIRDLE_FACET", "82.01"}}, "LOWER_HALVES", "Very Good", "Very Good"},
                              });
}

// AGS and AGS Gold share their bands of the table and the sub-grades: the culet in
// millimetres as its box shows it (0.091 mm is 0.09).
std::vector<Case> agsFamilyCases(std::vector<Case> own) {
    std::vector<Case> cases = {
        {{{"TABLE_PC", "57.49"}}, "TPC", "0 Ideal", "0 Ideal"},
        {{{"TABLE_PC", "57.50"}}, "TPC", "1 Excellent", "1 Excellent"},
        {{{"GIRDLE_WIDE_BEZEL_MAX", "4.50"}}, "GIRDLE_BEZEL_MAX", "0 Ideal", "0 Ideal"},
        {{{"GIRDLE_WIDE_BEZEL_MAX", "4.51"}}, "GIRDLE_BEZEL_MAX", "1 Excellent", "1 Excellent"},
        {{{"GIRDLE_WIDE_BONE_MAX", "4.50"}}, "GIRDLE_BONE_MAX", "0 Ideal", "0 Ideal"},
        {{{"GIRDLE_WIDE_BONE_MAX", "4.51"}}, "GIRDLE_BONE_MAX", "1 Excellent", "1 Excellent"},
        {{{"GIRDLE_NARROW_MIN", "1.00"}}, "GIRDLE_NARROW_MIN", "0 Ideal", "0 Ideal"},
        {{{"GIRDLE_NARROW_MIN", "0.99"}}, "GIRDLE_NARROW_MIN", "1 Excellent", "1 Excellent"},
        {{{"STAR_RATIO_PC", "65.00"}}, "STAR", "0 Ideal", "0 Ideal"},
        {{{"STAR_RATIO_PC", "65.01"}}, "STAR", "1 Excellent", "1 Excellent"},
        {{{"DEPTH_GIRDLE_FACET", "85.00"}}, "LOWER_HALVES", "0 Ideal", "0 Ideal"},
        {{{"DEPTH_GIRDLE_FACET", "85.01"}}, "LOWER_HALVES", "1 Excellent", "1 Excellent"},
        {{{"CULET_PC", "1.41"}}, "CULET", "0 Ideal", "0 Ideal"},
        {{{"CULET_PC", "1.49"}}, "CULET", "1 Excellent", "1 Excellent"},
    };
    cases.insert(cases.end(), own.begin(), own.end());
    return cases;
}

// The spread the stone's proportions give, whatever the export's.
TEST(OneGradePerLaboratory, Ags) {
    expectEach(kAgs, agsFamilyCases({
                         // Its crowns and pavilions on even tenths.
                         {{{"CROWN_ANGLE_DEG", "35.80"}}, "TPC", "0 Ideal", "0 Ideal"},
                         {{{"CROWN_ANGLE_DEG", "36.00"}}, "TPC", "1 Excellent", "1 Excellent"},
                         {{{"PAVILION_ANGLE_DEG", "41.20"}}, "TPC", "0 Ideal", "0 Ideal"},
                         // The next pavilion of the grid, 41.4°, is 3.0 off the crown's balance.
                         {{{"PAVILION_ANGLE_DEG", "41.40"}}, "TPC", "2 Very Good", "2 Very Good"},
                         {{{"SPREAD_PC", "9.00"}, {"AGS_SPREAD_PC", "9.00"}}, "TPC", "0 Ideal", "0 Ideal"},
                     }));
}

// AGS Gold's deduction from the spread the stone's proportions give, whatever the export's.
TEST(OneGradePerLaboratory, AgsGold) {
    expectEach(kAgsGold, agsFamilyCases({
                             // Its crowns on half degrees: 35.75° is 36°.
                             {{{"CROWN_ANGLE_DEG", "35.74"}}, "TPC", "0 Ideal", "0 Ideal"},
                             {{{"CROWN_ANGLE_DEG", "35.75"}}, "TPC", "1 Excellent", "1 Excellent"},
                             // Its pavilions on tenths: 41.2° is past the balance's Ideal.
                             {{{"PAVILION_ANGLE_DEG", "41.10"}}, "TPC", "0 Ideal", "0 Ideal"},
                             {{{"PAVILION_ANGLE_DEG", "41.20"}}, "TPC", "1 Excellent", "1 Excellent"},
                             {{{"SPREAD_PC", "9.00"}, {"AGS_SPREAD_PC", "9.00"}}, "DEDUCTION", "0", "0 Ideal"},
                         }));
}

// GIA grades its rounded set: the table from the facets' millimetres to a whole per cent,
// the star and the lower halves on its grid.
TEST(OneGradePerLaboratory, Gia) {
    expectEach(kGia, {
                         {{{"TABLE_PC", "62.40"}}, "TPC", "GIA-E", "GIA-E"},
                         {{{"TABLE_PC", "62.60"}}, "TPC", "GIA-V", "GIA-V"},
                         {{{"STAR_RATIO_PC", "65.00"}}, "STAR", "GIA-E", "GIA-E"},
                         {{{"STAR_RATIO_PC", "70.00"}}, "STAR", "GIA-V", "GIA-V"},
                         {{{"LENGTH_GIRDLE_FACET", "85.00"}}, "LOWER_HALVES", "GIA-E", "GIA-E"},
                         {{{"LENGTH_GIRDLE_FACET", "90.00"}}, "LOWER_HALVES", "GIA-V", "GIA-V"},
                     });
}

// IIDGR grades its table, angles, heights and girdles from the scan's extremes.
TEST(OneGradePerLaboratory, Iidgr) {
    expectEach(kIidgr, {
                           {{{"TABLE_PC", "62.00"}}, "TPC", "Excellent", "Excellent"},
                           {{{"TABLE_PC", "62.01"}}, "TPC", "Very Good", "Very Good"},
                           {{{"CROWN_ANGLE_DEG", "36.50"}}, "CROWN_ANGLE", "Excellent", "Excellent"},
                           {{{"CROWN_ANGLE_DEG", "36.51"}}, "CROWN_ANGLE", "Very Good", "Very Good"},
                           {{{"CROWN_HEIGHT_PC", "17.00"}}, "CROWN_HEIGHT", "Excellent", "Excellent"},
                           {{{"CROWN_HEIGHT_PC", "17.01"}}, "CROWN_HEIGHT", "Very Good", "Very Good"},
                           {{{"PAVILION_ANGLE_DEG", "41.80"}}, "PAVILION_ANGLE", "Excellent", "Excellent"},
                           {{{"PAVILION_ANGLE_DEG", "41.81"}}, "PAVILION_ANGLE", "Very Good", "Very Good"},
                           {{{"GIRDLE_NARROW_MIN", "0.75"}}, "GIRDLE_NARROW_MIN", "Excellent", "Excellent"},
                           {{{"GIRDLE_NARROW_MIN", "0.74"}}, "GIRDLE_NARROW_MIN", "Very Good", "Very Good"},
                           {{{"STAR_RATIO_PC", "65.00"}}, "STAR", "Excellent", "Excellent"},
                           {{{"STAR_RATIO_PC", "65.01"}}, "STAR", "Very Good", "Very Good"},
                           {{{"LENGTH_GIRDLE_FACET", "85.00"}}, "LOWER_HALVES", "Excellent", "Excellent"},
                           {{{"LENGTH_GIRDLE_FACET", "85.01"}}, "LOWER_HALVES", "Very Good", "Very Good"},
                           {{{"CULET_PC", "2.24"}}, "CULET", "Excellent", "Excellent"},
                           {{{"CULET_PC", "2.25"}}, "CULET", "Very Good", "Very Good"},
                       });
}

TEST(OneGradePerLaboratory, Igi) {
    expectEach(kIgi, {
                         {{{"TABLE_PC", "60.00"}}, "TABLE", "Ideal", "Ideal"},
                         {{{"TABLE_PC", "60.01"}}, "TABLE", "Excellent", "Excellent"},
                         {{{"CROWN_ANGLE_DEG", "36.00"}}, "CROWN_ANGLE", "Ideal", "Ideal"},
                         {{{"CROWN_ANGLE_DEG", "36.01"}}, "CROWN_ANGLE", "Excellent", "Excellent"},
                         {{{"CROWN_HEIGHT_PC", "17.10"}}, "CROWN_HEIGHT", "Ideal", "Ideal"},
                         {{{"CROWN_HEIGHT_PC", "17.11"}}, "CROWN_HEIGHT", "Excellent", "Excellent"},
                         {{{"PAVILION_ANGLE_DEG", "41.40"}}, "PAVILION_ANGLE", "Ideal", "Ideal"},
                         {{{"PAVILION_ANGLE_DEG", "41.41"}}, "PAVILION_ANGLE", "Excellent", "Excellent"},
                         {{{"PAVILION_DEPTH_PC", "44.00"}}, "PAVILION_DEPTH", "Ideal", "Ideal"},
                         {{{"PAVILION_DEPTH_PC", "44.01"}}, "PAVILION_DEPTH", "Excellent", "Excellent"},
                         {{{"GIRDLE_WIDE_BEZEL", "4.50"}}, "GIRDLE_BEZEL", "Ideal", "Ideal"},
                         {{{"GIRDLE_WIDE_BEZEL", "4.51"}}, "GIRDLE_BEZEL", "Very Good", "Very Good"},
                         {{{"TOTAL_DEPTH_PC", "62.50"}}, "TOTAL_DEPTH", "Ideal", "Ideal"},
                         {{{"TOTAL_DEPTH_PC", "62.51"}}, "TOTAL_DEPTH", "Excellent", "Excellent"},
                     });
}

// Its seventeen rules: the girdle at the bones and the narrow points, the lower-girdle facet
// depth and the LGM besides the ten the shape's rule parameters name.
TEST(OneGradePerLaboratory, UserLaboratory) {
    expectEach(kUserLab, {
                             {{{"TABLE_PC", "62.00"}}, "TABLE", "Excellent", "Excellent"},
                             {{{"TABLE_PC", "62.01"}}, "TABLE", "Very Good", "Very Good"},
                             {{{"CROWN_ANGLE_DEG", "36.50"}}, "CROWN_ANGLE", "Excellent", "Excellent"},
                             {{{"CROWN_ANGLE_DEG", "36.51"}}, "CROWN_ANGLE", "Very Good", "Very Good"},
                             {{{"CROWN_HEIGHT_PC", "17.00"}}, "CROWN_HEIGHT", "Excellent", "Excellent"},
                             {{{"CROWN_HEIGHT_PC", "17.01"}}, "CROWN_HEIGHT", "Very Good", "Very Good"},
                             {{{"PAVILION_ANGLE_DEG", "41.80"}}, "PAVILION_ANGLE", "Excellent", "Excellent"},
                             {{{"PAVILION_ANGLE_DEG", "41.81"}}, "PAVILION_ANGLE", "Very Good", "Very Good"},
                             {{{"PAVILION_DEPTH_PC", "44.00"}}, "PAVILION_DEPTH", "Excellent", "Excellent"},
                             {{{"PAVILION_DEPTH_PC", "44.01"}}, "PAVILION_DEPTH", "Very Good", "Very Good"},
                             {{{"GIRDLE_WIDE_BEZEL", "4.50"}}, "GIRDLE_BEZEL", "Excellent", "Excellent"},
                             {{{"GIRDLE_WIDE_BEZEL", "4.51"}}, "GIRDLE_BEZEL", "Very Good", "Very Good"},
                             {{{"GIRDLE_WIDE_BONE", "4.50"}}, "GIRDLE_BONE", "Excellent", "Excellent"},
                             {{{"GIRDLE_WIDE_BONE", "4.51"}}, "GIRDLE_BONE", "Very Good", "Very Good"},
                             {{{"GIRDLE_NARROW", "1.00"}}, "GIRDLE_NARROW", "Excellent", "Excellent"},
                             {{{"GIRDLE_NARROW", "0.99"}}, "GIRDLE_NARROW", "Very Good", "Very Good"},
                             {{{"TOTAL_DEPTH_PC", "63.00"}}, "TOTAL_DEPTH", "Excellent", "Excellent"},
                             {{{"TOTAL_DEPTH_PC", "63.01"}}, "TOTAL_DEPTH", "Very Good", "Very Good"},
                             {{{"CULET_PC", "1.95"}}, "CULET", "Excellent", "Excellent"},
                             {{{"CULET_PC", "1.96"}}, "CULET", "Very Good", "Very Good"},
                             {{{"DEPTH_GIRDLE_FACET", "85.00"}}, "LOWER_HALVES", "Excellent", "Excellent"},
                             {{{"DEPTH_GIRDLE_FACET", "85.01"}}, "LOWER_HALVES", "Very Good", "Very Good"},
                             {{{"STAR_RATIO_PC", "65.00"}}, "STAR", "Excellent", "Excellent"},
                             {{{"STAR_RATIO_PC", "65.01"}}, "STAR", "Very Good", "Very Good"},
                         });
}

// A stone of IIDGR's combinations, one of the steep-deep pairs IIDGR grades Very Good: its
// engine's proportions give Excellent; the laboratory's combinations name the class of its
// proportions, shown as their sub-grade, and so its grade on every road, on the report
// window as on the main window.
TEST(OneGradePerLaboratory, IidgrCombinationsGradeTheStoneOnEveryRoad) {
    expectEach(kIidgr, {{{{"TABLE_PC", "57.00"},
                          {"CROWN_ANGLE_DEG", "35.50"},
                          {"PAVILION_ANGLE_DEG", "41.20"},
                          {"STAR_RATIO_PC", "55.00"},
                          {"LENGTH_GIRDLE_FACET", "80.00"}},
                         "TPC",
                         "Very Good",
                         "Very Good"}});
}

// The older sample is one of IIDGR's Excellent combinations. With its table sub-grade off
// Excellent (the smallest table 51.99 %, whose spread makes the symmetry Good) the
// combination still names its proportions Excellent, and each downgrade of the stone lowers
// that as it lowers any grade: the symmetry, the culet size, the crown painting and the
// girdle description. A whole table of 62.01 %, Very Good on its own, is one of the
// combinations too: its proportions and its grade are Excellent.
TEST(OneGradePerLaboratory, IidgrCombinationsNameTheProportionsAndTheStonesDowngradesHold) {
    const Move smallTable{"TABLE_PC_MIN", "51.99"}, smallTableMm{"TABLE_MM_MIN", "3.353"};
    expectEach(kIidgr,
               {
                   {{smallTable, smallTableMm}, "TPC", "Excellent", "Good"},
                   {{smallTable, smallTableMm, {"OFFSET_GIRDLE_TABLE_MM", "0.26"}}, "TPC", "Excellent", "Fair"},
                   {{smallTable, smallTableMm, {"CULET_PC", "10.00"}}, "TPC", "Excellent", "Fair"},
                   {{smallTable, smallTableMm, {"CRN_PAINTING_DEG_AVG", "9.8"}}, "TPC", "Excellent", "Fair"},
                   {{smallTable, smallTableMm, {"GIRDLE_NARROW_MIN", "0.05"}, {"GIRDLE_NARROW_MM_MIN", "0.003"}},
                    "TPC",
                    "Excellent",
                    "Fair"},
                   {{{"TABLE_PC_AVG", "62.01"}}, "TPC", "Excellent", "Excellent"},
               });
}

// The culet's word is the laboratory's own, stored and printed: "Pointed" to 0.5 %, "Small"
// to 1.95 % in both HRD laboratories' tables, where GIA's scale says "NON".
TEST(OneGradePerLaboratory, HeartsArrowsAndHrd2009NameTheCuletInTheirOwnWords) {
    OneGrade one(kHrd2009);
    for (const auto& [culet, word] : {std::pair{"0.20", "POINTED"}, std::pair{"1.00", "SMALL"}}) {
        SCOPED_TRACE(culet);
        one.open({{"CULET_PC", culet}});
        GradedHome& t = one.home();
        const std::string printed = printout(t);
        for (const Laboratory& lab : {kHeartsArrows, kHrd2009}) {
            EXPECT_EQ(t.reportRow(lab.table).at("A_CULET_DESCRIPTION"), word) << lab.table;
            const auto block = printed.find(std::string("\n") + lab.title + ": ");
            ASSERT_NE(block, std::string::npos) << printed;
            const auto line = printed.find("Culet size: ", block);
            ASSERT_NE(line, std::string::npos) << printed;
            EXPECT_EQ(printed.substr(line, printed.find('\n', line) - line), std::string("Culet size: ") + word)
                << lab.title;
        }
        EXPECT_EQ(t.reportRow("YK08_GIA").at("A_CULET_DESCRIPTION"), "NON");
    }
}

// The lines of "Grade.txt", key -> value (the first line of a key).
std::map<std::string, std::string> gradeLines(GradedHome& t) {
    std::map<std::string, std::string> lines;
    std::istringstream grades(t.read("Grade.txt"));
    for (std::string line; std::getline(grades, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (const auto eq = line.find('='); eq != std::string::npos)
            lines.emplace(line.substr(0, eq), line.substr(eq + 1));
    }
    return lines;
}

ReportForm& newReports(GradedHome& t) {
    auto& bar = t.window().ToolBar;
    t.program.forms.runUserRoad([&] { bar.userClick(bar.Buttons("NewReports").Index()); });
    return t.program.forms.get<ReportForm>(t.program);
}

void choose(forms::ComboBox& box, const std::string& text) {
    for (int i = 0; i < box.ListCount(); ++i)
        if (box.List(i) == text) return box.userChoose(i);
    ADD_FAILURE() << "no entry " << text;
}

// The grade export ("Grade.txt", option "ExCutSym") gives each laboratory's grade of the
// stone as its tile does, on the round stone's road and when "New Reports" writes it again:
// the fixed laboratories where the grade data's keys read otherwise (the whole table, Hearts &
// Arrows' narrow minimum, the AGS laboratories' culet in millimetres and spread), IIDGR by its
// engine, IGI and the user laboratory by their matrix (the girdle at the bones), each
// symmetry laboratory as its pair rows (GIA's symmetry table, the optical symmetry's
// deviations); Hearts & Arrows' lower halves on the five-step, as the AGS laboratories keep
// theirs.
TEST(OneGradePerLaboratory, TheGradeExportGivesEachLaboratorysGradeOfTheStone) {
    GradedHome t("older_generation.txt");
    std::string text = t.read("Test.txt");
    for (const Move& m : std::vector<Move>{{"TABLE_PC", "52.50"},
                                           {"GIRDLE_NARROW_MIN", "0.70"},
                                           {"CULET_PC", "1.41"},
                                           {"SPREAD_PC", "9.00"},
                                           {"AGS_SPREAD_PC", "9.00"},
                                           {"GIRDLE_WIDE_BONE", "4.60"},
                                           {"LENGTH_GIRDLE_FACET", "78.00"}})
        text = moved(text, m);
    t.write("Test.txt", text);
    t.options({{"ExCutSym", "1"}});
    t.road();
    EXPECT_EQ(t.tabClass(lab::HRDHeartsArrows), "Very Good") << "its narrow minimum";
    EXPECT_EQ(t.tabClass(lab::UserLab), "Very Good") << "its girdle at the bones";
    const std::pair<const char*, int> blocks[] = {
        {"AGS_OVERALL", lab::AGS},         {"AGSGOLD_OVERALL", lab::AGSGold},
        {"GIA_OVERALL", lab::GIA},         {"HRDHA_OVERALL", lab::HRDHeartsArrows},
        {"HRD2009_OVERALL", lab::HRD2009}, {"IIDGR_CUT_Over", lab::IIDGR},
        {"IGI_CUT_Over", lab::IGI},        {"USERLAB_CUT_Over", lab::UserLab}};
    for (const char* road : {"the round stone's road", "New Reports"}) {
        SCOPED_TRACE(road);
        if (std::string(road) == "New Reports") newReports(t);
        auto lines = gradeLines(t);
        for (const auto& [key, tab] : blocks) {
            ASSERT_NE(t.tabClass(tab), "") << key;
            EXPECT_EQ(lines[key], t.tabClass(tab)) << key;
        }
        EXPECT_EQ(lines["IIDGR_CUT_TABLE_PC_"], t.reportRow("YK08_IIDGR").at("A_TPC"));
        EXPECT_EQ(lines["USERLAB_CUT_GIRDLE_WIDE_BONE_"], "Very Good");
        EXPECT_EQ(lines["HRDHA_LOWER_HALVES_PC"], "80");
        // Each symmetry laboratory's block as its pair rows grade it: GIA's symmetry table, the
        // rule tables of IGI and the optical symmetry.
        const auto rows = t.reportRows("Select SYM_LAB as SYM_LAB, SYM_OVER as SYM_OVER from RoundCutSym");
        EXPECT_EQ(rows.size(), std::size(blocks));
        for (const auto& row : rows) {
            ASSERT_NE(row.at("SYM_OVER"), "-") << row.at("SYM_LAB");
            EXPECT_EQ(lines[row.at("SYM_LAB") + "_SYM_Over"], row.at("SYM_OVER")) << row.at("SYM_LAB");
        }
    }
}

// IGI and the user laboratory read a stone one way on every road: the tile and the pair row
// of the stone's own run, its block of the grade export on that road and after "New
// Reports", and the recut rows of both windows when the stone is the recut plan beside
// another. The rule tables' ten parameters leave out the user laboratory's girdle at the
// bones and the narrow points and read the lower-half length where it grades the
// lower-girdle facet depth.
TEST(OneGradePerLaboratory, IgiAndTheUserLaboratoryReadTheStoneOneWayOnEveryRoad) {
    struct RuleCase {
        const Laboratory& lab;
        std::vector<Move> moves;
        const char* grade;
    };
    const RuleCase cases[] = {
        {kUserLab, {{"GIRDLE_WIDE_BONE", "4.60"}}, "Very Good"},
        {kUserLab, {{"GIRDLE_WIDE_BONE", "4.50"}}, "Excellent"},
        {kUserLab, {{"GIRDLE_NARROW", "0.99"}}, "Very Good"},
        {kUserLab, {{"DEPTH_GIRDLE_FACET", "85.01"}}, "Very Good"},
        {kIgi, {{"TABLE_PC", "60.01"}}, "Excellent"},
        {kIgi, {{"TABLE_PC", "60.00"}}, "Ideal"},
    };
    // The plans lie beside the older sample, which both laboratories grade best.
    GradedHome beside("older_generation.txt");
    beside.road();
    const std::string sample = beside.read("Test.txt");
    const auto recutCut = [&] {
        const auto rows = beside.reportRows("Select CUT_LAB, CUT_OVER from RecutRoundCutSym");
        return rows.size() == 1u ? rows[0].at("CUT_LAB") + " " + rows[0].at("CUT_OVER")
                                 : "(" + std::to_string(rows.size()) + " rows)";
    };
    for (const RuleCase& c : cases) {
        std::string text = sample;
        std::string what = c.lab.cutLab;
        for (const Move& m : c.moves) {
            text = moved(text, m);
            what += std::string(" ") + m.key + "=" + m.value;
        }
        SCOPED_TRACE(what);
        const std::string overall = std::string(c.lab.cutLab) + "_CUT_Over";

        GradedHome own("older_generation.txt");
        own.write("Test.txt", text);
        own.options({{"ExCutSym", "1"}});
        own.road();
        EXPECT_EQ(own.tabClass(c.lab.tab), c.grade) << "the tile";
        EXPECT_EQ(cutOf(own, c.lab), c.grade) << "the pair row";
        EXPECT_EQ(gradeLines(own)[overall], c.grade) << "the grade export";
        newReports(own);
        EXPECT_EQ(gradeLines(own)[overall], c.grade) << "the grade export of New Reports";

        beside.write("POLISH_RECUT.txt", text);
        beside.program.forms.runUserRoad([&] { beside.window().loadReportsButton.click(); });
        ASSERT_EQ(beside.reportRows("Select TABLE_PC from RecutRound1").size(), 1u);
        choose(beside.window().cboCutLab, c.lab.cutLab);
        beside.program.forms.runUserRoad([&] { beside.window().btnRecut.click(); });
        EXPECT_EQ(recutCut(), std::string(c.lab.cutLab) + " " + c.grade) << "the main window's recut row";
        ReportForm& report = newReports(beside);
        choose(report.cboCutLab, c.lab.cutLab);
        beside.program.forms.runUserRoad([&] { report.btnRecut.click(); });
        EXPECT_EQ(recutCut(), std::string(c.lab.cutLab) + " " + c.grade) << "the report window's recut row";
        report.Unload();
        EXPECT_EQ(beside.dialogs.prompts(), std::vector<std::string>{});
    }
}
