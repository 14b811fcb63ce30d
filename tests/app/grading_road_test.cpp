// The start-up road on the sample stones with the installed grading databases: every
// laboratory graded, its class on its tab and in the reports database, the selected
// laboratory's results coloured.

#include "app/recut_commands.h"
#include "app/report_commands.h"
#include "app/run_report.h"
#include "app/startup_road.h"
#include "app/stone_file_open.h"
#include "common/app_state.h"
#include "common/common_state.h"
#include "common/symmetry_state.h"
#include "engines/gia/gia_engine.h"
#include "export/master_stone_check.h"
#include "forms/forms.h"
#include "forms/windows/report_form.h"
#include "graded_home.h"
#include "grading/grading_dispatch.h"
#include "input/input_state.h"
#include "input/stone_files.h"
#include "installed_folder.h"
#include "platform/db/recordset.h"
#include "platform/fs.h"
#include "platform/program_end.h"
#include "reports/report_definition.h"
#include "support/sql_script.h"
#include "support/temp_folder.h"
#include "vb/number.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <tuple>

using namespace facetrix;
using facetrix::testing::fileBytes;
using facetrix::testing::GradedHome;
using facetrix::testing::InstalledFolder;
using facetrix::testing::installedFolder;

namespace {

const char* const kTabNames[] = {"AGS", "AGS-GOLD", "GIA", "HRD", "HRD[N]", "IGI", "", "IIDGR"};

// The text of a report file's query NAME ("query NAME \"select ...\"").
std::string reportQuery(const std::filesystem::path& report, const std::string& name) {
    std::ifstream in(report, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const auto& query : reports::parseReportDefinition(text).queries)
        if (query.name == name) return query.sql;
    ADD_FAILURE() << "no query " << name << " in " << report;
    return "select 1 where 0";
}

}  // namespace

constexpr forms::Color kAgsBest = forms::rgb(0, 160, 0), kAgsWorst = forms::rgb(210, 20, 20);
constexpr forms::Color kGiaBest = forms::rgb(0, 176, 80), kGiaFair = forms::rgb(255, 192, 0);
constexpr forms::Color kRuleMark = forms::rgb(216, 254, 236), kHrdGood = forms::rgb(240, 200, 40);

// Per export: the class of each tab and the colour its pavilion result takes when the tab
// is selected (the class colour of the laboratory's own table; IGI and the user
// laboratory mark their graded fields).
struct Sample {
    const char* file;
    std::vector<std::pair<std::string, std::string>> keys;  // export keys changed
    std::array<const char*, 8> classes;
    std::array<forms::Color, 8> pavilion;
    int16_t giaSerial;
    const char* stoneId;
};
const std::array<const char*, 8> kGoodClasses = {"0 Ideal",   "0 Ideal", "GIA-E",     "Excellent",
                                                 "Excellent", "Ideal",   "Excellent", "Excellent"};
const std::array<forms::Color, 8> kGoodColours = {kAgsBest, kAgsBest,  kGiaBest,  kAgsBest,
                                                  kAgsBest, kRuleMark, kRuleMark, kGiaBest};
const Sample kBrilliantExports[] = {
    {"older_generation.txt", {}, kGoodClasses, kGoodColours, 0, "SAMPLE-001"},
    {"newer_generation.txt", {}, kGoodClasses, kGoodColours, 0, "SAMPLE-001"},
    {"poor_stone.txt",
     {},
     {"10 Poor", "10 Poor", "GIA-F", "Unusual", "Unusual", "Poor", "Fair", "Fair"},
     {kAgsWorst, kAgsWorst, kGiaFair, kAgsWorst, kHrdGood, kRuleMark, kRuleMark, kGiaFair},
     3,
     "SAMPLE-POOR"},
    // A semi-polished stone of the "Brilliant" type takes the same road.
    {"older_generation.txt", {{"MODEL_IS_SEMI_POLISHED", "1"}}, kGoodClasses, kGoodColours, 0, "SAMPLE-001"},
    // The cutting type names the shape whatever its letter case.
    {"older_generation.txt", {{"CUTTING_TYPE", "brilliant"}}, kGoodClasses, kGoodColours, 0, "SAMPLE-001"},
};

