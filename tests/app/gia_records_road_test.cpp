// The GIA records the start-up road stores, whichever tab the last session left chosen:
// the stone record's GIA label columns, the FacetWare record and the GIA symmetry record
// hold GIA's own sub-grades and words, the rows GIA's tab shows, and nothing stored or
// printed follows the tab.

#include "app/frmgrading.h"
#include "app/run_report.h"
#include "common/app_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/result_panel.h"
#include "common/symmetry_state.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "graded_home.h"
#include "grading/lab_results.h"
#include "input/input_state.h"
#include "support/database_dump.h"
#include "vb/number.h"
#include "vb/text.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <utility>

using namespace facetrix;
using facetrix::testing::GradedHome;

namespace {

// The stone record's GIA columns copied from a result label, and that label.
struct LabelColumn {
    const char* column;
    forms::Label frmgrading::*label;
};
const LabelColumn kStoneRecordLabels[] = {
    {"ACT_GIA_TPC_GRADE", &frmgrading::Table},
    {"ACT_GIA_PAVILION_GRADE", &frmgrading::Pavilion},
    {"ACT_GIA_LOWER_HALVES_GRADE", &frmgrading::Lower},
    {"ACT_GIA_STAR_GRADE", &frmgrading::Star},
    {"ACT_GIA_GIRDLE_BEZEL_MAX_GRADE", &frmgrading::BZmax},
    {"ACT_GIA_GIRDLE_BONE_MAX_GRADE", &frmgrading::BNmax},
    {"ACT_GIA_GIRDLE_NARROW_MIN_GRADE", &frmgrading::NRmin},
    {"ACT_GIA_GIRDLE_BEZEL_DESCRIPTION", &frmgrading::BZavgDesc},
    {"ACT_GIA_GIRDLE_BONE_DESCRIPTION", &frmgrading::BNavgDesc},
    {"ACT_GIA_GIRDLE_NARROW_DESCRIPTION", &frmgrading::NRavgDesc},
    {"ACT_GIA_TOTAL_DEPTH_GRADE", &frmgrading::TotalHgt},
    {"ACT_GIA_CULET_GRADE", &frmgrading::Culet},
    {"ACT_GIA_CULET_DESCRIPTION", &frmgrading::CuletDesc},
    {"ACT_GIA_SPREAD", &frmgrading::Deduction},
};

}  // namespace

