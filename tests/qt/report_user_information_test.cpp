// The production details typed into the User Information (the first row of "UserData") on
// the reports a customer receives, in every format as other readers find them (pdftotext,
// the tests' own rich text reading, openpyxl), and in the windowless printout: each detail
// as typed, an empty one as "-", never a value of another row; no block while none is typed.
#include "app/report_commands.h"
#include "app/run_report.h"
#include "app/scan_export_open.h"
#include "forms/windows/main_window_controls.h"
#include "qt/graded_stone.h"
#include "reports/report_files.h"
#include "support/rtf_reading.h"
#include "support/scripted_dialogs.h"
#include "support/sql_script.h"
#include "support/text_columns.h"
#include "support/workbook_reading.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace facetrix {
namespace {

// The details in the frame's order, the machine left empty; a second row of other values.
const char* const kTyped =
    "update UserData set LOT='007', KAPAN='K-12', OPERATOR='Ravi', MACHINE='', COMPANY='Brillora Cutting', "
    "COLOR='G', CLARITY='VS1', RWGHT='1.012', POLISH='EX', SYM1='VG' where rowid = (select min(rowid) from UserData);"
    "insert into UserData (LOT, MACHINE, COLOR) values ('OTHER-LOT', 'OTHER-MACHINE', 'Z');";
// Each line of the details as its two columns show it: left detail, value, right detail, value.
const std::vector<std::vector<std::string>> kLines = {{"Lot", "007", "Colour", "G"},
                                                      {"Kapan no.", "K-12", "Clarity", "VS1"},
                                                      {"Operator", "Ravi", "Real weight (ct)", "1.012"},
                                                      {"Machine", "-", "Polish", "EX"},
                                                      {"Company", "Brillora Cutting", "Symmetry", "VG"}};

// The PDF's line that begins with the detail's name, as columns.
std::vector<std::string> pdfLine(const std::string& text, const std::string& name) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const auto words = testing::textColumns(line);
        if (!words.empty() && words.front() == name) return words;
    }
    return {};
}

// The workbook's row whose first cell is the detail's name: its cells' texts (a number as
// openpyxl gives it) and kinds.
std::vector<std::pair<std::string, std::string>> sheetLine(const testing::ReadSheet& sheet, const std::string& name) {
    std::vector<std::pair<std::string, std::string>> cells;
    for (const auto& [at, cell] : sheet.cells) {
        if (at.second != 1 || cell.value != name) continue;
        for (auto it = sheet.cells.find(at); it != sheet.cells.end() && it->first.first == at.first; ++it)
            cells.emplace_back(it->second.value, it->second.kind);
        break;
    }
    return cells;
}

// The details as the reports show them, in every format: each line of `lines` in the PDF (as
// pdftotext lays it out), in a row of the rich text's tables and in a row of the workbook,
// the real weight a number there and every other value a text as typed.
void expectDetailsInEveryFormat(GradedInstallation& stone, const std::string& report,
                                const std::vector<std::vector<std::string>>& lines) {
    SCOPED_TRACE(report);
    const std::string pdf = stone.pdfText(report);
    const RtfDocument rtf = readRtf(stone.rtf(report));
    const auto book = testing::readWorkbook(stone.exported(report, reports::crEFTExcel));
    ASSERT_EQ(book.failure, "");
    const testing::ReadSheet& sheet = book.sheets.at(0);
    for (const auto& line : lines) {
        EXPECT_EQ(pdfLine(pdf, line[0]), line);
        const RtfRow* row = nullptr;
        for (const auto& table : rtf.tables)
            for (const RtfRow& r : table)
                if (!r.cells.empty() && r.cells.front() == line[0]) row = &r;
        ASSERT_NE(row, nullptr) << line[0];
        EXPECT_EQ(row->cells, line);
        const auto cells = sheetLine(sheet, line[0]);
        ASSERT_EQ(cells.size(), 4u) << line[0];
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(cells[i].first, line[i]);
        // The weight a number, the lot "007" a text as typed.
        EXPECT_EQ(cells[3].second, line[2] == "Real weight (ct)" && line[3] != "-" ? "n" : "s") << line[2];
    }
    EXPECT_EQ(pdf.find("OTHER"), std::string::npos);
}

// The shapes whose reports read the same result table as `shape` (itself first), as the
// installation's "Shapes.txt" lists them.
std::vector<std::string> shapesLike(const std::filesystem::path& home, const std::string& shape) {
    std::map<std::string, std::string> tables;
    std::vector<std::pair<std::string, std::string>> listed;
    std::ifstream in(home / "Shapes.txt");
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto at = line.find('~');
        if (at != std::string::npos) listed.emplace_back(line.substr(0, at), line.substr(at + 1));
    }
    std::vector<std::string> shapes{shape};
    const auto own = std::find_if(listed.begin(), listed.end(), [&](const auto& s) { return s.first == shape; });
    EXPECT_NE(own, listed.end()) << shape;
    for (const auto& [name, table] : listed)
        if (own != listed.end() && table == own->second && name != shape) shapes.push_back(name);
    return shapes;
}

struct Sample {
    const char* file;
    const char* shape;
};
const Sample kSamples[] = {{"older_generation.txt", "Brilliant"}, {"oval.txt", "Oval"}, {"princess.txt", "Princess"}};
const char* const kReports[] = {"Full", "StoneData", "FacetWare", "Summary", "Recut", "LabPairs", "BorderLine"};