TEST(GradingRoad, EveryLaboratoryGradedOnTheTabsAndInTheReports) {
    const char* const tables[] = {"YK08_AGS",   "YK08_AGSGOLD", "YK08_GIA",     "YK08_HA",
                                  "YK08_HRD09", "YK08_IGI",     "YK08_USERLAB", "YK08_IIDGR"};
    const char* const titles[] = {
        "AGS: ",  "AGS Gold: ", "GIA: ", "HRD Hearts & Arrows: ", "HRD 2009: ", "IGI: ", "User laboratory USERLAB: ",
        "IIDGR: "};
    for (const Sample& c : kBrilliantExports) {
        GradedHome t(c.file);
        for (const auto& [key, value] : c.keys) t.setKey(key, value);
        const std::string what = std::string(c.file) + (c.keys.empty() ? "" : " with " + c.keys[0].first);
        t.setSetting("SOFTWARE\\Brillora\\Settings", "LastCnvLab", "UserLab");
        t.road();
        auto& w = t.window();
        for (int i = 0; i <= 7; ++i) {
            const std::string name = i == 6 ? "USERLAB" : kTabNames[i];
            EXPECT_EQ(w.ScLabo[i].Caption(), name + "\r" + c.classes[i]) << what << " tab " << i;
            EXPECT_EQ(t.reportRow(tables[i])["A_OVERALL"], c.classes[i]) << what << " " << tables[i];
            EXPECT_EQ(t.reportRow(tables[i])["R_OVERALL"], c.classes[i]) << what << " " << tables[i];
        }
        // Laboratory 0 (no "LastSelLab") was shown first.
        EXPECT_EQ(w.FinalGrade.Caption(), c.classes[0]) << what;
        const auto actual = t.reportRow("YK08_ACTUAL");
        EXPECT_EQ(actual.at("ACT_AGS_OVERALL_GRADE"), c.classes[0]) << what;
        EXPECT_EQ(actual.at("ACT_GIA_OVERALL_GRADE"), c.classes[2]) << what;
        EXPECT_EQ(actual.at("ACT_GIA_BORDER_LINE"), "SAFE CUT Border") << what;
        EXPECT_EQ(actual.at("ACT_STONE_ID_label"), std::string("Stone_ID= ") + c.stoneId) << what;
        // One stone, one description: the actual record's GIA girdle words are GIA's own,
        // as its table holds them, while the main window shows AGS.
        const auto gia = t.reportRow("YK08_GIA");
        EXPECT_FALSE(gia.at("A_FINAL_GIRDLE_DESCRIPTION").empty()) << what;
        const std::pair<const char*, const char*> sameWords[] = {
            {"ACT_GIA_FINAL_GIRDLE_DESCRIPTION", "A_FINAL_GIRDLE_DESCRIPTION"},
            {"ACT_GIA_FINAL_GIRDLE_GRADE", "A_FINAL_GIRDLE"},
            {"ACT_GIA_GIRDLE_NARROW_MIN_DESCRIPTION", "A_GIRDLE_NARROW_MIN_DESCRIPTION"},
            {"ACT_GIA_GIRDLE_BEZEL_MAX_DESCRIPTION", "A_GIRDLE_BEZEL_MAX_DESCRIPTION"}};
        for (const auto& [record, table] : sameWords)
            EXPECT_EQ(actual.at(record), gia.at(table)) << what << " " << record;
        // Every laboratory pair of the shape graded into the result table, in pair order: each
        // of the eight cut laboratories once, under its own grade (the fixed laboratories'
        // rows carry their display names). The IIDGR row's grade is its row writer's matter
        // (-1: not compared here).
        const auto pairs = t.reportRows("Select * from RoundCutSym order by RID");
        const std::pair<const char*, int> cutLabs[] = {{"GIA", 2},      {"AGS", 0},    {"IGI", 5},      {"USERLAB", 6},
                                                       {"AGS GOLD", 1}, {"HRD HA", 3}, {"HRD-2009", 4}, {"IIDGR", -1}};
        ASSERT_EQ(pairs.size(), 8u) << what;
        for (int row = 0; row < 8; ++row) {
            EXPECT_EQ(pairs[row].at("RID"), std::to_string(101 + row)) << what;
            EXPECT_EQ(pairs[row].at("CUT_LAB"), cutLabs[row].first) << what;
            if (cutLabs[row].second >= 0) {
                EXPECT_EQ(pairs[row].at("CUT_OVER"), c.classes[cutLabs[row].second])
                    << what << " " << cutLabs[row].first;
            }
            EXPECT_FALSE(pairs[row].at("sym_Over").empty()) << what << " " << cutLabs[row].first;
        }
        // The multi-grade reports: six copies, and the laboratory-pair report's own query
        // lists all eight pairs.
        EXPECT_EQ(t.reportRow("Roundcutsym_6")["CUT_LAB"], "HRD HA") << what;
        const auto listed = t.reportRows(reportQuery(t.home() / "Report" / "Brilliant_LabPairs.rpt", "pairs"));
        ASSERT_EQ(listed.size(), 8u) << what;
        for (int row = 0; row < 8; ++row) {
            EXPECT_EQ(listed[row].at("PAIR"), std::to_string(row + 1)) << what;
            EXPECT_EQ(listed[row].at("CUT_OVER"), pairs[row].at("CUT_OVER")) << what << " pair " << row + 1;
        }
        // Without the option no border check ran and no "Grade.txt" was started.
        EXPECT_TRUE(t.reportRows("Select * from BorderLine").empty()) << what;
        EXPECT_FALSE(t.exists("Grade.txt")) << what;

        // The unattended run's report prints what the road stored, and nothing is missing.
        std::ostringstream report, errors;
        EXPECT_EQ(printRunReport(t.program, report, errors), 0) << what << errors.str();
        for (int lab = 0; lab <= 7; ++lab)
            EXPECT_NE(report.str().find(std::string("\n") + titles[lab] + c.classes[lab] + "\n"), std::string::npos)
                << what << " " << titles[lab] << "\n"
                << report.str();
        EXPECT_EQ(report.str().find("missing"), std::string::npos) << what;
        // It starts with one line per laboratory, its name written out, cut and symmetry
        // grade; the sub-grades after it go by their plain names.
        EXPECT_EQ(report.str().rfind(
                      std::string("Cut and symmetry grade by laboratory:\n  AGS (American Gem Society): cut ") +
                          c.classes[0] + ", symmetry ",
                      0),
                  0u)
            << what << "\n"
            << report.str();
        EXPECT_NE(
            report.str().find(std::string("\n  IIDGR (International Institute of Diamond Grading and Research): cut ") +
                              c.classes[7]),
            std::string::npos)
            << what;
        for (const char* internal : {"tpc", "kozibe", "sum ab", "sumab", "_grade"})
            EXPECT_EQ(report.str().find(std::string(": ") + internal), std::string::npos) << internal;
        EXPECT_EQ(report.str().find("\n  tpc"), std::string::npos);
        EXPECT_NE(report.str().find("\n  Proportions (table, crown and pavilion together): "), std::string::npos);
        // The first GIA grading is kept for the GIA tab's restore.
        EXPECT_EQ(t.program.app.StartGiaClass, c.classes[2]) << what;
        EXPECT_EQ(t.program.app.StartGiaSerial, c.giaSerial) << what;

        for (int16_t i = 0; i <= 7; ++i) {
            ScLabo_Click(t.program, i);
            EXPECT_EQ(w.FinalGrade.Caption(), c.classes[i]) << what << " tab " << i;
            EXPECT_EQ(w.Pavilion.BackColor(), c.pavilion[i]) << what << " tab " << i;
            // IIDGR paints its pavilion label only; the others the box of the angle too.
            EXPECT_EQ(w.TeBox[4].BackColor(), i == 7 ? forms::rgb(255, 255, 255) : c.pavilion[i])
                << what << " tab " << i;
            EXPECT_EQ(t.setting("SOFTWARE\\Brillora\\Settings", "LastSelLab"), std::to_string(i));
            EXPECT_EQ(w.ScLabo[i].ForeColor(), forms::rgb(50, 50, 255));
            EXPECT_EQ(w.ScLabo[(i + 1) % 8].ForeColor(), forms::rgb(255, 255, 255));
        }
    }
}

