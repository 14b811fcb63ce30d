// The shipped reports as a customer reads them, on what the start-up road stored: the
// sample brilliant and the oval graded as the program grades them (windowless road), then
// every report of every shape laid out. No text is wider than its box (texts wrap, and no
// word needs cutting), no item leaves its page, a landscape report prints landscape, and the full report carries every
// laboratory the road graded, written out, with its cut and symmetry grade on its row.
#include "app/recut_commands.h"
#include "app/startup_road.h"
#include "forms/forms.h"
#include "platform/fs.h"
#include "platform/program_end.h"
#include "platform/settings.h"
#include "program.h"
#include "qt/graded_stone.h"
#include "qt/report_drawing.h"
#include "reports/report_engine_access.h"
#include "reports/reports_state.h"
#include "support/command_output.h"
#include "support/sql_script.h"
#include "support/temp_folder.h"
#include "vb/number.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace facetrix {
namespace {

// Every text of every page fits its box as the drawing sets it, and every item lies on
// its page: one line per fault.
std::vector<std::string> pageFaults(const reports::LaidOutReport& pages, reports::ReportRenderer& renderer) {
    std::vector<std::string> faults;
    for (std::size_t p = 0; p < pages.pages.size(); ++p)
        for (const reports::DrawOp& op : pages.pages[p].ops) {
            const reports::Box* box = nullptr;
            if (const auto* text = std::get_if<reports::DrawText>(&op)) {
                box = &text->box;
                if (renderer.textWidth(text->text, text->style) > text->box.w + 0.01)
                    faults.push_back("page " + std::to_string(p + 1) + ": \"" + text->text +
                                     "\" is wider than its box");
            } else if (const auto* rect = std::get_if<reports::DrawRect>(&op)) {
                box = &rect->box;
            } else if (const auto* diagram = std::get_if<reports::DrawDiagram>(&op)) {
                box = &diagram->box;
            }
            if (box && (box->x < 0 || box->y < 0 || box->x + box->w > pages.pageWidth + 0.01 ||
                        box->y + box->h > pages.pageHeight + 0.01))
                faults.push_back("page " + std::to_string(p + 1) + ": an item leaves the page");
        }
    return faults;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

TEST(ReportPages, EveryShippedReportOfEveryShapeFitsItsPages) {
    for (const char* sample : {"older_generation.txt", "oval.txt"}) {
        GradedInstallation stone(sample);
        int files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(stone.home / "Report")) {
            const std::string name = entry.path().filename().string();
            SCOPED_TRACE(std::string(sample) + " " + name);
            const auto report = stone.open(name);
            EXPECT_EQ(joined(pageFaults(report->pages(), *stone.program.reports.renderer)), "");
            EXPECT_EQ(joined(report->pages().cutWords), "");  // every word fits its column
            ++files;
        }
        EXPECT_GT(files, 100);
    }
}

TEST(ReportPages, ALandscapeReportPrintsLandscapeAndAPortraitOnePortrait) {
    GradedInstallation stone("older_generation.txt");
    std::string size;
    stone.pdfText("Brilliant_LabPairs.rpt", &size);
    EXPECT_NE(size.find("842 x 595"), std::string::npos) << size;
    stone.pdfText("Brilliant_Full.rpt", &size);
    EXPECT_NE(size.find("595 x 842"), std::string::npos) << size;
}

// The full report's row of each laboratory: its name written out, its cut grade and its
// symmetry grade as the road stored them (the view the report reads, over the tables the
// road wrote), for the round brilliant's eight laboratories and the oval's pair.
TEST(ReportPages, TheFullReportShowsEveryGradedLaboratoryOnItsRow) {
    struct Case {
        const char* sample;
        const char* report;
        const char* resultTable;
        std::size_t laboratories;
    };
    for (const Case c : {Case{"older_generation.txt", "Brilliant_Full.rpt", "RoundCutSym", 8},
                         Case{"oval.txt", "Oval_Full.rpt", "FancyRoundCutSym", 1}}) {
        SCOPED_TRACE(c.report);
        GradedInstallation stone(c.sample);
        const std::string text = stone.pdfText(c.report);
        const auto labs = rows(stone.home / "Reports.mdb",
                               std::string("select LAB, CUT, SYM from LabGrades where Tbl = '") + c.resultTable + "'");
        EXPECT_EQ(labs.size(), c.laboratories);
        // The rows in order under their heading: the line with a laboratory's cut and
        // symmetry grade, and its name beginning on that line or the one above (a long name
        // wraps in its cell, its grades centred on its row).
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        std::size_t at = 0;
        while (at < lines.size() && lines[at].find("Cut and symmetry grade by laboratory") == std::string::npos) ++at;
        for (const auto& lab : labs) {
            const std::string name = lab.at("LAB"), first = name.substr(0, name.find(' '));
            const auto startsWith = [&](std::size_t i) {
                return i < lines.size() && lines[i].find_first_not_of(' ') != std::string::npos &&
                       lines[i].compare(lines[i].find_first_not_of(' '), first.size(), first) == 0;
            };
            std::size_t row = at + 1;
            for (; row < lines.size(); ++row) {
                const std::string padded = " " + lines[row] + " ";
                if (padded.find(" " + lab.at("CUT") + " ") != std::string::npos &&
                    padded.find(" " + lab.at("SYM") + " ") != std::string::npos &&
                    (startsWith(row) || startsWith(row - 1)))
                    break;
            }
            EXPECT_LT(row, lines.size()) << name << ": " << lab.at("CUT") << ", " << lab.at("SYM") << "\n" << text;
            EXPECT_EQ(lab.at("CUT").find("not graded"), std::string::npos) << name;
            at = row;
        }
    }
}

// The diagram's figures, each in the display format, and the measurements beside it.
TEST(ReportPages, TheDiagramCarriesTheStonesFiguresInTheirDisplayFormat) {
    GradedInstallation stone("older_generation.txt");
    const std::string text = stone.pdfText("Brilliant_Full.rpt");
    for (const char* figure : {"Table 56.30%", "Crown 34.50\u00b0", "Crown 15.02%", "Girdle 3.40%",
                               "Pavilion 40.80\u00b0", "Pavilion 43.07%", "Culet 0.20%", "Total depth 61.49%"})
        EXPECT_NE(text.find(figure), std::string::npos) << figure << "\n" << text;
    for (const char* measure : {"56.30 %", "50.10 %", "78.00 %", "6.440 - 6.460 mm"})
        EXPECT_NE(text.find(measure), std::string::npos) << measure;
}

// A poorly cut stone recut in EX symmetry: the recut report names each candidate by its
// target grade column.
TEST(ReportPages, TheRecutReportNamesItsCandidatesByGrade) {
    GradedInstallation stone("poor_stone.txt");
    int16_t ex = 0;
    Command11_Click(stone.program, ex);
    const std::string text = stone.pdfText("Brilliant_Recut.rpt");
    const auto candidates = rows(stone.home / "Reports.mdb",
                                 "select RCT_Weight from YK08_AutoGrade_0 union all "
                                 "select RCT_Weight from YK08_AutoGrade_1");
    ASSERT_EQ(candidates.size(), 2u);
    for (const char* grade : {"EX (Excellent)", "VG (Very Good)"})
        EXPECT_NE(text.find(grade), std::string::npos) << text;
    // Weights in carats to three decimals, a recut figure's marks as one "*" the page explains.
    for (const auto& candidate : candidates) {
        std::string weight = candidate.at("RCT_Weight");
        const bool marked = weight.back() == '*';
        weight = vb::Format(std::string_view(weight.substr(0, weight.find('*'))), "0.000") + (marked ? " *" : "");
        EXPECT_NE(text.find(weight), std::string::npos) << weight << "\n" << text;
    }
    EXPECT_EQ(text.find("**"), std::string::npos) << text;
    EXPECT_NE(text.find("of the recut marked * di"), std::string::npos) << text;  // the PDF's ligatures aside
    EXPECT_EQ(text.find("Grade 0"), std::string::npos) << text;
}

// The words a customer reads without help: the full report explains the words and signs of
// its sub-grades; the FacetWare report gives the GIA cut grade, each figure's unit, and the
// girdle and the culet in words on both sides.
TEST(ReportPages, TheReportsExplainTheirWordsAndUnits) {
    GradedInstallation stone("older_generation.txt");
    const std::string full = stone.pdfText("Brilliant_Full.rpt");
    for (const char* word : {"NON, SML, MED", "NEG, MOD, SIG, STG", "Deduction ", "Kozibe "})
        EXPECT_NE(full.find(std::string("\n") + word), std::string::npos) << word << "\n" << full;
    const std::string facetWare = stone.pdfText("Brilliant_FacetWare.rpt");
    const auto stored = rows(stone.home / "Reports.mdb",
                             "select ACT_GIA_OVERALL_GRADE as G from YK08_ACTUAL union all "
                             "select ACT_FACETWARE_G_MIN_DESC from YK08_FACETWARE union all "
                             "select RCT_FACETWARE_G_MIN_DESC from YK08_FACETWARE union all "
                             "select ACT_FACETWARE_CULET_DESC from YK08_FACETWARE");
    ASSERT_EQ(stored.size(), 4u);
    std::istringstream lines(facetWare);
    std::map<std::string, std::string> line;
    for (std::string text; std::getline(lines, text);)
        if (const auto at = text.find_first_not_of(' '); at != std::string::npos) line[text.substr(at, 14)] = text;
    EXPECT_NE(line["GIA cut grade "].find(stored[0].at("G")), std::string::npos) << facetWare;
    for (const char* unit : {"Diameter (mm)", "Table (%)", "Crown angle (\u00b0)", "Total depth (%)"})
        EXPECT_NE(facetWare.find(unit), std::string::npos) << unit << "\n" << facetWare;
    const std::string girdle = line["Girdle, thinne"];
    EXPECT_NE(girdle.find(stored[1].at("G")), std::string::npos) << facetWare;
    EXPECT_NE(girdle.find(stored[2].at("G")), std::string::npos) << facetWare;
    EXPECT_EQ(girdle.find_first_of("0123456789"), std::string::npos) << girdle;  // words on both sides
    EXPECT_NE(facetWare.find(stored[3].at("G")), std::string::npos) << facetWare;
    for (const char* word : {"NON none", "NEG negligible"})
        EXPECT_NE(facetWare.find(word), std::string::npos) << word << "\n" << facetWare;
}

// Every page of every report names the stone, the date and its number of the pages.
TEST(ReportPages, EveryPageNamesTheStoneTheDateAndItsNumber) {
    GradedInstallation stone("older_generation.txt");
    for (const char* name : {"Brilliant_Full.rpt", "Brilliant_LabPairs.rpt", "Brilliant_Recut.rpt"}) {
        SCOPED_TRACE(name);
        const auto report = stone.open(name);
        const auto& pages = report->pages().pages;
        if (std::string(name) == "Brilliant_Full.rpt") {
            EXPECT_GE(pages.size(), 2u);
        }
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const std::string id = "Stone id SAMPLE-001   -   ",
                              page = "   -   Page " + std::to_string(p + 1) + " of " + std::to_string(pages.size());
            bool found = false;
            for (const reports::DrawOp& op : pages[p].ops)
                if (const auto* text = std::get_if<reports::DrawText>(&op);
                    text && text->text.rfind(id, 0) == 0 && text->text.size() == id.size() + 10 + page.size() &&
                    text->text.substr(id.size() + 10) == page)
                    found = true;  // the date between them: dd.mm.yyyy
            EXPECT_TRUE(found) << "page " << p + 1;
        }
    }
    const std::string text = stone.pdfText("Brilliant_Full.rpt");
    EXPECT_NE(text.find("Stone id SAMPLE-001"), std::string::npos) << text;
    EXPECT_NE(text.find("Page 2 of"), std::string::npos) << text;
}