// Whichever tab the last session left chosen (AGS, GIA, IGI, the user laboratory), the
// GIA columns hold GIA's own sub-grades, as its tab shows them, the AGS spread AGS's and
// the user laboratory's LGM class its own; every record and the printout are the same
// under every tab.
TEST(GiaRecordsRoad, HoldGiasOwnSubGradesAndAreTheSameUnderEveryTab) {
    for (const char* sample : {"older_generation.txt", "poor_stone.txt"}) {
        std::string records, printout;
        for (const char* tab : {"0", "2", "5", "6"}) {
            const std::string what = std::string(sample) + " tab " + tab;
            GradedHome t(sample);
            t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", tab);
            t.road();
            ASSERT_EQ(t.program.grading.CutLabIndex, std::stoi(tab)) << what;
            auto& w = t.window();
            const MainGIA& gia = t.program.gia.GIAEngine(t.program);

            const auto actual = t.reportRow("YK08_ACTUAL");
            // On GIA's tab the panel shows what the columns hold.
            if (std::string(tab) == "2") {
                for (const LabelColumn& c : kStoneRecordLabels)
                    EXPECT_EQ(actual.at(c.column), (w.*c.label).Caption()) << what << " " << c.column;
            }
            EXPECT_EQ(actual.at("ACT_GIA_GIRDLE_BEZEL_GRADE"), "") << what;
            EXPECT_EQ(actual.at("ACT_GIA_GIRDLE_BEZEL_MIN_GRADE"), "-") << what;
            EXPECT_EQ(actual.at("ACT_GIA_GIRDLE_NARROW_MAX_DESCRIPTION"), gia.result.girdle[5].word) << what;
            EXPECT_EQ(actual.at("ACT_GIA_OVERALL_GRADE"), shownResult(t.program, lab::GIA).grade) << what;
            EXPECT_EQ(actual.at("ACT_GIA_TPC_GRADE"), gia.result[gradeItem::Proportions].name) << what;
            EXPECT_FALSE(actual.at("ACT_GIA_PAVILION_GRADE").empty()) << what;
            EXPECT_EQ(actual.at("ACT_GIA_LOWER_HALVES_GRADE"), gia.result[gradeItem::LowerHalf].name) << what;
            EXPECT_EQ(actual.at("ACT_GIA_GIRDLE_BEZEL_MAX_GRADE"), gia.result[gradeItem::GirdleBezel].name) << what;
            EXPECT_EQ(actual.at("ACT_GIA_TOTAL_DEPTH_GRADE"), gia.result[gradeItem::TotalDepth].name) << what;
            EXPECT_EQ(actual.at("ACT_GIA_CULET_GRADE"), gia.result[gradeItem::Culet].name) << what;
            const std::string culet = vb::UCase(gia.result[gradeItem::Culet].word);
            EXPECT_EQ(actual.at("ACT_GIA_CULET_DESCRIPTION"), culet) << what;
            EXPECT_EQ(actual.at("ACT_GIA_SPREAD"), gia.result[gradeItem::Spread].name) << what;
            // The rows GIA's tab does not write are empty.
            for (const char* unwritten : {"ACT_GIA_GIRDLE_BEZEL_DESCRIPTION", "ACT_GIA_GIRDLE_BONE_DESCRIPTION",
                                          "ACT_GIA_GIRDLE_NARROW_DESCRIPTION"})
                EXPECT_EQ(actual.at(unwritten), "") << what << " " << unwritten;
            const std::string agsSpread = t.program.engines.AGSEngine().result[gradeItem::Spread].name;
            EXPECT_EQ(actual.at("ACT_AGS_SPREAD"), agsSpread) << what;
            EXPECT_EQ(actual.at("ACT_AGS_DEDUCTION"), agsSpread) << what;
            const std::string lgm = shownResult(t.program, lab::UserLab)[gradeItem::SumAB].name;
            ASSERT_FALSE(lgm.empty()) << what;
            EXPECT_EQ(t.reportRow("YK08_USERLAB").at("A_LGM_Class"), lgm) << what;

            // The FacetWare record: GIA's narrow girdle words and culet word, on the measured
            // and on the working side.
            const auto facetWare = t.reportRow("YK08_FACETWARE");
            for (const char* side : {"ACT_FACETWARE_", "RCT_FACETWARE_"}) {
                EXPECT_EQ(facetWare.at(std::string(side) + "G_MIN_DESC"), gia.result.girdle[4].word) << what << side;
                EXPECT_EQ(facetWare.at(std::string(side) + "G_MAX_DESC"), gia.result.girdle[5].word) << what << side;
                EXPECT_EQ(facetWare.at(std::string(side) + "CULET_DESC"), culet) << what << " " << side;
            }

            // The GIA symmetry record: GIA's girdle and culet words.
            const auto symmetry = t.reportRow("GIA_Facetware_SYM");
            ASSERT_FALSE(symmetry.empty()) << what;
            EXPECT_EQ(symmetry.at("GIRDLE_DESC"), gia.result[gradeItem::FinalGirdle].word) << what;
            EXPECT_EQ(symmetry.at("CULET_DESC"), culet) << what;
            EXPECT_EQ(symmetry.at("OVERALL_CUT"), shownResult(t.program, lab::GIA).grade) << what;

            std::ostringstream printed, errors;
            printRunReport(t.program, printed, errors);
            const std::string stored = facetrix::testing::dumpDatabase(t.home() / "Reports.mdb").rows;
            if (records.empty()) {
                records = stored;
                printout = printed.str();
                continue;
            }
            EXPECT_EQ(stored, records) << what;
            EXPECT_EQ(printed.str(), printout) << what;
        }
    }
}