// The roads that do not grade on the main window: the report window's road of a fancy
// shape grades its laboratory pair into the shape's result table; a semi-polished or
// rough type and the rough recut's import end the run without a grade. The printout
// says which, and no laboratory's table holds a grade.
TEST(GradingRoad, OtherRoadsStoreWhatTheyGradeAndThePrintoutSaysSo) {
    struct Case {
        const char* what;
        const char* file;
        const char* cuttingType;  // "" keeps the sample's
        bool roughRecut;          // "ROUGH_RECUT.txt" beside the export
        const char* printed;      // the printout's last line
        const char* gradeFile;    // a line of "Grade.txt", nullptr when none is written
        bool endHook = false;     // "Data_End.sh" beside the program
    };
    const Case cases[] = {
        {"oval", "oval.txt", "", false, "FancyRoundCutSym 101 IGI/IGI: cut Excellent, symmetry Excellent",
         "IGI_CUT_Over=Excellent\r\n"},
        {"oval in lower case", "oval.txt", "oval", false,
         "FancyRoundCutSym 101 IGI/IGI: cut Excellent, symmetry Excellent", "IGI_CUT_Over=Excellent\r\n"},
        {"princess", "princess.txt", "", false, "PrinceCutSym 101 IGI/IGI: cut Excellent, symmetry Excellent",
         "IGI_CUT_Over=Excellent\r\n"},
        {"semi-polished type", "older_generation.txt", "SemiPolish", false,
         "Not graded: the run ends for a SemiPolish export", nullptr},
        {"rough type", "older_generation.txt", "Rough", false, "Not graded: the run ends for a Rough export", nullptr},
        {"rough recut", "older_generation.txt", "", true,
         "Not graded: the scan files were imported for the rough recut", nullptr},
        {"rough recut ended by the end hook", "older_generation.txt", "", true,
         "Not graded: the rough recut ROUGH_RECUT.txt was not imported (Data_End.sh ended the run before it); it "
         "stays for the next run",
         nullptr, true},
    };
    for (const Case& c : cases) {
        GradedHome t(c.file);
        if (*c.cuttingType) t.setKey("CUTTING_TYPE", c.cuttingType);
        if (c.roughRecut) t.write("ROUGH_RECUT.txt", t.read("Test.txt"));
        if (c.endHook) t.write("Data_End.sh", "true\n");
        t.options({{"ExCutSym", "1"}});
        t.road();
        for (const char* table : {"YK08_AGS", "YK08_GIA", "YK08_IGI", "YK08_USERLAB", "YK08_ACTUAL"})
            EXPECT_TRUE(t.reportRows(std::string("Select * from ") + table).empty()) << c.what << " " << table;
        std::ostringstream report, errors;
        EXPECT_EQ(printRunReport(t.program, report, errors), 0) << c.what << errors.str();
        const std::string printed = report.str();
        EXPECT_EQ(printed.substr(printed.rfind('\n', printed.size() - 2) + 1), std::string(c.printed) + "\n")
            << c.what << "\n"
            << printed;
        EXPECT_EQ(printed.find("missing"), std::string::npos) << c.what;
        EXPECT_EQ(printed.find("imported for the rough recut") != std::string::npos, c.roughRecut && !c.endHook)
            << c.what;
        if (c.endHook) {
            EXPECT_TRUE(t.exists("ROUGH_RECUT.txt")) << c.what;
            EXPECT_TRUE(t.reportRows("Select * from roughdata1").empty()) << c.what;
        }
        // The result table's one row is printed once.
        std::size_t rows = 0;
        for (auto at = printed.find(": cut "); at != std::string::npos; at = printed.find(": cut ", at + 1)) ++rows;
        EXPECT_EQ(rows, c.gradeFile ? 1u : 0u) << c.what << "\n" << printed;
        if (c.gradeFile) {
            t.program.forms.get<ReportForm>(t.program).GradeFileStream.flush();  // held open by the window
            EXPECT_NE(t.read("Grade.txt").find(c.gradeFile), std::string::npos) << c.what << t.read("Grade.txt");
        } else {
            EXPECT_FALSE(t.exists("Grade.txt")) << c.what;
        }
    }
    // The rough recut's import stored the stone for the reports.
    GradedHome rough("older_generation.txt");
    rough.write("ROUGH_RECUT.txt", rough.read("Test.txt"));
    rough.road();
    EXPECT_EQ(rough.reportRow("Round1")["STONE_ID"], "SAMPLE-001");
}

