// The direct print at the end of the start-up road, run as the program runs: the facetrix
// executable with windows on the offscreen platform, no printer, in a program folder made
// from the installation data. The default report is printed once the window is up and the
// program ends; the PDF written in place of the print holds the stone and its grades.
#include "support/command_output.h"
#include "support/sql_script.h"
#include "support/temp_folder.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <thread>
#include <vector>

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
    const char* labs;  // the settings rows' laboratories
};

// A program folder made from the installation data, beside a drive root, in which the
// executable runs as the operator starts it.
struct ProgramRun {
    TempFolder root;
    std::filesystem::path home = root.path() / "home";

    ProgramRun() {
        std::filesystem::copy(FACETRIX_BUILT_HOME, home, std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(root.path() / "drive");
    }
    void exportBeside(const std::string& sample) const {
        std::filesystem::copy_file(std::filesystem::path(FACETRIX_SAMPLES) / sample, home / "Test.txt",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    void options(const std::string& lines) const {
        std::ofstream options(home / "YKExportParam.txt", std::ios::binary);
        options << "[NumericalParameters]\r\n" << lines;
    }
    // The program's exit status ("0\n"); its standard error is kept in err.
    std::string run(const std::string& arguments) {
        const std::string command = "cd '" + root.path().string() +
                                    "' && env QT_QPA_PLATFORM=offscreen FACETRIX_SETTINGS='" +
                                    (root.path() / "settings.ini").string() + "' FACETRIX_DRIVE_ROOT='" +
                                    (root.path() / "drive").string() + "' timeout 300 '" + FACETRIX_PROGRAM +
                                    "' --home '" + home.string() + "' " + arguments + " >out.txt 2>err.txt; echo $?";
        const std::string status = commandOutput(command);
        std::ifstream errors(root.path() / "err.txt");
        err.assign((std::istreambuf_iterator<char>(errors)), std::istreambuf_iterator<char>());
        return status;
    }
    // Arms the default report of a shape to print at once, without a dialog, and end the run.
    void printDefaultReport(const std::string& shape, const std::string& labs) const {
        sqlScript(home / "Reports.mdb", "update NewReportSetting set RDirect='Yes', ExitPrint=1, CutLab='" + labs +
                                            "', SymLab='" + labs + "' where Shape='" + shape + "' and RDef='Yes';");
    }
    std::string err;
};

class ReportRoad : public ::testing::TestWithParam<Road> {};

// The program with windows on a folder of the installation whose default report of the
// road's shape prints directly; prepare changes the folder first. Returns the exit status.
std::string runDirectPrint(ProgramRun& program, const Road& road,
                           const std::function<void(const std::filesystem::path& home)>& prepare = {}) {
    program.exportBeside(road.sample);
    program.options("AutoID=1\r\nExCutSym=0\r\nFast=0\r\nDouble=1\r\n");
    program.printDefaultReport(road.shape, road.labs);
    if (prepare) prepare(program.home);
    return program.run("--gui");
}

TEST_P(ReportRoad, PrintsTheDefaultReportOnceAndEnds) {
    const Road road = GetParam();
    ProgramRun program;
    const auto& home = program.home;
    EXPECT_EQ(runDirectPrint(program, road), "0\n") << program.err;
    const std::string& err = program.err;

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
    // Each of its laboratories by the name the reports give it.
    const auto labs =
        column(home / "Reports.mdb", std::string("select coalesce(n.Name, p.CUT_LAB) from ResultPairs p left join "
                                                 "LabNames n on n.Code = p.CUT_LAB where p.Tbl = '") +
                                         road.resultTable + "'");
    EXPECT_FALSE(labs.empty());
    for (const auto& lab : labs)
        EXPECT_NE(text.find(lab.substr(0, lab.find(' '))), std::string::npos) << lab << "\n" << text;
}

// A print killed before its PDF was whole left its copy under way in "Printed", and under
// the file's own name the empty file the print dialog makes to see it can be written, or a
// file cut short: none of them is a print. The next start removes them, and the next print
// takes the first free name, whole.
TEST(KilledPrint, TheNextStartRemovesWhatItLeftAndThePrintTakesTheFreeName) {
    ProgramRun program;
    const auto printed = program.home / "Printed";
    const Road round{"Brilliant", "older_generation.txt", "Brilliant", "SAMPLE-001", "RoundCutSym", "GIA"};
    EXPECT_EQ(runDirectPrint(program, round,
                             [&](const std::filesystem::path&) {
                                 std::filesystem::create_directories(printed);
                                 std::ofstream(printed / "SAMPLE-001.pdf.copy-Ab12Cd");
                                 std::ofstream(printed / "SAMPLE-001.pdf");
                                 std::ofstream(printed / "SAMPLE-001(1).pdf") << "%PDF-1.4\n1 0 obj\n<<";
                             }),
              "0\n")
        << program.err;
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(printed)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"SAMPLE-001.pdf"});
    EXPECT_NE(pdfTextOf(printed / "SAMPLE-001.pdf").find("SAMPLE-001"), std::string::npos);
}

// A direct print that prints nothing, refused (a stone id that cannot name the PDF file)
// or failed (the folder of the PDF files taken by a file), is no success.
TEST_P(ReportRoad, APrintThatPrintsNothingEndsTheRunWithAnError) {
    const Road road = GetParam();
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& home)> prepare;
        const char* why;
    };
    const auto stoneId = [](const char* id) {
        return [id](const std::filesystem::path& home) {
            std::ifstream in(home / "Test.txt", std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const auto at = text.find("STONE_ID=") + 9;
            text.replace(at, text.find('\r', at) - at, id);
            std::ofstream(home / "Test.txt", std::ios::binary) << text;
        };
    };
    const Case cases[] = {
        {"refused", stoneId("a/b"), "The stone id \"a/b\" cannot name a file"},
        {"an empty stone id", stoneId(""), "The stone id is empty: it cannot name a file"},
        {"failed", [](const auto& home) { std::ofstream(home / "Printed") << "a file"; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun program;
        EXPECT_EQ(runDirectPrint(program, road, c.prepare), "4\n") << program.err;
        EXPECT_NE(program.err.find("The report was not printed: " + std::string(c.why)), std::string::npos)
            << program.err;
        EXPECT_FALSE(std::filesystem::is_directory(program.home / "Printed"));
    }
}

// Without a display nobody can answer the printer dialog: a direct print armed to ask for
// it ends the run with the printout and a message instead of waiting for good.
TEST(DirectPrintWithDialog, EndsWithThePrintoutAndAMessageWithoutADisplay) {
    ProgramRun program;
    program.exportBeside("older_generation.txt");
    program.options("AutoID=1\r\nExCutSym=0\r\nFast=0\r\nDouble=1\r\n");
    sqlScript(program.home / "Reports.mdb",
              "update NewReportSetting set RDirect='Yes', ExitPrint=0 where Shape='Brilliant' and RDef='Yes';");
    EXPECT_EQ(program.run("--gui"), "4\n") << program.err;
    EXPECT_NE(program.err.find("The report was not printed: the printer dialog cannot be shown without a display"),
              std::string::npos)
        << program.err;
    std::ifstream in(program.root.path() / "out.txt");
    const std::string out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(out.find("STONE_ID: SAMPLE-001"), std::string::npos) << out;
    EXPECT_FALSE(std::filesystem::exists(program.home / "Printed"));
}

// A fancy stone graded after a round one: its report shows its own shape, weight and
// proportions, read from its own tables, and none of the round stone's records, which
// the fancy stone's run empties.
TEST(FancyReport, ShowsTheStonesOwnValuesAfterARoundStone) {
    ProgramRun program;
    program.exportBeside("poor_stone.txt");
    program.run("");
    const auto roundWeight = column(program.home / "Reports.mdb", "select ACT_Weight from YK08_ACTUAL");
    ASSERT_EQ(roundWeight.size(), 1u);
    std::string oval;
    {
        std::ifstream in(std::filesystem::path(FACETRIX_SAMPLES) / "oval.txt", std::ios::binary);
        oval.assign((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"STONE_ID", "OVAL-3"},
                                     {"CORRECTED_MASS", "1.5123"},
                                     {"TABLE_PC", "60.00"}}) {
        const auto at = oval.find("\n" + key + "=") + key.size() + 2;
        oval.replace(at, oval.find('\r', at) - at, value);
    }
    {
        std::ofstream out(program.home / "Test.txt", std::ios::binary);
        out << oval;
    }
    program.options("AutoID=1\r\nExCutSym=0\r\nFast=0\r\nDouble=1\r\n");
    program.printDefaultReport("Oval", "IGI");
    ASSERT_EQ(program.run("--gui"), "0\n") << program.err;

    const std::string text = pdfTextOf(program.home / "Printed" / "OVAL-3.pdf");
    for (const char* shown : {"Stone id: OVAL-3", "Shape: Oval", "1.512 ct", "Table 60.00%"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    EXPECT_EQ(column(program.home / "Reports.mdb", "select ACT_Weight from YK08_ACTUAL").size(), 0u)
        << "the round stone's actual record is not the oval's";
    for (const std::string& round : {std::string("Brilliant"), std::string("SAMPLE-POOR"), roundWeight.front()})
        EXPECT_EQ(text.find(round), std::string::npos) << round << "\n" << text;
}

INSTANTIATE_TEST_SUITE_P(
    Roads, ReportRoad,
    ::testing::Values(Road{"Brilliant", "older_generation.txt", "Brilliant", "SAMPLE-001", "RoundCutSym", "GIA"},
                      Road{"Oval", "oval.txt", "Oval", "SAMPLE-OVAL", "FancyRoundCutSym", "IGI"},
                      Road{"Princess", "princess.txt", "Princess", "SAMPLE-PRINCESS", "PrinceCutSym", "IGI"}),
    [](const auto& info) { return std::string(info.param.name); });

// An unattended run (user_end.sh beside the program) makes the direct print its default
// report row asks for before its scripts and its end, with windows or without, for a
// round stone and an oval: the PDF in place of the print, named on standard error, or exit
// code 4 with the reason. A row that does not print directly prints nothing.
TEST(UnattendedRun, MakesTheDirectPrintOfItsReportRowOrSaysWhyNot) {
    struct Case {
        const char* name;
        const char* sample;
        const char* shape;
        const char* labs;
        const char* arguments;
        const char* direct;   // RDirect
        int exitPrint;        // "Print & Exit": without the printer dialog
        const char* autoId;   // the option AutoID: the window closes after the print
        const char* printed;  // the PDF written, or nullptr
        const char* status;   // the exit status
        const char* said;     // on standard error
    };
    const Case cases[] = {
        {"round, windows", "older_generation.txt", "Brilliant", "GIA", "--gui", "Yes", 1, "1", "SAMPLE-001.pdf", "0\n",
         "the report was written to"},
        {"round, no windows", "older_generation.txt", "Brilliant", "GIA", "", "Yes", 1, "1", "SAMPLE-001.pdf", "0\n",
         "the report was written to"},
        {"round, the window stays", "older_generation.txt", "Brilliant", "GIA", "--gui", "Yes", 1, "0",
         "SAMPLE-001.pdf", "0\n", "the report was written to"},
        {"oval, windows", "oval.txt", "Oval", "IGI", "--gui", "Yes", 1, "1", "SAMPLE-OVAL.pdf", "0\n",
         "the report was written to"},
        {"oval, no windows", "oval.txt", "Oval", "IGI", "", "Yes", 1, "1", "SAMPLE-OVAL.pdf", "0\n",
         "the report was written to"},
        {"round, with the printer dialog", "older_generation.txt", "Brilliant", "GIA", "--gui", "Yes", 0, "1", nullptr,
         "4\n", "The report was not printed: the printer dialog cannot be shown without a display"},
        {"oval, with the printer dialog", "oval.txt", "Oval", "IGI", "", "Yes", 0, "1", nullptr, "4\n",
         "The report was not printed: the printer dialog cannot be shown without a display"},
        {"round, no direct print", "older_generation.txt", "Brilliant", "GIA", "--gui", "No", 1, "1", nullptr, "0\n",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun program;
        program.exportBeside(c.sample);
        program.options(std::string("AutoID=") + c.autoId + "\r\nExCutSym=0\r\nFast=0\r\nDouble=1\r\n");
        sqlScript(program.home / "Reports.mdb", std::string("update NewReportSetting set RDirect='") + c.direct +
                                                    "', ExitPrint=" + std::to_string(c.exitPrint) + ", CutLab='" +
                                                    c.labs + "', SymLab='" + c.labs + "' where Shape='" + c.shape +
                                                    "' and RDef='Yes';");
        // The script at the end lists what was printed before it (the list whole once it is
        // there under its name).
        std::ofstream(program.home / "user_end.sh")
            << "ls Printed > listing.tmp; mv listing.tmp printed_before_the_end.txt\n";
        EXPECT_EQ(program.run(c.arguments), c.status) << program.err;
        EXPECT_NE(program.err.find(c.said), std::string::npos) << program.err;
        const auto printed = program.home / "Printed";
        if (c.printed) {
            EXPECT_TRUE(std::filesystem::exists(printed / c.printed)) << program.err;
            if (!std::filesystem::exists(printed / c.printed)) continue;
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(printed), {}), 1);
            EXPECT_NE(program.err.find((printed / c.printed).string()), std::string::npos) << program.err;
            EXPECT_NE(pdfTextOf(printed / c.printed).find(std::string(c.printed, std::strlen(c.printed) - 4)),
                      std::string::npos);
        } else {
            EXPECT_FALSE(std::filesystem::exists(printed));
        }
        // user_end.sh ran, after the print; the program does not wait for it.
        for (int i = 0; i < 1200 && !std::filesystem::exists(program.home / "printed_before_the_end.txt"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream listed(program.home / "printed_before_the_end.txt");
        const std::string before((std::istreambuf_iterator<char>(listed)), std::istreambuf_iterator<char>());
        EXPECT_EQ(before, c.printed ? std::string(c.printed) + "\n" : std::string()) << "user_end.sh did not run";
    }
}

}  // namespace
}  // namespace facetrix