// The rich text export: the report's paper, margins and orientation, every table within the
// page's width, the footer with the word processor's page fields.
TEST(ReportPages, TheRichTextCarriesThePageAndItsTablesFit) {
    struct Case {
        const char* report;
        const char* paper;
        bool landscape;
        long room;  // twips between the margins
    };
    const Case cases[] = {{"Brilliant_LabPairs.rpt", "\\paperw16838\\paperh11906", true, 15477},
                          {"Brilliant_Full.rpt", "\\paperw11906\\paperh16838", false, 10545}};
    GradedInstallation stone("older_generation.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        const auto report = stone.open(c.report);
        const auto file = stone.root.path() / "report.rtf";
        report->exportOptions() = {reports::crEDTDiskFile, reports::crEFTRichText, false, true, false, false,
                                   file.string()};
        report->Export(false);
        std::ifstream in(file, std::ios::binary);
        const std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(rtf.find(c.paper), std::string::npos);
        EXPECT_NE(rtf.find("\\margl680\\margr680\\margt680\\margb680"), std::string::npos);
        EXPECT_EQ(rtf.find("\\landscape") != std::string::npos, c.landscape);
        EXPECT_EQ(rtf.find("\\lndscpsxn") != std::string::npos, c.landscape);
        long widest = 0;
        for (auto at = rtf.find("\\cellx"); at != std::string::npos; at = rtf.find("\\cellx", at + 1))
            widest = std::max(widest, std::stol(rtf.substr(at + 6)));
        EXPECT_GT(widest, 0);
        EXPECT_LE(widest, c.room);
        EXPECT_NE(rtf.find("{\\footer"), std::string::npos);
        EXPECT_NE(rtf.find("Stone id SAMPLE-001"), std::string::npos);
        EXPECT_NE(rtf.find("{\\field{\\*\\fldinst PAGE}"), std::string::npos);
        EXPECT_NE(rtf.find("{\\field{\\*\\fldinst NUMPAGES}"), std::string::npos);
    }
}