// "ExCutSym" on the round stone's road: the options are read after the main window's
// load, yet the road writes "Grade.txt" with the stone's id and a block per laboratory
// pair, once it has graded that stone: each fixed laboratory's block gives the overall grade
// its table stored (the poor stone's, after a folder whose records hold the sample's).
TEST(GradingRoad, TheGradeExportOptionWritesGradeTxtOnTheRoundRoad) {
    for (const auto& [sample, id] :
         {std::pair{"older_generation.txt", "SAMPLE-001"}, {"poor_stone.txt", "SAMPLE-POOR"}}) {
        SCOPED_TRACE(sample);
        GradedHome t(sample);
        t.options({{"ExCutSym", "1"}});
        t.road();
        const std::string grades = t.read("Grade.txt");
        EXPECT_EQ(grades.rfind(std::string("[GRADE]\r\nSTONE_ID=") + id + "\r\n", 0), 0u) << grades;
        for (const char* line : {"SERIAL=GIA_101\r\n", "SERIAL=AGS_102\r\n"})
            EXPECT_NE(grades.find(line), std::string::npos) << line << "\n" << grades;
        for (const auto& [table, block] : {std::pair{"YK08_AGS", "AGS"},
                                           {"YK08_AGSGOLD", "AGSGOLD"},
                                           {"YK08_GIA", "GIA"},
                                           {"YK08_HA", "HRDHA"},
                                           {"YK08_HRD09", "HRD2009"}}) {
            const std::string stored = t.reportRow(table)["A_OVERALL"];
            ASSERT_FALSE(stored.empty()) << table;
            const std::string line = std::string(block) + "_OVERALL=" + stored + "\r\n";
            EXPECT_NE(grades.find(line), std::string::npos) << line << grades;
        }
    }
}

