// The grading of every laboratory (FindClass): which engines run, on which values, and
// what the selected laboratory's panel, colours and tab show afterwards.
#include "grading/grading_dispatch.h"

#include "../engines/sample_stones.h"
#include "../input/test_program.h"
#include "app/frmgrading.h"
#include "common/app_state.h"
#include "common/classifier_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "engines/suggestion_panel.h"
#include "forms/forms.h"
#include "forms/windows/lab_combination_dialog.h"
#include "grading/grade_display.h"
#include "grading/lab_results.h"
#include "input/input_state.h"
#include "platform/file_stamp.h"
#include "platform/settings.h"
#include "support/temp_program.h"
#include "vb/number.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>
#include <utility>

namespace facetrix {
namespace {

// The installation beside the program, the main window loaded and the well-cut sample
// stone in StoneParams, graded as a "Brilliant" with manual entry off.
struct Grading : TempProgram {
    ParamArray& P = program.input.StoneParams;

    explicit Grading(bool installed = true) {
        if (installed)
            for (const auto& entry : std::filesystem::directory_iterator(FACETRIX_BUILT_HOME))
                install(entry.path().filename());
        loadedWindow();
        testing::fillWellCutStone(P);
        program.app.CuttingType = "Brilliant";
        program.app.OptFast = "0";
        program.app.usLabName = "USERLAB";
        auto& m = program.input.MeasuredParamSet;
        m.Diameter = 6.45, m.CrownAngle = 34.5, m.Table = 56.3, m.PavilionAngle = 40.8, m.CrownHeight = 15.02;
        m.Star = 50.1, m.LowerDepth = 77.6, m.LowerLength = 78, m.Culet = 0.2, m.TotalDepth = 61.49;
        m.PavilionDepth = 43.07, m.Girdle = 3.4, m.GirdleMin = 1.15, m.GirdleMax = 1.75f;
        auto& r = program.input.GiaRoundedParams;
        r.Diameter = 6.45, r.CrownAngle = 34.5, r.Table = 56.0, r.PavilionAngle = 40.8, r.CrownHeight = 15.0;
        r.Star = 50.0, r.LowerDepth = 78.0, r.LowerLength = 80.0, r.Culet = 0.2, r.TotalDepth = 61.5;
        r.PavilionDepth = 43.0, r.Girdle = 3.5, r.GirdleMin = 1.1, r.GirdleMax = 1.8;
    }
    frmgrading& w() { return program.forms.get<frmgrading>(program); }
    MainGIA& gia() { return program.gia.GIAEngine(program); }
    MainIIDGR& iidgr() { return program.gia.IIDGREngine(program); }
};

TEST(FindClass, OnlyABrilliantIsGraded) {
    for (const char* type : {"Rough", "Brilliant cut"}) {
        Grading g(false);
        g.program.app.CuttingType = type;
        g.w().TeBox[2].setBackColor(forms::rgb(255, 0, 0));
        FindClass(g.program, 0);
        EXPECT_EQ(g.program.grading.panel[panelRow::Overall], "GIA") << type;
        EXPECT_EQ(g.w().TeBox[2].BackColor(), forms::rgb(255, 0, 0)) << type << ": no colour pass either";
    }
}

TEST(FindClass, TheFastOptionDecidesWhichGradersRun) {
    struct Case {
        const char* fast;
        bool engines;
        bool igi;
    };
    for (const Case c : {Case{"0", true, true}, Case{"1", false, false}, Case{"", true, false}}) {
        Grading g;
        g.program.app.OptFast = c.fast;
        shownResult(g.program, lab::AGS).grade = "old";
        shownResult(g.program, lab::GIA).grade = "old";
        shownResult(g.program, lab::IGI).grade = "old";
        shownResult(g.program, lab::UserLab).grade = "old";
        FindClass(g.program, 0);
        // A laboratory left out keeps no grade of the grading before: it has none.
        for (const auto& [lab, graded] :
             {std::pair{lab::AGS, c.engines}, std::pair{lab::GIA, c.engines}, std::pair{lab::IGI, c.igi}}) {
            const std::string& grade = shownResult(g.program, lab).grade;
            EXPECT_NE(grade, "old") << c.fast << " " << lab;
            EXPECT_EQ(grade.empty(), !graded) << c.fast << " " << lab;
        }
        EXPECT_EQ(shownResult(g.program, lab::UserLab).grade, "Excellent") << c.fast << ": the user laboratory always";
    }
}

// GIA grades the rounded set, IIDGR (as every other laboratory) the measured set, whatever
// the boxes showed before; the routine leaves the measured values behind unless the values
// are typed.
TEST(FindClass, GiaGradesTheRoundedValuesAroundItsCall) {
    struct Case {
        int16_t lab;
        const char* starBefore;
        int manual;
        const char* giaStar;
        const char* iidgrStar;
        const char* starAfter;
    };
    const Case cases[] = {
        {7, "50.1", 0, "50", "50.1", "50.1"},
        {2, "50", 0, "50", "50.1", "50.1"},  // the "GIA Values" view on
        {0, "51.3", 1, "51.3", "51.3", "51.3"},
    };
    for (const Case& c : cases) {
        Grading g;
        g.program.grading.CutLabIndex = c.lab;
        g.P[stone::Star] = c.starBefore;
        g.w().Manual_entry.setValue(c.manual);
        g.program.grading.GiaRoundedMode = 7;
        FindClass(g.program, 0);
        EXPECT_EQ(g.gia().result[gradeItem::Star].value, c.giaStar) << "lab " << c.lab;
        EXPECT_EQ(g.iidgr().result[gradeItem::Star].value, c.iidgrStar) << "lab " << c.lab;
        EXPECT_EQ(g.P[stone::Star], c.starAfter) << "lab " << c.lab;
        EXPECT_EQ(g.program.grading.GiaRoundedMode, c.manual ? 7 : 0) << "lab " << c.lab;
    }
}

// Each laboratory keeps the grade the road accepted: its tab and, once selected, the panel
// show it. A grading of a shared engine alone (a trial) empties the engine's sub-grades when
// its database is gone but leaves the accepted grade; the road's next grading then has none.
TEST(FindClass, EachLaboratoryKeepsTheGradeTheRoadAccepted) {
    Grading g;
    g.P[stone::FishEye] = "2.30";
    g.P[stone::Kozibe] = "-0.35";
    FindClass(g.program, 0);
    const auto panelOverall = [&](lab::Lab shown) {
        g.program.grading.CutLabIndex = shown;
        ShowSelectedGrades(g.program);
        return g.program.grading.panel[panelRow::Overall];
    };
    struct Case {
        lab::Lab lab;
        const char* tab;
        const char* grade;
    };
    const Case cases[] = {{lab::AGS, "AGS", "0 Ideal"},
                          {lab::AGSGold, "AGS-GOLD", "0 Ideal"},
                          {lab::GIA, "GIA", "GIA-E"},
                          {lab::HRDHeartsArrows, "HRD", "Excellent"},
                          {lab::HRD2009, "HRD[N]", "Excellent"},
                          {lab::IGI, "IGI", "Ideal"},
                          {lab::UserLab, "USERLAB", "Excellent"},
                          {lab::IIDGR, "IIDGR", "Excellent"}};
    for (const Case& c : cases) {
        EXPECT_EQ(shownResult(g.program, c.lab).grade, c.grade) << c.tab;
        EXPECT_EQ(g.program.grading.tabTexts[static_cast<size_t>(c.lab)], std::string(c.tab) + "\r" + c.grade);
        EXPECT_EQ(panelOverall(c.lab), c.grade) << c.tab;
    }

    for (const char* file : {"AGS2006.mdb", "HA2008.mdb", "hrd_2020.enc"}) std::filesystem::remove(g.home() / file);
    EngineState& e = g.program.engines;
    EXPECT_EQ(grade(e.AGSEngine(), kPoor), "");
    EXPECT_EQ(grade(e.HAEngine(), kPoor), "");
    EXPECT_EQ(grade(e.HRD2009Engine(), kPoor), "");
    for (lab::Lab trial : {lab::AGS, lab::HRDHeartsArrows, lab::HRD2009}) {
        const LabResult& r = shownResult(g.program, trial);
        EXPECT_EQ(r[gradeItem::Culet].value + r[gradeItem::Culet].name + r.serial, "") << trial;
        EXPECT_EQ(r.grade, trial == lab::AGS ? "0 Ideal" : "Excellent") << trial;
    }

    FindClass(g.program, 0);
    EXPECT_EQ(shownResult(g.program, lab::AGS).grade, "");
    EXPECT_EQ(shownResult(g.program, lab::HRD2009).grade, "");
    EXPECT_EQ(g.program.grading.tabTexts[lab::HRDHeartsArrows], "HRD\r");
    EXPECT_EQ(panelOverall(lab::HRD2009), "");
    EXPECT_EQ(shownResult(g.program, lab::AGSGold).grade, "0 Ideal") << "its own database is still there";
}

TEST(FindClass, TableAsAWholeNumberAndTheCuletEachEngineTakes) {
    for (const auto& [table, passed] : {std::pair{"57.5", "58"}, std::pair{"57.49", "57"}}) {
        Grading g;
        g.w().Manual_entry.setValue(1);
        g.P[stone::Table] = table;
        g.P[stone::Culet] = "2.5";
        g.P[stone::CuletMm] = "0.163";
        FindClass(g.program, 0);
        EXPECT_EQ(g.program.engines.HRD2009Engine().result[gradeItem::Table].value, passed) << table;
        EXPECT_EQ(g.program.engines.AGSEngine().result[gradeItem::Culet].value, "0.163");
        EXPECT_EQ(g.program.engines.HAEngine().result[gradeItem::Culet].value, "2.5");
        EXPECT_EQ(g.program.engines.HRD2009Engine().result[gradeItem::Culet].value, "2.5");
        EXPECT_EQ(g.gia().result[gradeItem::Culet].value, "2.5");
    }
}

// The panel is the program's own: with views that show nothing a grading still sets each
// laboratory's rows from its results, and the next laboratory's selection empties the rows
// it does not grade, while the window keeps what a new window shows.
TEST(GradePanel, TheRowsComeFromTheResultsWithoutTheWindow) {
    Grading g;
    g.program.grading.resultViews = std::make_unique<ResultViews>();
    FindClass(g.program, 0);
    const ResultPanel& panel = g.program.grading.panel;
    struct Case {
        lab::Lab lab;
        panelRow::Row row;
        gradeItem::Item item;
    };
    const Case cases[] = {{lab::AGS, panelRow::Lower, gradeItem::LowerHalf},
                          {lab::AGSGold, panelRow::Pavilion, gradeItem::Proportions},
                          {lab::GIA, panelRow::Table, gradeItem::Proportions},
                          {lab::HRDHeartsArrows, panelRow::NarrowAvg, gradeItem::GirdleNarrow},
                          {lab::HRD2009, panelRow::Girdle, gradeItem::SumAB},
                          {lab::IGI, panelRow::Crown, gradeItem::CrownAngle},
                          {lab::UserLab, panelRow::Table, gradeItem::Table},
                          {lab::IIDGR, panelRow::CrownHeight, gradeItem::CrownHeight}};
    for (const Case& c : cases) {
        g.program.grading.CutLabIndex = c.lab;
        ShowSelectedGrades(g.program);
        const LabResult& r = shownResult(g.program, c.lab);
        EXPECT_EQ(panel[panelRow::Overall], r.grade) << c.lab;
        EXPECT_NE(r[c.item].name, "") << c.lab;
        EXPECT_EQ(panel[c.row], r[c.item].name) << c.lab;
    }
    g.program.grading.CutLabIndex = lab::AGS;
    ShowSelectedGrades(g.program);
    g.program.grading.CutLabIndex = lab::IGI;
    ShowSelectedGrades(g.program);
    EXPECT_EQ(panel[panelRow::Lower], "") << "IGI grades no lower halves";
    EXPECT_EQ(g.w().FinalGrade.Caption(), "GIA");
    EXPECT_EQ(g.w().Lower.Caption(), "-");
}

TEST(GradePanel, TheUserLaboratorysCalculatedAngleReplacesTheMeasuredOne) {
    Grading g(false);
    LabResult& r = g.program.classifier.userLab;
    g.program.grading.CutLabIndex = lab::UserLab;
    g.program.grading.panel.set(panelRow::Crown, "before");
    ShowSelectedGrades(g.program);
    EXPECT_EQ(g.program.grading.panel[panelRow::Crown], "") << "without a class in either row the row is emptied";
    r[gradeItem::CalcCrownAngle].name = "Good";
    ShowSelectedGrades(g.program);
    EXPECT_EQ(g.program.grading.panel[panelRow::Crown], "Good");
    r[gradeItem::CrownAngle].name = "Excellent";
    ShowSelectedGrades(g.program);
    EXPECT_EQ(g.program.grading.panel[panelRow::Crown], "Good");
    r[gradeItem::CalcCrownAngle].name = "";
    ShowSelectedGrades(g.program);
    EXPECT_EQ(g.program.grading.panel[panelRow::Crown], "Excellent");
}

TEST(LaboratoryTabs, SelectionSetsTheTabItsButtonsAndPictures) {
    Grading g(false);
    auto& w = g.w();
    for (int16_t lab = 0; lab <= 7; ++lab) {
        TbPic_Click(g.program, lab);
        EXPECT_EQ(g.program.settings.get("SOFTWARE\\Brillora\\Settings", "LastSelLab"), std::to_string(lab));
        EXPECT_EQ(w.suggestions->MnuTBC3.Enabled(), lab == 3) << lab;
        EXPECT_EQ(w.ToolBar.Buttons("ChLmt").Enabled(), lab <= 2) << lab;
        EXPECT_EQ(w.simpleReportPicture.Visible(), lab == 7) << lab;
        EXPECT_EQ(w.TbPic[lab].Picture(), w.TbPicture.Picture(2)) << lab;
        EXPECT_EQ(w.TbPic[(lab + 1) % 8].Picture(), w.TbPicture.Picture(1)) << lab;
    }
    // A tab after the IIDGR tab keeps its picture; the caption's click selects as the tab does.
    ScLabo_Click(g.program, 0);
    EXPECT_EQ(w.facetWarePicture.ToolTipText(), " Double Click to Open - IIDGR GRADING ");
    EXPECT_EQ(g.program.grading.CutLabIndex, lab::AGS);
}

// A double-click on a caption: its first click selects the tab, then "Lab Combination"
// opens modally.
TEST(LaboratoryTabs, ADoubleClickedCaptionOpensTheLabCombination) {
    Grading g(false);
    g.program.input.StoneLoaded = true;  // the window shows the stone: its tiles grade it
    auto& dialog = g.program.forms.get<FrmLabCombi>(g.program);
    bool modal = false;
    g.loop.script([&] {
        modal = dialog.isModal();
        dialog.Unload();
    });
    g.w().ScLabo[4].Click();
    g.w().ScLabo[4].DblClick();
    EXPECT_EQ(g.program.grading.CutLabIndex, lab::HRD2009);
    EXPECT_TRUE(modal);
    EXPECT_FALSE(dialog.isLoaded());
}

TEST(LaboratoryTabs, TheGiaTabRestoresTheFirstGradingWhileTheScanValuesStand) {
    struct Case {
        bool scanValues;
        int16_t semiPolished;
        bool restored;
        bool boxes;
    };
    for (const Case c : {Case{true, 0, true, true}, Case{true, 1, true, false}, Case{false, 0, false, false}}) {
        Grading g(false);
        g.w().TeBox[7].setText("x");  // the window made first: its start clears the semi-polish flag
        g.program.app.StartGiaClass = "GIA-E";
        g.program.app.StartGiaSerial = 0;
        shownResult(g.program, lab::GIA).grade = "GIA-F";
        g.program.gia.GiaCutSerial = 3;
        g.program.input.ScanValuesMode = c.scanValues;
        g.program.input.SemiPolishedFlag = c.semiPolished;
        int16_t gia = 2;
        TbPic_Click(g.program, gia);
        EXPECT_EQ(shownResult(g.program, lab::GIA).grade, c.restored ? "GIA-E" : "GIA-F");
        EXPECT_EQ(g.program.gia.GiaCutSerial, c.restored ? 0 : 3);
        // Restored, the box shows the measured crown angle with its unit.
        const std::string shown = g.w().TeBox[7].Text();
        if (c.boxes) {
            EXPECT_EQ(vb::Val(shown), 34.5) << shown;
            EXPECT_TRUE(shown.ends_with(" \u00B0")) << shown;
        } else {
            EXPECT_EQ(shown, "x") << c.scanValues << " " << c.semiPolished;
        }
    }
}

TEST(LaboratoryTabs, EmptyResultLabelsAreHidden) {
    // Nothing graded yet: the IGI fields that the tab's layout shows stay empty and go.
    Grading g(false);
    int16_t igi = 5;
    TbPic_Click(g.program, igi);
    for (forms::Label* label : {&g.w().Table, &g.w().Crown, &g.w().TotalHgt})
        EXPECT_FALSE(label->Visible()) << label->Name();
}

// A grading looks at each grading database once; another program's change of one between
// two gradings is seen by the next, and inside a road by the next road.
TEST(FindClass, AnotherProgramsChangeOfAGradingDatabaseIsSeenByTheNextGrading) {
    Grading g;
    const auto otherProgramRenames = [&](const char* name) {
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open((g.home() / "Class_name.mdb").c_str(), &other), SQLITE_OK);
        sqlite3_stmt* update = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(other, "UPDATE cut SET Class = ? WHERE lab = 'AGS2006'", -1, &update, nullptr),
                  SQLITE_OK);
        sqlite3_bind_text(update, 1, name, -1, SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(update), SQLITE_DONE);
        sqlite3_finalize(update);
        sqlite3_close(other);
    };
    FindClass(g.program, 0);
    const std::string before = shownResult(g.program, lab::AGS).grade;
    ASSERT_FALSE(before.empty());
    otherProgramRenames("Renamed");
    FindClass(g.program, 0);
    EXPECT_EQ(shownResult(g.program, lab::AGS).grade, "Renamed");
    {
        const platform::StampPass road;
        FindClass(g.program, 0);
        otherProgramRenames("Renamed again");
        FindClass(g.program, 0);
        EXPECT_EQ(shownResult(g.program, lab::AGS).grade, "Renamed") << "inside one road the file is looked at once";
    }
    FindClass(g.program, 0);
    EXPECT_EQ(shownResult(g.program, lab::AGS).grade, "Renamed again");
}

}  // namespace
}  // namespace facetrix