TEST(ReportUserInformation, TheTypedDetailsStandOnEveryCustomersReportInEveryFormat) {
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.file);
        GradedInstallation stone(sample.file);
        // Nothing typed: no details, none in the printout.
        for (const char* name : kReports)
            EXPECT_EQ(stone.pdfText(std::string(sample.shape) + "_" + name + ".rpt").find("Production details"),
                      std::string::npos)
                << name;
        std::ostringstream untyped, ignored;
        printRunReport(stone.program, untyped, ignored);
        EXPECT_EQ(untyped.str().find("User information"), std::string::npos) << untyped.str();

        sqlScript(stone.home / "Reports.mdb", kTyped);
        for (const char* name : kReports)
            expectDetailsInEveryFormat(stone, std::string(sample.shape) + "_" + name + ".rpt", kLines);
        // Every shape of the same tables, polished and semi-polished, carries them alike.
        for (const std::string& shape : shapesLike(stone.home, sample.shape))
            for (const char* semi : {"", "-Semi"})
                for (const char* name : kReports) {
                    const std::string report = shape + semi + "_" + name + ".rpt";
                    SCOPED_TRACE(report);
                    const std::string pdf = stone.pdfText(report);
                    for (const auto& line : kLines) EXPECT_EQ(pdfLine(pdf, line[0]), line);
                }
        // The FacetWare report's polish is the one typed.
        const std::string facetware = stone.pdfText(std::string(sample.shape) + "_FacetWare.rpt");
        if (std::string(sample.shape) == "Brilliant") {
            const auto polish = pdfLine(facetware.substr(facetware.find("Figure")), "Polish");
            ASSERT_GE(polish.size(), 2u);
            EXPECT_EQ(polish[1], "EX");
        }

        std::ostringstream out, err;
        printRunReport(stone.program, out, err);
        EXPECT_NE(out.str().find("User information:\n  Lot: 007\n  Kapan no.: K-12\n  Operator: Ravi\n  Machine: -\n"
                                 "  Company: Brillora Cutting\n  Colour: G\n  Clarity: VS1\n  Real weight (ct): 1.012\n"
                                 "  Polish: EX\n  Symmetry: VG\n"),
                  std::string::npos)
            << out.str();
        EXPECT_EQ(out.str().find("OTHER"), std::string::npos);
    }
}

// A second stone opened in the same run, the grader emptying some of the details in the
// frame: each report shows "-" for those, never the first stone's; with every detail
// emptied the block is gone.
TEST(ReportUserInformation, ASecondStoneWithDetailsEmptiedShowsNoneOfTheFirstStones) {
    GradedInstallation stone("older_generation.txt");
    platform::ScriptedDialogs dialogs;
    stone.program.useDialogs(dialogs);
    sqlScript(stone.home / "Reports.mdb", kTyped);
    expectDetailsInEveryFormat(stone, "Brilliant_Full.rpt", kLines);

    dialogs.answerOpenFile((std::filesystem::path(FACETRIX_SAMPLES) / "poor_stone.txt").string());
    MnuLoadHPData_Click(stone.program);
    // The frame as the grader finds it, the lot, the kapan, the colour and the real weight
    // emptied.
    LoadUserData(stone.program);
    auto& frame = stone.program.forms.made<MainWindowControls>();
    ASSERT_EQ(frame.UserBox[0].Text(), "007");
    frame.UserBox[0].setText("");
    frame.UserBox[1].setText("");
    frame.UserBox[5].setText("");
    setTextQuietly(frame.UserComboOpt[1], "");
    SaveUserData(stone.program);
    const std::vector<std::vector<std::string>> emptied = {{"Lot", "-", "Colour", "-"},
                                                           {"Kapan no.", "-", "Clarity", "VS1"},
                                                           {"Operator", "Ravi", "Real weight (ct)", "-"},
                                                           {"Machine", "-", "Polish", "EX"},
                                                           {"Company", "Brillora Cutting", "Symmetry", "VG"}};
    for (const char* name : kReports) {
        const std::string report = std::string("Brilliant_") + name + ".rpt";
        expectDetailsInEveryFormat(stone, report, emptied);
        const std::string pdf = stone.pdfText(report);
        EXPECT_NE(pdf.find("SAMPLE-POOR"), std::string::npos) << report;
        for (const char* first : {"007", "K-12", "1.012"}) EXPECT_EQ(pdf.find(first), std::string::npos) << first;
    }

    for (int i : {3, 4}) frame.UserBox[i].setText("");
    for (int i : {0, 2, 3, 4}) setTextQuietly(frame.UserComboOpt[i], "");
    SaveUserData(stone.program);
    for (const char* name : kReports) {
        const std::string report = std::string("Brilliant_") + name + ".rpt";
        EXPECT_EQ(stone.pdfText(report).find("Production details"), std::string::npos) << report;
        const auto paragraphs = readRtf(stone.rtf(report)).paragraphs;
        EXPECT_EQ(std::count(paragraphs.begin(), paragraphs.end(), "Production details"), 0) << report;
    }
}

}  // namespace
}  // namespace facetrix