// The grade export of the poor stone, graded after the sample stone in the same program
// folder: its fixed laboratories' blocks grade this stone, as its own grade tables hold
// it, never the stone the folder's stone tables held before "Load Reports" imported it.
TEST(GradingRoad, TheGradeExportGradesTheStoneOfItsRun) {
    const InstalledFolder& installed = installedFolder();
    ASSERT_EQ(installed.goodExit, 0);
    TempFolder at;
    installed.copyTo(at.path());
    const std::filesystem::path home = at.path() / "home";
    std::filesystem::copy_file(facetrix::testing::kSamples / "poor_stone.txt", home / "Test.txt",
                               std::filesystem::copy_options::overwrite_existing);
    std::string options = fileBytes(home / "YKExportParam.txt");
    options.replace(options.find("ExCutSym=0"), 10, "ExCutSym=1");
    std::ofstream(home / "YKExportParam.txt", std::ios::binary) << options;
    const auto run = InstalledFolder::run(at.path(), false);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    std::map<std::string, std::string> lines;
    std::istringstream grades(fileBytes(home / "Grade.txt"));
    for (std::string line; std::getline(grades, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (const auto eq = line.find('='); eq != std::string::npos)
            lines.emplace(line.substr(0, eq), line.substr(eq + 1));
    }
    EXPECT_EQ(lines["STONE_ID"], "SAMPLE-POOR");
    db::Connection reports;
    reports.open(home / "Reports.mdb");
    const auto stored = [&](const char* table, const char* column) {
        db::Recordset rs;
        rs.open(reports, std::string("Select ") + column + " from " + table);
        return rs.isEOF() ? std::string("<no row>") : rs.field(0).toText();
    };
    const struct {
        const char *key, *table, *column;
    } blocks[] = {{"GIA_OVERALL", "YK08_GIA", "A_OVERALL"},         {"GIA_TPC", "YK08_GIA", "A_TPC"},
                  {"GIA_STRICT", "YK08_GIA", "A_STRICT"},           {"AGS_OVERALL", "YK08_AGS", "A_OVERALL"},
                  {"AGSGOLD_OVERALL", "YK08_AGSGOLD", "A_OVERALL"}, {"HRDHA_OVERALL", "YK08_HA", "A_OVERALL"},
                  {"HRD2009_OVERALL", "YK08_HRD09", "A_OVERALL"}};
    for (const auto& block : blocks) EXPECT_EQ(lines[block.key], stored(block.table, block.column)) << block.key;
    EXPECT_EQ(lines["GIA_OVERALL"], "GIA-F");
}

// A band of the class database's rule rows whose lower bound is empty stops the grade
// export's walk at the block that reads it (IGI's symmetry block on the round stone, whose
// cut block is its tile's reading; IGI's cut block, the oval's first): the run leaves no part
// of "Grade.txt", whose first blocks would pass for the stone's whole export, names the file
// and why, and does not end as a success; on the round stone's road and the report window's
// road of an oval alike.
TEST(GradingRoad, AGradeExportThatCannotBeWrittenWholeLeavesNoneAndSaysWhy) {
    const InstalledFolder& installed = installedFolder();
    ASSERT_EQ(installed.goodExit, 0);
    constexpr int kFailedReport = 4;
    for (const auto& [sample, shape, table] :
         {std::tuple{"older_generation.txt", "Brilliant", "SymData"}, {"oval.txt", "Oval", "CutData"}}) {
        SCOPED_TRACE(sample);
        TempFolder at;
        installed.copyTo(at.path());
        const std::filesystem::path home = at.path() / "home";
        std::filesystem::copy_file(facetrix::testing::kSamples / sample, home / "Test.txt",
                                   std::filesystem::copy_options::overwrite_existing);
        std::string options = fileBytes(home / "YKExportParam.txt");
        options.replace(options.find("ExCutSym=0"), 10, "ExCutSym=1");
        std::ofstream(home / "YKExportParam.txt", std::ios::binary) << options;
        facetrix::sqlScript(home / "Class.mdb", std::string("UPDATE ") + table +
                                                    " SET cMin = NULL WHERE rowid = (SELECT min(rowid) FROM " + table +
                                                    " WHERE Lab = 'IGI' AND shape = '" + shape + "')");
        const auto run = InstalledFolder::run(at.path(), false);
        EXPECT_EQ(run.exitCode, kFailedReport) << run.err;
        EXPECT_NE(run.err.find("The grade export " + (home / "Grade.txt").string() + " was not written"),
                  std::string::npos)
            << run.err;
        EXPECT_FALSE(std::filesystem::exists(home / "Grade.txt")) << fileBytes(home / "Grade.txt");
    }
}

// A steep pavilion with a medium girdle on the installed GIA grid (the newer export
// generation gives the GIA-rounded values directly): table 57, crown 35.5, pavilion 41.6 and a
// 3.5 % girdle, a combination GIA grades Excellent. The total depth of the grid's girdle step
// alone (63.2) would make it Very Good; the stones that step stands for measure 63.0 to 63.5.
TEST(GradingRoad, ASteepPavilionWithAMediumGirdleIsGiaExcellent) {
    GradedHome t("newer_generation.txt");
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{{"TABLE_SIZE_GIA", "57"},
                                                                                     {"CROWN_ANGLE_GIA", "35.5"},
                                                                                     {"PAVILION_ANGLE_GIA", "41.6"},
                                                                                     {"GIRDLE_THICKNESS_GIA", "3.5"},
                                                                                     {"STAR_LENGTH_GIA", "50"}})
        t.setKey(key, value);
    t.road();
    EXPECT_EQ(t.reportRow("YK08_GIA")["A_OVERALL"], "GIA-E");
    EXPECT_EQ(t.tabClass(2), "GIA-E");
}