// The workbook export: figures as numbers with their unit in the heading or the row's
// label, the report's paper and orientation, the footer in the page footer.
TEST(ReportPages, TheWorkbookHoldsFiguresAsNumbersWithTheirUnits) {
    GradedInstallation stone("older_generation.txt");
    const auto report = stone.open("Brilliant_Full.rpt");
    const auto file = stone.root.path() / "report.xlsx";
    report->exportOptions() = {reports::crEDTDiskFile, reports::crEFTExcel, false, false, true, false, file.string()};
    report->Export(false);
    const auto part = [&](const char* name) { return commandOutput("unzip -p '" + file.string() + "' " + name); };
    const std::string sheet = part("xl/worksheets/sheet1.xml"), strings = part("xl/sharedStrings.xml");
    for (const char* label :
         {"Weight (ct)", "Table (%)", "Crown angle (\u00b0)", "Total height (mm)", "Total depth to diameter (%)"})
        EXPECT_NE(strings.find(std::string(">") + label + "<"), std::string::npos) << label << "\n" << strings;
    for (const char* text : {"56.30 %", "34.50 \u00b0", " ct<"})
        EXPECT_EQ(strings.find(text), std::string::npos) << text;
    EXPECT_NE(sheet.find("<v>56.3</v>"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("paperSize=\"9\""), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("<oddFooter>&amp;CStone id SAMPLE-001"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("Page &amp;P of &amp;N</oddFooter>"), std::string::npos) << sheet;

    const auto pairs = stone.open("Brilliant_LabPairs.rpt");
    pairs->exportOptions() = {reports::crEDTDiskFile, reports::crEFTExcel, false, false, true, false, file.string()};
    pairs->Export(false);
    EXPECT_NE(part("xl/worksheets/sheet1.xml").find("orientation=\"landscape\""), std::string::npos);
}

// The extensive GIA border check with a pavilion allowance that crosses a grade: every
// mark the road stored in BorderLine is on the report's page, on its part's line.
TEST(ReportPages, TheBorderLineReportShowsEveryMark) {
    GradedInstallation stone(
        "older_generation.txt", "Borderline Checking=1\r\nExtensive Borderline Checking=1\r\n",
        {{{"SOFTWARE\\Brillora\\Settings", "LastSelLab", "2"}}, {{"SOFTWARE\\Brillora\\Limits", "PAVILION", "1.5"}}});
    const auto stored = rows(stone.home / "Reports.mdb", "select * from BorderLine");
    ASSERT_EQ(stored.size(), 1u);
    const std::string text = stone.pdfText("Brilliant_BorderLine.rpt");
    int marks = 0;
    for (const auto& [column, mark] : stored.front()) {
        if (column == "RID" || column == "CHECKED_STONE" || mark.empty()) continue;
        ++marks;
        EXPECT_NE(text.find(mark), std::string::npos) << column << " " << mark << "\n" << text;
    }
    EXPECT_EQ(marks, 20);
    EXPECT_EQ(stored.front().at("CHECKED_STONE"), "Stone");
    // Table moved down and up: both of its marks on the table's line.
    std::istringstream lines(text);
    bool table = false;
    for (std::string line; std::getline(lines, line);)
        if (line.find("Table") == line.find_first_not_of(' ') &&
            line.find(stored.front().at("TABLE_MINUS")) != std::string::npos &&
            line.find(stored.front().at("TABLE_PLUS")) != std::string::npos)
            table = true;
    EXPECT_TRUE(table) << text;
    EXPECT_NE(text.find("CUT-Degrades Border-Line"), std::string::npos);
}

// The master stone's measured values and differences with as many decimals as its
// references, whatever the stored number's binary form.
TEST(ReportPages, TheMasterStoneReportShowsTheReferencesDecimals) {
    GradedInstallation stone("older_generation.txt");
    sqlScript(stone.home / "Reports.mdb",
              "update Master set Measured = 6.4999999999, Difference = 0.0499999999999972, Result = 'Not OK' "
              "where Parameter = 'DIAMETER_MM';"
              "update Master set Measured = 1.00650000001, Difference = 0 where Parameter = 'CORRECTED_MASS';");
    const std::string text = stone.pdfText("MasterStone.rpt");
    for (const char* shown : {"6.500", "0.050", "1.0065", "0.0000"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    EXPECT_EQ(text.find("0.04999"), std::string::npos) << text;
}

}  // namespace

// Each shape's reports show the measures its own tables hold: a fancy or step-cut stone its
// length, width and depth and their ratio, and none of a round brilliant's star, lower halves
// or bone girdle; a round brilliant its diameter. The weight follows one rule for every shape:
// CORRECTED_MASS, else WEIGHT_4_CT.
TEST(ReportPages, EachShapesReportsShowTheMeasuresItsTablesHold) {
    TempFolder samples;
    struct Case {
        std::string sample;
        const char* shape;
        std::vector<std::string> full, stoneData, neither;
    };
    const std::vector<Case> cases = {
        {sampleWith(samples, "oval.txt", "CORRECTED_MASS", "1.5123"),
         "Oval",
         {"1.512 ct", "Length × width × depth", "6.460 × 6.440 × 3.966 mm", "Length to width"},
         {"1.512", "Length (mm)", "6.460", "Width (mm)", "6.440", "Depth (mm)", "3.966", "Length to width"},
         {"1.007", "Star", "Lower halves", "Diameter", "Girdle bone"}},
        {"princess.txt",
         "Princess",
         {"0.978 ct", "5.500 × 5.450 × 3.897 mm", "1.01"},
         {"0.978", "5.500", "5.450", "3.897", "1.01"},
         {"Star", "Lower halves", "Diameter", "Girdle bone"}},
        {sampleWith(samples, "older_generation.txt", "CORRECTED_MASS", "1.5123"),
         "Brilliant",
         {"1.512 ct", "6.440 - 6.460 mm", "Star", "50.10 %", "Lower halves"},
         {"1.512", "Diameter, average (mm)", "Star (%)", "Girdle bone (%)"},
         {"Length to width", "1.007"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        GradedInstallation stone(c.sample.c_str());
        const std::string full = stone.pdfText(c.shape + std::string("_Full.rpt"));
        const std::string data = stone.pdfText(c.shape + std::string("_StoneData.rpt"));
        for (const auto& part : c.full) EXPECT_NE(full.find(part), std::string::npos) << part << "\n" << full;
        for (const auto& part : c.stoneData) EXPECT_NE(data.find(part), std::string::npos) << part << "\n" << data;
        for (const auto& part : c.neither) {
            EXPECT_EQ(full.find(part), std::string::npos) << part << "\n" << full;
            EXPECT_EQ(data.find(part), std::string::npos) << part << "\n" << data;
        }
        const bool round = std::string(c.shape) == "Brilliant";
        const std::string facetWare = stone.pdfText(c.shape + std::string("_FacetWare.rpt"));
        EXPECT_EQ(facetWare.find("No FacetWare") != std::string::npos, !round) << facetWare;
        EXPECT_EQ(facetWare.find("Crown angle") != std::string::npos, round) << facetWare;
    }
}

}  // namespace facetrix
