// The grade range, girdle description and culet windows opened from the sub-grade icons.
#include "engines/grade_range_windows.h"

#include "common/app_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "engines/engine_state.h"
#include "engines/grade_range_icons.h"
#include "forms/forms.h"
#include "support/temp_program.h"
#include "vb/number.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

// Calls the click handlers of the sub-grade icons with a result serial already stored, and checks
// which rows the opened window shows and what a double-click sends back. Two test classes are
// hooked into the engines' host: one records the values sent to the suggestion window, the other
// answers for the GIA grader from a map. Built databases are installed by the fixture, while the
// GIA and rule databases are made from SQL. A scripted step has to be queued before the handler is
// called, because it runs while the window is open.
class EditingWindow : public SuggestionWindow {
public:
    // Two lists, because a bound arrives by two calls: UpdateFieldData from the grade range
    // windows and SetData from the girdle description window. Both keep the order of the calls.
    std::vector<std::pair<double, double>> fieldUpdates, dataSets;
    void setFBox(int16_t) override {}
    void setEsPav(double) override {}
    void setEsCrn(double) override {}
    void setBoxText(int, const std::string&) override {}
    void setChangedParamIndex(int16_t) override {}
    void UpdateData(bool) override {}
    void SetAutoData(int16_t, double) override {}
    void UpdateFieldData(float arrIndex, double xValue) override { fieldUpdates.emplace_back(arrIndex, xValue); }
    void SetData(int16_t index, double valu) override { dataSets.emplace_back(index, valu); }
};

class GiaSerials : public GiaTrialGrader {
public:
    std::map<std::string, std::string> serials;
    std::string AGSGClass(double, const std::string&, const std::string&) override { return ""; }
    std::string LGIAClass() override { return ""; }
    std::string Class() const override { return ""; }
    std::string ClassGIA() const override { return ""; }
    SuggestionArray eGetSuggestion(double, double, double, double, double, int16_t, int16_t, int16_t) override {
        return {};
    }
    std::string SubGradeSerial(const std::string& field) const override {
        // A field without an entry answers with an empty string. find is used since operator[]
        // would insert and cannot be called in a const method.
        const auto it = serials.find(field);
        return it == serials.end() ? "" : it->second;
    }
};

struct WindowsFixture : TempProgram {
    EditingWindow window;
    GiaSerials gia;
    WindowsFixture() {
        program.engines.host().window = &window;
        program.engines.host().gia = &gia;
        // GIA2006.mdb and Class.mdb are not installed here; a test that needs one makes it before
        // its click.
        for (const char* name : {"AGS2006.mdb", "HA2008.mdb", "hrd_2020.enc", "Class_name.mdb"}) install(name);
    }
    void makeDatabase(const std::string& name, const std::vector<std::string>& statements) {
        db::Connection con;
        con.create(home() / name);
        for (const auto& sql : statements) con.execute(sql);
    }
    // A GIA database with its girdle description tables and culet tables.
    void makeGia() {
        // Medium goes into the bezel table before Thin, while the girdle test expects Thin first,
        // so the window cannot rely on the order of insertion. The lower-half ranges nest, 75-80
        // inside 70-85 inside 60-90, whereas the girdle bands meet end to end.
        makeDatabase("GIA2006.mdb",
                     {
                         "CREATE TABLE Class (Serial INTEGER, R INTEGER, G INTEGER, B INTEGER)",
                         "CREATE TABLE LOWERFACET (Serial INTEGER, MIN REAL, MAX REAL)",
                         "INSERT INTO LOWERFACET VALUES (0, 75, 80), (1, 70, 85), (2, 60, 90)",
                         "CREATE TABLE GIRDLE_DESC_BEZEL (ID TEXT, Description TEXT, MIN REAL, MAX REAL)",
                         "CREATE TABLE GIRDLE_DESC_BONE (ID TEXT, Description TEXT, MIN REAL, MAX REAL)",
                         "CREATE TABLE GIRDLE_DESC_NARROW (ID TEXT, Description TEXT, MIN REAL, MAX REAL)",
                         "INSERT INTO GIRDLE_DESC_BEZEL VALUES ('2', 'Medium', 1.5, 3), ('1', 'Thin', 0.5, 1.5)",
                         "INSERT INTO GIRDLE_DESC_BONE VALUES ('1', 'Thin', 0.6, 1.6), ('2', 'Medium', 1.6, 3.1)",
                         "INSERT INTO GIRDLE_DESC_NARROW VALUES ('1', 'Thin', 0.4, 1.2), ('2', 'Medium', 1.2, 2.5)",
                         "CREATE TABLE CULET_DESCRIPTION (Description TEXT, MIN REAL, MAX REAL)",
                         "INSERT INTO CULET_DESCRIPTION VALUES ('None', 0, 1.5)",
                         "CREATE TABLE CULET (Serial INTEGER, MIN REAL, MAX REAL)",
                         "INSERT INTO CULET VALUES (0, 0, 2), (1, 2, 4)",
                     });
    }
};