// With "Borderline Checking" on and GIA selected the road checks the cut border with the
// stored allowances: a pavilion allowance that crosses a GIA grade marks the pavilion row;
// the extensive check also shifts the pavilion first and so marks the other rows with the
// scenario's tag; a small allowance leaves the stone safe with an empty row. The main
// window and the actual record agree.
TEST(GradingRoad, BorderCheckWritesTheBorderLineRow) {
    struct Case {
        const char* pavilion;  // the GIA pavilion allowance in degrees
        const char* extensive;
        const char* verdict;
        size_t marked;                             // non-empty cells besides RID
        std::map<std::string, std::string> marks;  // some of them
    };
    const Case cases[] = {
        {"0.2", "1", "SAFE CUT Border", 0, {}},
        {"1.5", "0", "CUT-Degrades Border-Line", 2, {{"PAVILION_MINUS", "-d"}, {"PAVILION_PLUS", "+d"}}},
        {"1.5",
         "1",
         "CUT-Degrades Border-Line",
         20,
         {{"PAVILION_MINUS", "-d"},
          {"PAVILION_PLUS", "+d"},
          {"TABLE_MINUS", "-d[Pav:+]"},
          {"CROWN_PLUS", "+d[Pav:+]"},
          {"PAINTING_PLUS", "+d[Pav:+]"}}},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.pavilion) + " extensive " + c.extensive;
        GradedHome t("older_generation.txt");
        t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
        t.setSetting("SOFTWARE\\Brillora\\Limits", "PAVILION", c.pavilion);
        t.options({{"Borderline Checking", "1"}, {"Extensive Borderline Checking", c.extensive}});
        t.road();
        const auto rows = t.reportRows("Select * from BorderLine");
        ASSERT_EQ(rows.size(), 1u) << what;
        EXPECT_EQ(rows[0].at("RID"), "101");
        size_t marked = 0;
        for (const auto& [name, text] : rows[0]) {
            if (name == "RID" || name == "CHECKED_STONE" || text.empty()) continue;
            ++marked;
            if (c.marks.count(name)) {
                EXPECT_EQ(text, c.marks.at(name)) << what << " " << name;
            }
        }
        EXPECT_EQ(marked, c.marked) << what;
        for (const auto& [name, text] : c.marks) EXPECT_EQ(rows[0].at(name), text) << what << " " << name;
        EXPECT_EQ(t.window().Border_line.Caption(), c.verdict) << what;
        EXPECT_EQ(t.reportRow("YK08_ACTUAL")["ACT_GIA_BORDER_LINE"], c.verdict) << what;
        EXPECT_EQ(t.reportRow("YK08_GIA")["A_OVERALL"], "GIA-E") << what;
    }
}

