// The GIA records the start-up road stores, whichever tab the last session left chosen:
// the stone record's GIA label columns, the FacetWare record and the GIA symmetry record
// hold GIA's own sub-grades and words, the rows GIA's tab shows, and nothing stored or
// printed follows the tab.

#include "app/frmgrading.h"
#include "app/run_report.h"
#include "common/app_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/symmetry_state.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "graded_home.h"
#include "grading/lab_results.h"
#include "support/database_dump.h"
#include "vb/text.h"

#include <filesystem>
#include <gtest/gtest.h>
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
            EXPECT_EQ(actual.at("ACT_GIA_GIRDLE_BEZEL_MAX_GRADE"), gia.result[gradeItem::GirdleBezel].firstName)
                << what;
            EXPECT_EQ(actual.at("ACT_GIA_TOTAL_DEPTH_GRADE"), gia.result[gradeItem::TotalDepth].firstName) << what;
            EXPECT_EQ(actual.at("ACT_GIA_CULET_GRADE"), gia.result[gradeItem::Culet].firstName) << what;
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