TEST(GradeRangeWindows, ListsTheBetterClassesAndAppliesADoubleClickedBound) {
    WindowsFixture f;
    f.program.grading.CutLabIndex = lab::AGS;
    // A serial of 3 leaves better classes to list; with "0" the click only gives a message, as the
    // next test shows.
    f.program.engines.AGSEngine().result[gradeItem::GirdleBezel].serial = "3";
    FrmTHT& tht = f.program.forms.get<FrmTHT>(f.program);
    std::vector<std::vector<std::string>> shown;
    // The cells are copied out inside the step, since the double-click at its end closes the
    // window before SsBZmax_Click returns.
    f.loop.script([&] {
        for (int r = 0; r < tht.MSF.Rows(); ++r)
            shown.push_back({tht.MSF.TextMatrix(r, 0), tht.MSF.TextMatrix(r, 1), tht.MSF.TextMatrix(r, 2)});
        EXPECT_EQ(tht.Caption(), "AGS - Girdle Bezel Max");
        // The double-click acts on the cell clicked before it. Row 2, column 2 is the Max of "1
        // Excellent", 5.50, which arrives as 5.5 under index 16.
        tht.MSF.userClickCell(2, 2);
        tht.MSF_DblClick();
    });
    SsBZmax_Click(f.program);
    EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{
                         {"Grade", "Min", "Max"}, {"0 Ideal", "0.00", "4.50"}, {"1 Excellent", "4.50", "5.50"}}));
    EXPECT_EQ(f.window.fieldUpdates, (std::vector<std::pair<double, double>>{{16, 5.5}}));
    EXPECT_FALSE(tht.isLoaded()) << "the window closes after a double-click";
}

TEST(GradeRangeWindows, BestClassOrTotalHeightOnlyTellsAMessage) {
    WindowsFixture f;
    f.program.grading.CutLabIndex = lab::AGS;
    f.program.engines.AGSEngine().result[gradeItem::GirdleBezel].serial = "0";
    SsBZmax_Click(f.program);
    f.program.grading.CutLabIndex = lab::HRD2009;
    f.program.engines.HRD2009Engine().result[gradeItem::TotalDepth].serial = "3";
    SsTotalHgt_Click(f.program);
    f.program.engines.HRD2009Engine().result[gradeItem::TotalDepth].serial = "0";
    SsTotalHgt_Click(f.program);
    EXPECT_EQ(f.dialogs.prompts(),
              (std::vector<std::string>{"Already in best class", "Try to Reduce your Pavilion or Crown height",
                                        "Already in best class"}));
    // find looks without creating, whereas get would make the window and spoil the check.
    EXPECT_FALSE(f.program.forms.find<FrmTHT>());
}

TEST(GradeRangeWindows, TheLowerHalvesOfGiaSetTheLengthTheOthersTheDepth) {
    WindowsFixture f;
    f.makeGia();
    struct Case {
        int lab;
        const char* caption;
        double index;
    };
    const Case cases[] = {{2, "GIA - Lower", 43}, {3, "HRD H&A - Lower", 10}, {4, "HRD2009 - Lower", 10}};
    // All three serials are away from the best class so that each click opens its window. GIA's
    // comes through the grader's map, the other two from the engine results.
    f.gia.serials["LowerSerial"] = "2";
    f.program.engines.HAEngine().result[gradeItem::LowerHalf].serial = "2";
    f.program.engines.HRD2009Engine().result[gradeItem::LowerHalf].serial = "2";
    for (const auto& c : cases) {
        f.program.grading.CutLabIndex = static_cast<int16_t>(c.lab);
        FrmTHT& tht = f.program.forms.get<FrmTHT>(f.program);
        std::string caption;
        f.loop.script([&] {
            caption = tht.Caption();
            // Row 1, column 1 is the Min of the first class listed. Only the index it is sent
            // under is checked, as the bounds come from different databases.
            tht.MSF.userClickCell(1, 1);
            tht.MSF_DblClick();
        });
        SsLower_Click(f.program);
        EXPECT_EQ(caption, c.caption);
        // The list grows over the loop, so its last entry belongs to this case.
        EXPECT_EQ(f.window.fieldUpdates.back().first, c.index) << c.caption;
    }
}