// The automatic recut in EX symmetry after the road, under a table-lookup and under the
// GIA laboratory: every round regrades for real, and the columns from the stone's class
// down to the reached one are recorded without a failure.
TEST(GradingRoad, RecutInExSymmetryRecordsItsColumns) {
    struct Case {
        int16_t lab;
        int firstColumn;
    };
    for (const Case c : {Case{0, 1}, Case{2, 0}}) {
        GradedHome t("poor_stone.txt");
        t.road();
        ScLabo_Click(t.program, c.lab);
        int16_t ex = 0;
        Command11_Click(t.program, ex);
        EXPECT_TRUE(t.dialogs.messages().empty()) << t.dialogs.messages()[0].prompt;
        auto& w = t.window();
        // Each reached column shows a proposal's weight, and its candidate row holds the same.
        for (int column = c.firstColumn; column <= 2; ++column) {
            const std::string cell = w.Rct[column].Caption();
            ASSERT_EQ(cell.size(), 7u) << "lab " << c.lab << " column " << column << ": " << cell;
            EXPECT_EQ(cell.back(), 'C');
            EXPECT_GT(vb::Val(cell), 0.5);
            EXPECT_EQ(t.reportRow("YK08_AutoGrade_" + std::to_string(column))["RCT_Weight"], cell.substr(0, 6))
                << "lab " << c.lab << " column " << column;
        }
        EXPECT_EQ(w.Rct[3].Caption(), "-") << "the stone's own class is no proposal";
    }
}

// File > Open on the scan export itself refuses it: the graded stone and its DiamCalc
// files stay as the road left them.
TEST(GradingRoad, OpeningAScanExportAsAStoneFileChangesNothing) {
    GradedHome t("poor_stone.txt");
    t.road();
    const std::string original = t.read("DMC_Original.txt"), recut = t.read("DMC_Recut.txt");
    const std::string weight = t.window().Org_wt.Caption();
    ASSERT_FALSE(original.empty());
    t.dialogs.clearCalls();
    t.dialogs.answerOpenFile(t.program.folder.find("Test.txt").string());
    t.window().MnuOpen.click();  // File > Open, as the grader chooses it
    ASSERT_EQ(t.dialogs.prompts().size(), 1u);
    EXPECT_EQ(t.dialogs.prompts()[0].rfind("This is not a stone file:", 0), 0u);
    EXPECT_EQ(t.read("DMC_Original.txt"), original);
    EXPECT_EQ(t.read("DMC_Recut.txt"), recut);
    EXPECT_EQ(t.window().Org_wt.Caption(), weight);
}

// The Reports window closes the shared reports connection as it opens; the main
// window's commands that write the reports database open it again.
TEST(GradingRoad, CommandsReopenTheReportsConnectionTheReportsWindowClosed) {
    GradedHome t("older_generation.txt");
    t.road();
    t.program.common.ReportConnection.close();
    t.dialogs.clearCalls();
    cmdMaster_Click(t.program);
    ASSERT_EQ(t.dialogs.prompts().size(), 1u);
    EXPECT_EQ(t.dialogs.prompts()[0].rfind("Congratulations", 0), 0u) << t.dialogs.prompts()[0];

    t.program.common.ReportConnection.close();
    {
        db::Connection con;
        con.open(t.home() / "Reports.mdb");
        con.execute("DELETE FROM YK08_RECUT");
    }
    Command13_Click(t.program);  // RECUT record
    EXPECT_EQ(t.reportRow("YK08_RECUT")["RID"], "101");
    EXPECT_TRUE(t.program.common.ReportConnection.isOpen());
}