// A medium culet under the GIA and IIDGR tabs: the FacetWare heights ("Load Reports" fills
// them before the road's first grading shows the culet, Ctrl+H while the stone before is
// shown) take the stone's own culet description, so its share of the pavilion depth (3 %
// for "MED") is taken off: the pavilion depth 41.9 and the total height 60.5 the window
// shows and the records keep, and a later "Load Reports" changes nothing.
TEST(GiaRecordsRoad, TheFacetWareHeightsTakeTheCuletOfTheStonesOwnGrading) {
    const std::pair<const char*, const char*> mediumCulet[] = {
        {"CULET_PC", "3.00"}, {"CULET_MM", "0.194"}, {"CULET_PC_MIN", "2.97"}, {"CULET_PC_MAX", "3.03"}};
    for (const bool opened : {false, true})
        for (const char* tab : {"2", "7"}) {
            const std::string what = std::string(opened ? "Ctrl+H" : "start-up road") + ", tab " + tab;
            GradedHome t("older_generation.txt");
            for (const auto& [key, value] : mediumCulet) t.setKey(key, value);
            if (opened) {  // graded after the poor stone, whose culet is none
                t.write("medium.txt", t.read("Test.txt"));
                std::filesystem::copy_file(facetrix::testing::kSamples / "poor_stone.txt", t.home() / "Test.txt",
                                           std::filesystem::copy_options::overwrite_existing);
            }
            t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", tab);
            t.road();
            if (opened) {
                t.dialogs.answerOpenFile((t.home() / "medium.txt").string());
                t.window().MnuLoadHPData.click();
            }
            ASSERT_EQ(t.window().CuletDesc.Caption(), "MED") << what;
            EXPECT_EQ(t.program.gia.FacetWarePavilionDepth, 41.9) << what;
            EXPECT_EQ(t.window().FWTht.Text(), "60.5") << what;
            EXPECT_EQ(t.reportRow("YK08_ACTUAL").at("ACT_GIA_FW_THT"), "60.5") << what;
            t.window().loadReportsButton.click();
            EXPECT_EQ(t.window().FWTht.Text(), "60.5") << what;
        }
}

// A semi-polished stone's FacetWare total height, worked out from its GIA-rounded set, is
// the same under every tab, on the window's start as after Ctrl+H and "Load Reports": the
// window shows it and both records store it.
TEST(GiaRecordsRoad, ASemiPolishedStonesFacetWareTotalHeightIsTheSameUnderEveryTab) {
    std::string first;
    for (const bool opened : {false, true})
        for (const char* tab : {"0", "2", "5", "7"}) {
            SCOPED_TRACE(std::string(opened ? "Ctrl+H" : "start-up road") + ", tab " + tab);
            GradedHome t("older_generation.txt");
            t.setKey("MODEL_IS_SEMI_POLISHED", "1");
            if (opened) {  // opened in the window of the polished poor stone
                t.write("semi.txt", t.read("Test.txt"));
                std::filesystem::copy_file(facetrix::testing::kSamples / "poor_stone.txt", t.home() / "Test.txt",
                                           std::filesystem::copy_options::overwrite_existing);
            }
            t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", tab);
            t.road();
            if (opened) {
                t.dialogs.answerOpenFile((t.home() / "semi.txt").string());
                t.program.forms.runUserRoad([&] { t.window().MnuLoadHPData.click(); });
            }
            ASSERT_EQ(t.program.input.SemiPolishedFlag, 1);
            const std::string shown = t.window().FWTht.Text();
            if (first.empty()) first = shown;
            EXPECT_EQ(shown, first);
            EXPECT_TRUE(vb::IsNumeric(shown)) << shown;
            EXPECT_EQ(t.reportRow("YK08_ACTUAL").at("ACT_GIA_FW_THT"), shown);
            EXPECT_EQ(t.reportRow("YK08_RECUT").at("RCT_GIA_FW_THT"), shown);
            t.program.forms.runUserRoad([&] { t.window().loadReportsButton.click(); });
            EXPECT_EQ(t.window().FWTht.Text(), shown);
            EXPECT_EQ(t.reportRow("YK08_ACTUAL").at("ACT_GIA_FW_THT"), shown);
        }
}

