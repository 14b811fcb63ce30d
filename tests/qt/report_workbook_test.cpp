// The reports exported as workbooks, read back by another reader (openpyxl): every report
// of every sample prints to its page's width on the report's paper and orientation, every
// text lies within its columns or wraps in them (its row as tall as its lines), and every
// figure is a number in a cell of its own, its unit in the column's heading or the row's
// label, a mark beside it in a cell of its own.
#include "app/recut_commands.h"
#include "qt/graded_stone.h"
#include "support/sql_script.h"
#include "support/text_columns.h"
#include "support/workbook_reading.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace facetrix {
namespace {

using testing::ReadSheet;
using testing::readWorkbook;
using testing::ReadWorkbook;

// The report exported as a workbook, as the "Export" button writes it; kept beside the
// test build for a person to print from an office suite.
std::filesystem::path exportWorkbook(GradedInstallation& stone, const std::string& report, const std::string& keptAs) {
    const auto file = stone.exported(report, reports::crEFTExcel);
    const std::filesystem::path kept = std::filesystem::path(FACETRIX_ARTEFACTS) / "workbooks";
    std::filesystem::create_directories(kept);
    std::filesystem::copy_file(file, kept / (keptAs + ".xlsx"), std::filesystem::copy_options::overwrite_existing);
    return file;
}

size_t characters(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// A text's least width in column units: a column unit is a digit's width at 11 points, and
// the average character of a text is not narrower than nine tenths of a digit.
double leastWidth(const std::string& text, double size) {
    return 0.9 * static_cast<double>(characters(text)) * size / 11;
}

double longestWordWidth(const std::string& text, double size) {
    double longest = 0;
    std::istringstream words(text);
    for (std::string word; words >> word;) longest = std::max(longest, leastWidth(word, size));
    return longest;
}

// Every fault of the sheet's page set-up and of its texts' room, one line each.
std::vector<std::string> pageFaults(const ReadSheet& sheet, bool landscape) {
    std::vector<std::string> faults;
    if (sheet.orientation != (landscape ? "landscape" : "portrait"))
        faults.push_back("orientation " + sheet.orientation);
    if (sheet.paper != "9") faults.push_back("paper " + sheet.paper + ", not A4");
    // A fit to one page's width: one page is the set-up's default where it names none.
    if (!sheet.fitToPage || (sheet.fitWidth != "1" && sheet.fitWidth != "None") || sheet.fitHeight != "0")
        faults.push_back("not printed to the page's width: fit " + std::to_string(sheet.fitToPage) + " " +
                         sheet.fitWidth + " x " + sheet.fitHeight);
    const auto width = [&](int from, int to) {
        double w = 0;
        for (int c = from; c <= to; ++c) w += sheet.widths.count(c) ? sheet.widths.at(c) : 8.43;
        return w;
    };
    for (const auto& [at, cell] : sheet.cells) {
        if (cell.kind != "s") continue;
        const auto [from, to] = sheet.columnsOf(at.first, at.second);
        const double room = width(from, to);
        const std::string where = "row " + std::to_string(at.first) + " column " + std::to_string(at.second) + " \"" +
                                  cell.value + "\" in " + std::to_string(room) + ": ";
        if (!cell.wrap && leastWidth(cell.value, cell.size) > room) faults.push_back(where + "past its columns' edge");
        if (cell.wrap && longestWordWidth(cell.value, cell.size) > room)
            faults.push_back(where + "a word past the edge");
        if (cell.wrap) {
            // Each line at least as tall as the font's size.
            const double lines = std::ceil(leastWidth(cell.value, cell.size) / room);
            const double height = sheet.heights.count(at.first) ? sheet.heights.at(at.first) : 15;
            if (height < lines * cell.size) faults.push_back(where + "its row too low for its lines");
        }
    }
    return faults;
}

// The pages the sheet prints on, fitted to the page's width: its rows' heights (15 points
// where it gives none) at the scale that fits its columns (a column of width w takes 7 w + 5
// pixels at 96 to the inch) between the margins of an A4 page.
int printedPages(const ReadSheet& sheet) {
    const bool landscape = sheet.orientation == "landscape";
    const double width = landscape ? 11.69 : 8.27, height = landscape ? 8.27 : 11.69;
    int columns = 0, lastRow = 0;
    for (const auto& [at, cell] : sheet.cells) {
        lastRow = std::max(lastRow, at.first);
        columns = std::max(columns, at.second);
    }
    double columnsWidth = 0;
    for (int c = 1; c <= columns; ++c) columnsWidth += (sheet.widths.count(c) ? sheet.widths.at(c) : 8.43) * 7 + 5;
    const double scale = std::min(1.0, (width - sheet.margins[0] - sheet.margins[1]) * 96 / columnsWidth);
    double rowsHeight = 0;
    for (int r = 1; r <= lastRow; ++r) rowsHeight += sheet.heights.count(r) ? sheet.heights.at(r) : 15;
    return static_cast<int>(std::ceil(rowsHeight * scale / ((height - sheet.margins[2] - sheet.margins[3]) * 72)));
}

int pdfPages(GradedInstallation& stone, const std::string& report) {
    const auto pdf = stone.exported(report, reports::crEFTPortableDocFormat);
    const std::string info = commandOutput("pdfinfo '" + pdf.string() + "'");
    const size_t at = info.find("Pages:");
    return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
}

// Every text that holds a figure: a number with or without its unit, several of them, a
// number with a mark, a weight in a sentence.
std::vector<std::string> figuresInText(const ReadSheet& sheet) {
    static const std::regex figure(
        R"(^-?[0-9]+(\.[0-9]+)? ?(%|°|ct|mm)?( ?\*+| \(e\))?$|[0-9] (-|×) [0-9]|[0-9] (ct|mm)\b)");
    std::vector<std::string> found;
    for (const auto& [at, cell] : sheet.cells)
        if (cell.kind == "s" && std::regex_search(cell.value, figure)) found.push_back(cell.value);
    return found;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

struct Sample {
    const char* file;
    const char* shape;
    bool recut;  // the automatic recut run first, so the recut report has its candidates
    bool typed;  // production details typed into the User Information, so the reports show them
};
const Sample kSamples[] = {{"older_generation.txt", "Brilliant", false, true},
                           {"newer_generation.txt", "Brilliant", false, false},
                           {"poor_stone.txt", "Brilliant", true, true},
                           {"oval.txt", "Oval", false, true},
                           {"princess.txt", "Princess", false, false}};
const char* const kReports[] = {"Full", "LabPairs", "BorderLine", "Recut", "FacetWare", "StoneData", "Summary"};

// Every report of every sample: each sample graded (and recut, and its production details
// typed, where it asks for it), then each of its reports.
void forEveryReport(const std::function<void(GradedInstallation&, const Sample&, const char*)>& each) {
    for (const Sample& sample : kSamples) {
        GradedInstallation stone(sample.file);
        if (sample.recut) {
            int16_t ex = 0;
            Command11_Click(stone.program, ex);
        }
        if (sample.typed)
            sqlScript(stone.home / "Reports.mdb",
                      "update UserData set LOT='L-2291', KAPAN='K-12/7', OPERATOR='Ravi Shankar', MACHINE='', "
                      "COMPANY='Brillora Cutting and Polishing Works Private Limited', COLOR='G', CLARITY='VS1', "
                      "RWGHT='1.012', POLISH='EX', SYM1='VG' where rowid = (select min(rowid) from UserData);");
        for (const char* report : kReports) each(stone, sample, report);
    }
}

TEST(ReportWorkbook, EveryReportOfEverySamplePrintsToItsPageWithEveryTextInside) {
    forEveryReport([](GradedInstallation& stone, const Sample& sample, const char* report) {
        const std::string name = std::string(sample.shape) + "_" + report;
        SCOPED_TRACE(std::string(sample.file) + " " + name);
        const ReadWorkbook book = readWorkbook(exportWorkbook(stone, name + ".rpt", name + "-" + sample.file));
        ASSERT_EQ(book.failure, "");
        ASSERT_EQ(book.sheets.size(), 1u);
        const ReadSheet& sheet = book.sheets.front();
        EXPECT_EQ(joined(pageFaults(sheet, std::string(report) == "LabPairs")), "");
        EXPECT_EQ(joined(figuresInText(sheet)), "");
        EXPECT_GE(sheet.cells.size(), 3u);
        // About as many pages as the report's own.
        const int pages = pdfPages(stone, name + ".rpt");
        EXPECT_GE(pages, 1);
        EXPECT_LE(printedPages(sheet), pages + 1) << "the report prints on " << pages;
    });
}

// The workbooks printed by an office suite (LibreOffice, converting them to PDF at once with
// a profile of its own): for each, its pages' texts as pdftotext lays them out.
std::vector<std::vector<std::string>> officePages(const std::vector<std::filesystem::path>& workbooks) {
    const std::filesystem::path folder = workbooks.front().parent_path() / "office";
    std::filesystem::create_directories(folder);
    std::string files;
    for (const auto& workbook : workbooks) files += " '" + workbook.string() + "'";
    commandOutput("cd '" + folder.string() + "' && HOME='" + folder.string() +
                  "' soffice -env:UserInstallation=file://" + (folder / "profile").string() +
                  " --headless --convert-to pdf --outdir '" + folder.string() + "'" + files + " 2>&1");
    std::vector<std::vector<std::string>> all;
    for (const auto& workbook : workbooks) {
        const std::string text =
            commandOutput("pdftotext -layout '" + (folder / (workbook.stem().string() + ".pdf")).string() + "' -");
        std::vector<std::string> pages;
        std::istringstream in(text);
        for (std::string page; std::getline(in, page, '\f');)
            if (page.find_first_not_of(" \n") != std::string::npos) pages.push_back(page);
        all.push_back(std::move(pages));
    }
    return all;
}

// Every fault of a workbook as an office suite prints it: a page without its footer, a page
// that ends with a table's title or heading row apart from the table's rows, a word of a
// text cell that is not printed (cut at the page's edge).
std::vector<std::string> printFaults(const ReadSheet& sheet, const std::vector<std::string>& pages) {
    std::vector<std::string> faults;
    if (pages.empty()) return {"nothing printed"};
    // The texts of each bold row: the titles and the tables' heading rows.
    std::map<int, std::vector<std::string>> rows;
    std::map<int, bool> allBold;
    for (const auto& [at, cell] : sheet.cells) {
        rows[at.first].push_back(cell.value);
        allBold.try_emplace(at.first, true);
        allBold[at.first] = allBold[at.first] && cell.bold;
    }
    std::vector<std::vector<std::string>> bold;
    for (const auto& [row, texts] : rows)
        if (allBold[row]) bold.push_back(texts);
    std::string printed;
    for (size_t p = 0; p < pages.size(); ++p) {
        printed += pages[p];
        std::vector<std::string> lines;
        std::istringstream in(pages[p]);
        for (std::string line; std::getline(in, line);)
            if (!testing::textColumns(line).empty()) lines.push_back(line);
        const std::string footer = "Page " + std::to_string(p + 1) + " of " + std::to_string(pages.size());
        if (lines.empty() || lines.back().find(footer) == std::string::npos)
            faults.push_back("page " + std::to_string(p + 1) + " without \"" + footer + "\"");
        if (p + 1 < pages.size() && lines.size() >= 2 &&
            std::find(bold.begin(), bold.end(), testing::textColumns(lines[lines.size() - 2])) != bold.end())
            faults.push_back("page " + std::to_string(p + 1) + " ends with \"" + lines[lines.size() - 2] + "\"");
    }
    for (const auto& [at, cell] : sheet.cells) {
        if (cell.kind != "s") continue;
        std::istringstream words(cell.value);
        for (std::string word; words >> word;)
            if (printed.find(word) == std::string::npos)
                faults.push_back("\"" + word + "\" of \"" + cell.value + "\" not printed");
    }
    return faults;
}

// Every report of every sample as an office suite prints its workbook: each page with its
// footer, each table with its heading, every text whole.
TEST(ReportWorkbook, AnOfficeSuitePrintsEveryWorkbookWhole) {
    std::vector<std::filesystem::path> files;
    std::vector<std::string> names;
    std::vector<ReadSheet> sheets;
    forEveryReport([&](GradedInstallation& stone, const Sample& sample, const char* report) {
        const std::string name = std::string("printed-") + sample.shape + "_" + report + "-" + sample.file;
        const auto file = exportWorkbook(stone, std::string(sample.shape) + "_" + report + ".rpt", name);
        files.push_back(std::filesystem::path(FACETRIX_ARTEFACTS) / "workbooks" / (name + ".xlsx"));
        names.push_back(name);
        sheets.push_back(readWorkbook(file).sheets.at(0));
    });
    const auto printed = officePages(files);
    for (size_t i = 0; i < files.size(); ++i) EXPECT_EQ(joined(printFaults(sheets[i], printed[i])), "") << names[i];
}

// The numbers of a row whose first cell is `label`, in their order; empty when no row has it.
std::vector<std::pair<double, std::string>> numbersOfRow(const ReadSheet& sheet, const std::string& label,
                                                         std::vector<std::string>* texts = nullptr) {
    std::vector<std::pair<double, std::string>> numbers;
    for (const auto& [at, cell] : sheet.cells) {
        if (cell.value != label) continue;
        for (auto it = sheet.cells.upper_bound(at); it != sheet.cells.end() && it->first.first == at.first; ++it) {
            if (it->second.kind == "n")
                numbers.emplace_back(std::atof(it->second.value.c_str()), it->second.format);
            else if (texts)
                texts->push_back(it->second.value);
        }
        break;
    }
    return numbers;
}

TEST(ReportWorkbook, EachFigureIsANumberInACellOfItsOwn) {
    {
        GradedInstallation stone("older_generation.txt");
        const ReadSheet full = readWorkbook(exportWorkbook(stone, "Brilliant_Full.rpt", "figures-full")).sheets.at(0);
        // The diameter's range: two numbers in millimetres, each on a row named by its end.
        const auto smallest = numbersOfRow(full, "Diameter, smallest (mm)");
        const auto largest = numbersOfRow(full, "Diameter, largest (mm)");
        ASSERT_EQ(smallest.size(), 1u);
        ASSERT_EQ(largest.size(), 1u);
        EXPECT_LT(smallest[0].first, largest[0].first);
        EXPECT_EQ(smallest[0].second, "0.000");
        EXPECT_EQ(largest[0].second, "0.000");
        // The two total depths, each named for what it measures.
        EXPECT_EQ(numbersOfRow(full, "Total height (mm)").size(), 1u);
        EXPECT_EQ(numbersOfRow(full, "Total depth to diameter (%)").size(), 1u);
        const auto weight = numbersOfRow(full, "Weight (ct)");
        ASSERT_EQ(weight.size(), 1u);
        EXPECT_DOUBLE_EQ(weight[0].first, 1.007);
        EXPECT_EQ(weight[0].second, "0.000");
        // The weight in the stone's line of the summary and of the laboratory pairs.
        for (const char* report : {"Brilliant_Summary.rpt", "Brilliant_LabPairs.rpt"}) {
            SCOPED_TRACE(report);
            const ReadSheet sheet = readWorkbook(exportWorkbook(stone, report, "figures-weight")).sheets.at(0);
            const auto stoneWeight = numbersOfRow(sheet, "Weight (ct):");
            ASSERT_EQ(stoneWeight.size(), 1u);
            EXPECT_DOUBLE_EQ(stoneWeight[0].first, 1.007);
        }
    }
    {
        GradedInstallation stone("oval.txt");
        const ReadSheet full = readWorkbook(exportWorkbook(stone, "Oval_Full.rpt", "figures-oval")).sheets.at(0);
        for (const char* label : {"Length (mm)", "Width (mm)", "Depth (mm)"})
            EXPECT_EQ(numbersOfRow(full, label).size(), 1u) << label;
    }
    {
        // The recut's figures that differ from the stone as loaded: each a number, its mark
        // in the cell beside it.
        GradedInstallation stone("poor_stone.txt");
        int16_t ex = 0;
        Command11_Click(stone.program, ex);
        const ReadSheet recut =
            readWorkbook(exportWorkbook(stone, "Brilliant_Recut.rpt", "figures-recut")).sheets.at(0);
        std::vector<std::string> texts;
        const auto figures = numbersOfRow(recut, "Recut", &texts);
        EXPECT_EQ(figures.size(), 6u);
        EXPECT_NE(std::find(texts.begin(), texts.end(), "*"), texts.end()) << joined(texts);
        EXPECT_EQ(joined(figuresInText(recut)), "");
    }
}

}  // namespace
}  // namespace facetrix