// A stone saved after the road and opened again from the File menu lands in the recut
// column of the GIA class its grading left, and that column's record is written.
TEST(GradingRoad, OpenedStoneFileFillsTheColumnOfItsGiaClass) {
    GradedHome t("poor_stone.txt");
    t.road();
    auto& w = t.window();
    t.dialogs.answerSaveFile((t.home() / "poor.ykd").string());
    w.MnuSaveYKData.click();
    t.dialogs.answerOpenFile((t.home() / "poor.ykd").string());
    w.MnuOpen.click();
    // The weight estimated again by the change procedure, scaled by the weight factor of the
    // stone as loaded (its estimated weight, the scan's 0.9397, over its estimate), as after
    // the load of its scan (its weight as graded, 0.94, gave 0.9399).
    EXPECT_EQ(w.Rct[3].Caption(), "0.9397C");
    EXPECT_EQ(w.Label_RECT.Caption(), w.recutColumnHeaders[3].Caption());
    EXPECT_EQ(t.reportRow("YK08_AutoGrade_3")["RCT_Weight"], "0.9397");
    for (int column : {0, 1, 2}) EXPECT_EQ(w.Rct[column].Caption(), "-");
}

// A stone saved with values of the grader's own and opened again is the stone graded:
// the boxes show the saved values, and they stay through every laboratory tile and
// Refresh Reports, which writes them into the recut record, instead of the values of
// the last scan export that the GIA value switch holds.
TEST(GradingRoad, AnOpenedStoneFileStaysTheStoneGraded) {
    GradedHome t("poor_stone.txt");
    t.road();
    auto& w = t.window();
    auto& P = t.program.input.StoneParams;
    ASSERT_EQ(vb::Val(P[stone::Table]), 68);
    struct Value {
        int index;
        const char* saved;
    };
    const Value values[] = {{stone::Table, "60"}, {stone::Culet, "5"}, {stone::GirdleNarrowMin, "0.1"}};
    for (const Value& v : values) P[static_cast<size_t>(v.index)] = v.saved;
    // Their millimetres follow from them: the file leaves them out, and the open works them out.
    for (int mm : {stone::TableMm, stone::CuletMm, stone::GirdleNarrowMinMm}) P[static_cast<size_t>(mm)] = "-";
    t.dialogs.answerSaveFile((t.home() / "own.ykd").string());
    w.MnuSaveYKData.click();
    t.dialogs.answerOpenFile((t.home() / "own.ykd").string());
    w.MnuOpen.click();
    const auto holdsTheSavedValues = [&](const std::string& after) {
        for (const Value& v : values) {
            const auto i = static_cast<size_t>(v.index);
            EXPECT_EQ(vb::Val(P[i]), vb::Val(v.saved)) << after << ": entry " << v.index;
            EXPECT_EQ(vb::Val(w.TeBox[v.index].Text()), vb::Val(v.saved)) << after << ": box " << v.index;
        }
    };
    holdsTheSavedValues("open");
    for (int lab : {0, 2, 7, 5, 6, 1, 3, 4}) {
        w.TbPic[lab].Click();
        holdsTheSavedValues("tile " + std::to_string(lab));
    }
    w.refreshReportsButton.click();
    holdsTheSavedValues("Refresh Reports");
    const auto recut = t.reportRow("YK08_RECUT");
    EXPECT_EQ(vb::Val(recut.at("RCT_TABLE_PC")), 60);
}

// "Grade as loaded" and "Weight as loaded" after the start-up road name the grade the
// chosen laboratory gave the stone as loaded and its measured weight, whichever
// laboratory was chosen last (the GIA tile's road runs no "Actual" view of its own).
TEST(GradingRoad, GradeAndWeightAsLoadedFollowTheChosenLaboratory) {
    struct Case {
        const char *lab, *grade;
    };
    for (const Case c : {Case{"0", "0 Ideal"}, Case{"2", "GIA-E"}, Case{"5", "Ideal"}}) {
        GradedHome t("older_generation.txt");
        t.setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", c.lab);
        t.road();
        EXPECT_EQ(t.window().Label_act.Caption(), c.grade) << c.lab;
        EXPECT_EQ(t.window().Org_wt.Caption(), "1.007C") << c.lab;
    }
}