// The star, upper-half and lower-half angle deviations, the star length and the lower-half
// length deviation no grade reads: one the scanner did not measure (the key missing, empty
// or "-") is recorded in the GIA symmetry record and shown in the GIA symmetry table as
// "-", never as a measured 0.00; a measured one keeps its value.
TEST(GiaRecordsRoad, AnUnmeasuredDeviationIsRecordedAndShownAsADash) {
    struct Deviation {
        const char* key;
        std::size_t row;  // of the GIA symmetry table, which names the record's columns
        const char* measured;
    };
    const Deviation deviations[] = {
        {"STAR_ANGLE_DEG_DEV", 4, "0.40"}, {"UPPER_ANGLE_DEG_DEV", 5, "0.56"},     {"HALVES_ANGLE_DEG_DEV", 6, "0.32"},
        {"STAR_RATIO_PC_DEV", 7, "1.20"},  {"LENGTH_GIRDLE_FACET_DEV", 8, "1.00"},
    };
    struct Form {
        const char* name;
        const char* value;  // null: the line taken out
        bool measured;
    };
    const Form forms[] = {
        {"measured", nullptr, true}, {"removed", nullptr, false}, {"empty", "", false}, {"dash", "-", false}};
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        GradedHome t("older_generation.txt");
        std::string text = t.read("Test.txt");
        for (const Deviation& d : deviations) {
            const auto at = text.find("\n" + std::string(d.key) + "=") + 1;
            ASSERT_NE(at, 0u) << d.key;
            const auto end = text.find('\n', at) + 1;
            if (form.measured) continue;
            text.replace(at, end - at, form.value ? std::string(d.key) + "=" + form.value + "\r\n" : std::string());
        }
        t.write("Test.txt", text);
        t.road();
        ASSERT_TRUE(t.program.app.runRefused.empty()) << t.program.app.runRefused;
        const auto record = t.reportRow("GIA_Facetware_SYM");
        ASSERT_FALSE(record.empty());
        const auto& table = t.program.symmetry.SymDetailTable;
        for (const Deviation& d : deviations) {
            const std::string expected = form.measured ? d.measured : "-";
            EXPECT_EQ(record.at(table[d.row][0] + "_2"), expected) << d.key;
            EXPECT_EQ(table[d.row][2], expected) << d.key;
        }
        // A deviation the scanner measured keeps its value beside them.
        EXPECT_EQ(record.at("PAVILION_ANGLE_DEG_DEV_2"), "0.24");
    }
}

namespace {

// Every key of a family of the scan export (the key, its facets, minimum and maximum)
// given one value.
void moveFamily(GradedHome& t, const std::string& key, const std::string& value) {
    std::istringstream lines(t.read("Test.txt"));
    std::string text;
    for (std::string line; std::getline(lines, line);) {
        const auto equals = line.find('=');
        if (equals != std::string::npos && line.starts_with(key)) {
            const std::string rest = line.substr(key.size(), equals - key.size());
            const bool facet =
                rest.size() > 1 && rest[0] == '_' && rest.find_first_not_of("0123456789", 1) == std::string::npos;
            if (rest.empty() || facet || rest == "_MIN" || rest == "_MAX")
                line = line.substr(0, equals + 1) + value + "\r";
        }
        text += line + "\n";
    }
    t.write("Test.txt", text);
}

// The sub-grades a line of the printout's block of a laboratory names.
std::map<std::string, std::string> printedSubGrades(const std::string& printed, const std::string& block) {
    std::map<std::string, std::string> grades;
    const auto at = printed.find("\n" + block + ": ");
    if (at == std::string::npos) return grades;
    std::istringstream lines(printed.substr(printed.find('\n', at + 1) + 1));
    for (std::string line; std::getline(lines, line) && line.starts_with("  ");) {
        const auto colon = line.find(": ");
        if (colon != std::string::npos) grades[line.substr(2, colon - 2)] = line.substr(colon + 2);
    }
    return grades;
}

}  // namespace

