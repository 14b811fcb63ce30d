// The direct print at the end of the start-up road, run as the program runs: the facetrix
// executable with windows on the offscreen platform, no printer, in a program folder made
// from the installation data. The default report is printed once the window is up and the
// program ends; the PDF written in place of the print holds the stone and its grades.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "support/command_output.h"
#include "support/sql_script.h"
#include "support/temp_folder.h"

namespace facetrix {
namespace {


// The non-empty values of one column of a table, as the program stored them.
std::vector<std::string> column(const std::filesystem::path& db, const std::string& query) {
    std::vector<std::string> values;
    sqlite3* raw = nullptr;
    if (sqlite3_open(db.string().c_str(), &raw) != SQLITE_OK) return values;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(raw, query.c_str(), -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW)
            if (const auto* text = sqlite3_column_text(st, 0); text && *text)
                values.emplace_back(reinterpret_cast<const char*>(text));
        sqlite3_finalize(st);
    }
    sqlite3_close(raw);
    return values;
}

struct Road {
    const char* name;
    const char* sample;  // the scan export beside the program, from the installation or data/samples
    const char* shape;
    const char* stoneId;
    const char* resultTable;
    const char* labs;    // the settings rows' laboratories
};

class ReportRoad : public ::testing::TestWithParam<Road> {};

TEST_P(ReportRoad, PrintsTheDefaultReportOnceAndEnds) {
    const Road road = GetParam();
    TempFolder root;
    const auto home = root.path() / "home";
    std::filesystem::copy(FACETRIX_BUILT_HOME, home, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(root.path() / "drive");
    std::filesystem::copy_file(std::filesystem::path(FACETRIX_SAMPLES) / road.sample, home / "Test.txt",
                               std::filesystem::copy_options::overwrite_existing);
    {
        std::ofstream options(home / "YKExportParam.txt", std::ios::binary);
        options << "[NumericalParameters]\r\nAutoID=1\r\nExCutSym=0\r\nFast=0\r\nDouble=1\r\n";
    }
    const std::string shape = road.shape;
    sqlScript(home / "Reports.mdb", "update NewReportSetting set RDirect='Yes', ExitPrint=1, CutLab='" + std::string(road.labs) +
                                  "', SymLab='" + road.labs + "' where Shape='" + shape + "' and RDef='Yes';");

    const std::string command = "cd '" + root.path().string() + "' && env QT_QPA_PLATFORM=offscreen FACETRIX_SETTINGS='" +
                                (root.path() / "settings.ini").string() + "' FACETRIX_DRIVE_ROOT='" +
                                (root.path() / "drive").string() + "' timeout 300 '" + FACETRIX_EXECUTABLE +
                                "' --home '" + home.string() + "' --gui >out.txt 2>err.txt; echo $?";
    const std::string status = commandOutput(command);
    std::ifstream errors(root.path() / "err.txt");
    const std::string err((std::istreambuf_iterator<char>(errors)), std::istreambuf_iterator<char>());
    EXPECT_EQ(status, "0\n") << err;

    // One print: one PDF, named by the stone.
    const auto printed = home / "Printed";
    ASSERT_TRUE(std::filesystem::exists(printed / (std::string(road.stoneId) + ".pdf"))) << err;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(printed), {}), 1);
    EXPECT_NE(err.find((printed / (std::string(road.stoneId) + ".pdf")).string()), std::string::npos) << err;

    const std::string text = pdfTextOf(printed / (std::string(road.stoneId) + ".pdf"));
    EXPECT_NE(text.find(road.stoneId), std::string::npos) << text;
    // Every laboratory's grade the road stored in the result table is on the page.
    const auto grades = column(home / "Reports.mdb", std::string("select CUT_OVER from ") + road.resultTable);
    EXPECT_FALSE(grades.empty());
    for (const auto& grade : grades) EXPECT_NE(text.find(grade), std::string::npos) << grade << "\n" << text;
    const auto labs = column(home / "Reports.mdb", std::string("select CUT_LAB from ") + road.resultTable);
    for (const auto& lab : labs) EXPECT_NE(text.find(lab), std::string::npos) << lab << "\n" << text;
}

INSTANTIATE_TEST_SUITE_P(Roads, ReportRoad,
                         ::testing::Values(Road{"Brilliant", "older_generation.txt", "Brilliant", "SAMPLE-001",
                                                "RoundCutSym", "GIA"},
                                           Road{"Oval", "oval.txt", "Oval", "SAMPLE-OVAL", "FancyRoundCutSym", "IGI"},
                                           Road{"Princess", "princess.txt", "Princess", "SAMPLE-PRINCESS",
                                                "PrinceCutSym", "IGI"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace facetrix