TEST(GradeRangeWindows, RuleTableLaboratoriesListTheirBandsNamedOneSerialLower) {
    WindowsFixture f;
    f.makeDatabase(
        "Class.mdb",
        {
            "CREATE TABLE CutData (Lab TEXT COLLATE NOCASE, cfPara TEXT COLLATE NOCASE, shape TEXT COLLATE NOCASE, "
            "Serial INTEGER, cMIN REAL, cMAX REAL)",
            "INSERT INTO CutData VALUES ('MYLAB', 'T', 'Brilliant', 2, 57, 60), ('MYLAB', 'T', 'Brilliant', 1, 53, "
            "57), "
            "('MYLAB', 'T', 'Brilliant', 3, 60, 64), ('OTHER', 'T', 'Brilliant', 1, 0, 1)",
            "CREATE TABLE cut (Serial INTEGER, lab TEXT COLLATE NOCASE, shape TEXT COLLATE NOCASE, Class TEXT)",
            "INSERT INTO cut VALUES (0, 'MYLAB', 'Brilliant', 'Top'), (1, 'MYLAB', 'Brilliant', 'Second')",
        });
    f.program.grading.CutLabIndex = lab::UserLab;
    f.program.app.usLabName = "MYLAB";
    FrmTHT& tht = f.program.forms.get<FrmTHT>(f.program);
    std::vector<std::string> names;
    f.loop.script([&] {
        for (int r = 1; r < tht.MSF.Rows(); ++r)
            names.push_back(tht.MSF.TextMatrix(r, 0) + " " + tht.MSF.TextMatrix(r, 1));
        tht.Hide();
    });
    // Bands 1 and 2 are listed in the order of their serials, though 2 was inserted first. Band 1
    // takes the name stored under serial 0, giving "Top 53.00", and band 2 the one under serial 1,
    // giving "Second 57.00". The band from 60 to 64 and the row of OTHER stay out.
    xPublicVar::ShowUserGradeRangeTable(f.program, "T", 3, "MYLAB", "TABLE", 2);
    EXPECT_EQ(names, (std::vector<std::string>{"Top 53.00", "Second 57.00"}));
    EXPECT_EQ(tht.Caption(), "TABLE");

    // Without a user laboratory the window is not shown (no scripted step is used).
    xPublicVar::ShowUserGradeRangeTable(f.program, "T", 3, "", "TABLE", 2);
    EXPECT_EQ(f.loop.scriptedSteps(), 0u);
}

TEST(GradeRangeWindows, GirdleDescriptionsOfTheThreePositionsSideBySide) {
    WindowsFixture f;
    f.makeGia();
    f.program.grading.CutLabIndex = lab::GIA;
    FrmGrdDesc& desc = f.program.forms.get<FrmGrdDesc>(f.program);
    std::vector<std::string> row2;
    f.loop.script([&] {
        // Rows 0 and 1 are headings, so row 2 is the first description. Column 0 holds its name,
        // then come MIN and MAX of bezel, bone and narrow.
        for (int c = 0; c < 7; ++c) row2.push_back(desc.MSF.TextMatrix(2, c));
        EXPECT_EQ(desc.MSF.TextMatrix(0, 1), "BEZEL");
        EXPECT_EQ(desc.MSF.TextMatrix(1, 6), "MAX");
        // Column 0 is the name, so this double-click sets nothing; only the next one, on the
        // narrow MAX of Medium, leaves an entry, 2.5 under index 28.
        desc.MSF.userClickCell(3, 0);
        desc.MSF_DblClick();
        desc.MSF.userClickCell(3, 6);
        desc.MSF_DblClick();
        EXPECT_TRUE(desc.isLoaded()) << "the window stays open";
        // Double-clicks leave this window open, so the step has to close it for ssGirdle_Click to
        // return.
        desc.Command1_Click();
    });
    ssGirdle_Click(f.program);
    EXPECT_EQ(row2, (std::vector<std::string>{"Thin", "0.50", "1.50", "0.60", "1.60", "0.40", "1.20"}));
    EXPECT_EQ(f.window.dataSets, (std::vector<std::pair<double, double>>{{28, 2.5}}));
}

TEST(GradeRangeWindows, CuletWindowShowsTheChosenLaboratorysTables) {
    WindowsFixture f;
    f.makeGia();
    f.program.grading.CutLabIndex = lab::AGSGold;
    FrmCuletDesc& culet = f.program.forms.get<FrmCuletDesc>(f.program);
    int agsRows = 0, giaRows = 0;
    std::string firstGia;
    f.loop.script([&] {
        EXPECT_EQ(culet.LviewGrade.itemCount(), 0);
        culet.BtnAGS.click();
        agsRows = culet.LviewDesc.itemCount();
        EXPECT_EQ(culet.LviewDesc.item(1).Text(), "0 Ideal");
        EXPECT_EQ(culet.LviewGrade.item(1).SubItems(2), "0.01");
        culet.BtnGIA.click();
        // Two and not seven: switching laboratory replaces the five AGS rows with the two of the
        // GIA CULET table.
        giaRows = culet.LviewDesc.itemCount();
        firstGia = culet.LviewGrade.item(1).Text();
        EXPECT_EQ(culet.CrLab.Caption(), "GIA");
        int esc = 27;
        culet.Form_KeyDown(esc, 0);
    });
    SsCulet_Click(f.program);
    EXPECT_EQ(agsRows, 5);
    EXPECT_EQ(giaRows, 2);
    EXPECT_EQ(firstGia, "None");
}

}  // namespace
}  // namespace facetrix