// A girdle or the total depth on either side of the end of GIA's band, as GIA grades it
// (the narrow minimum and the total depth of its rounded set, from their millimetres): GIA's
// tab and the stone record's GIA sub-grades hold GIA's grading as its own table and the
// printout do, in the actual and in the recut record.
TEST(GiaRecordsRoad, TheStoneRecordTakesGiasGradingAtItsBandEnds) {
    struct Case {
        const char* what;
        std::function<void(GradedHome&)> move;
    };
    const Case cases[] = {
        {"bezel maximum 4.50 %",
         [](GradedHome& t) {
             // The bezel's thickest facet with it.
             for (const char* key : {"GIRDLE_WIDE_BEZEL_MAX", "GIRDLE_WIDE_BEZEL_3"}) t.setKey(key, "4.50");
         }},
        {"bezel maximum 4.51 %",
         [](GradedHome& t) {
             // The bezel's thickest facet with it.
             for (const char* key : {"GIRDLE_WIDE_BEZEL_MAX", "GIRDLE_WIDE_BEZEL_3"}) t.setKey(key, "4.51");
         }},
        {"narrow minimum 2.93 %",
         [](GradedHome& t) {
             moveFamily(t, "GIRDLE_NARROW", "2.94");
             moveFamily(t, "GIRDLE_NARROW_MM", "0.189");
         }},
        {"narrow minimum 2.95 %",
         [](GradedHome& t) {
             moveFamily(t, "GIRDLE_NARROW", "2.95");
             moveFamily(t, "GIRDLE_NARROW_MM", "0.190");
         }},
        {"total depth 62.99 %",
         [](GradedHome& t) {
             t.setKey("TOTAL_DEPTH_PC", "63.00");
             t.setKey("TOTAL_DEPTH_MM", "4.063");
         }},
        {"total depth 63.01 %",
         [](GradedHome& t) {
             t.setKey("TOTAL_DEPTH_PC", "63.00");
             t.setKey("TOTAL_DEPTH_MM", "4.064");
         }},
    };
    struct SubGrade {
        const char* column;  // after the stone record's prefix ("ACT_", "RCT_")
        const char* table;   // after GIA's table's prefix ("A", "R")
        const char* printed;
        panelRow::Row row;  // of GIA's tab
    };
    const SubGrade subGrades[] = {
        {"GIA_GIRDLE_BEZEL_MAX_GRADE", "_GIRDLE_BEZEL_MAX", "Girdle at the bezels", panelRow::BezelMax},
        {"GIA_GIRDLE_NARROW_MIN_GRADE", "_GIRDLE_NARROW_MIN", "Girdle at its thinnest", panelRow::NarrowMin},
        {"GIA_TOTAL_DEPTH_GRADE", "_TOTAL_DEPTH", "Total depth", panelRow::TotalDepth},
        {"GIA_GIRDLE_BONE_MAX_GRADE", "_GIRDLE_BONE_MAX", "Girdle at the bones", panelRow::BoneMax},
        {"GIA_CULET_GRADE", "_CULET", "Culet", panelRow::Culet}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GradedHome t("older_generation.txt");
        c.move(t);
        t.road();
        ASSERT_TRUE(t.program.app.runRefused.empty()) << t.program.app.runRefused;
        const auto gia = t.reportRow("YK08_GIA");
        const auto actual = t.reportRow("YK08_ACTUAL"), recut = t.reportRow("YK08_RECUT");
        std::ostringstream printed, errors;
        printRunReport(t.program, printed, errors);
        const auto block = printedSubGrades(printed.str(), "GIA");
        for (const SubGrade& s : subGrades) {
            const std::string graded = gia.at(std::string("A") + s.table);
            ASSERT_FALSE(graded.empty()) << s.table;
            EXPECT_EQ(actual.at(std::string("ACT_") + s.column), graded) << s.column;
            EXPECT_EQ(recut.at(std::string("RCT_") + s.column), gia.at(std::string("R") + s.table)) << s.column;
            EXPECT_EQ(t.program.grading.labPanels[lab::GIA][s.row], graded) << s.printed << " on GIA's tab";
            const auto line = block.find(s.printed);
            EXPECT_EQ(line == block.end() ? "(not printed)" : line->second, graded) << s.printed;
        }
    }
}
