// The reports' rows as a reader finds them in the exported files, read back with readers
// other than the program's own: pdftotext for the PDF, a rich text reading of the test's
// own (support/rtf_reading.h) for the RTF, unzip for the workbook. Each figure is the one
// its heading names, taken from what the road stored; a table's heading row is repeated
// on every page of the rich text.
#include "app/recut_commands.h"
#include "qt/graded_stone.h"
#include "support/rtf_reading.h"
#include "support/sql_script.h"
#include "vb/number.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace facetrix {
namespace {

// The line of a PDF's text that starts (after blanks) with `label`; "" when none.
std::string lineOf(const std::string& text, const std::string& label) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (const auto at = line.find_first_not_of(' ');
            at != std::string::npos && line.compare(at, label.size(), label) == 0)
            return line;
    return "";
}

// The words of a line, split at runs of two blanks or more (pdftotext's column gaps).
std::vector<std::string> columnsOf(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    for (size_t i = 0; i <= line.size(); ++i) {
        if (i == line.size() || (line[i] == ' ' && i + 1 < line.size() && line[i + 1] == ' ')) {
            if (const auto a = word.find_first_not_of(' '); a != std::string::npos)
                words.push_back(word.substr(a, word.find_last_not_of(' ') - a + 1));
            word.clear();
            while (i + 1 < line.size() && line[i + 1] == ' ') ++i;
        } else {
            word += line[i];
        }
    }
    return words;
}

// The first two columns of a line (the diagram beside a table may share its lines).
std::vector<std::string> firstColumns(const std::string& line) {
    auto words = columnsOf(line);
    if (words.size() > 2) words.resize(2);
    return words;
}

// The table of a rich text whose heading row holds `heading`; none when there is none.
const std::vector<RtfRow>* tableHeaded(const RtfDocument& doc, const std::string& heading) {
    for (const auto& table : doc.tables)
        if (!table.empty() &&
            std::find(table.front().cells.begin(), table.front().cells.end(), heading) != table.front().cells.end())
            return &table;
    return nullptr;
}

// The row of a table whose first cell is `name`.
const RtfRow* rowNamed(const std::vector<RtfRow>& table, const std::string& name) {
    for (const RtfRow& row : table)
        if (!row.cells.empty() && row.cells.front() == name) return &row;
    return nullptr;
}

// The cells of a workbook's sheet, as text (a number as it is stored), read with unzip.
std::vector<std::string> workbookCells(const std::filesystem::path& file) {
    const auto part = [&](const char* name) { return commandOutput("unzip -p '" + file.string() + "' " + name); };
    const std::string sheet = part("xl/worksheets/sheet1.xml"), shared = part("xl/sharedStrings.xml");
    std::vector<std::string> strings;
    static const std::regex item("<si>(.*?)</si>"), text("<t[^>]*>([^<]*)</t>"),
        cell("<c r=\"[A-Z]+[0-9]+\"([^>]*?)(/>|>(.*?)</c>)"), value("<v>([^<]*)</v>");
    for (std::sregex_iterator i(shared.begin(), shared.end(), item), end; i != end; ++i) {
        std::string joined;
        const std::string body = (*i)[1];
        for (std::sregex_iterator t(body.begin(), body.end(), text); t != end; ++t) joined += (*t)[1];
        strings.push_back(joined);
    }
    std::vector<std::string> cells;
    for (std::sregex_iterator i(sheet.begin(), sheet.end(), cell), end; i != end; ++i) {
        const std::string attributes = (*i)[1], body = (*i)[3];
        std::smatch v;
        if (!std::regex_search(body, v, value)) continue;
        const bool isShared = attributes.find("t=\"s\"") != std::string::npos;
        cells.push_back(isShared ? strings.at(std::stoul(v[1])) : std::string(v[1]));
    }
    return cells;
}

// How many of the texts hold the figure: a number of that value, alone or before its unit.
int timesShown(const std::vector<std::string>& texts, double figure) {
    int n = 0;
    for (const std::string& t : texts) {
        static const std::regex number("^-?[0-9]+(\\.[0-9]+)?( ?(%|\u00b0|mm|ct))?$");
        if (std::regex_match(t, number) && std::fabs(std::stod(t) - figure) < 1e-9) ++n;
    }
    return n;
}

std::vector<std::string> rtfTexts(const RtfDocument& doc) {
    std::vector<std::string> texts = doc.paragraphs;
    for (const auto& table : doc.tables)
        for (const RtfRow& row : table) texts.insert(texts.end(), row.cells.begin(), row.cells.end());
    // A paragraph "label: figure" counts as its figure.
    for (std::string& t : texts)
        if (const auto at = t.find(": "); at != std::string::npos) t = t.substr(at + 2);
    return texts;
}

// Every table of a rich text export names its columns in a heading row, which a word
// processor repeats at the top of each page the table runs onto, and keeps its rows
// together, so that a table that fits a page moves to the next one whole, as the PDF's
// does: the full report's sub-grade table is taller than the rest of its first page.
TEST(ReportRows, EveryRichTextTableRepeatsItsHeadingRowOnEveryPage) {
    GradedInstallation stone("older_generation.txt");
    const RtfDocument doc = readRtf(stone.rtf("Brilliant_Full.rpt"));
    ASSERT_GE(doc.tables.size(), 5u);
    for (const auto& table : doc.tables) {
        SCOPED_TRACE(table.front().cells.empty() ? "" : table.front().cells.front());
        EXPECT_TRUE(table.front().heading);
        EXPECT_TRUE(std::none_of(table.begin() + 1, table.end(), [](const RtfRow& row) { return row.heading; }));
        EXPECT_TRUE(std::all_of(table.begin(), table.end() - 1, [](const RtfRow& row) { return row.keepWithNext; }));
    }
    const auto* subgrades = tableHeaded(doc, "Graded part");
    ASSERT_NE(subgrades, nullptr);
    EXPECT_GT(subgrades->size(), 25u);
    EXPECT_EQ(subgrades->front().cells,
              (std::vector<std::string>{"Graded part", "AGS", "AGS Gold", "GIA", "HRD Hearts & Arrows", "HRD 2009",
                                        "IGI", "User laboratory", "IIDGR"}));
}

// The diameter of a round stone is the range of its smallest and largest diameter as the
// road stored them (the scan's smallest, the actual record's largest), in the full report
// and the stone-data page alike. Where the imported scan is another stone's than the
// record's (a stone file opened over the export beside the program), its smallest diameter
// is not this stone's: the mean diameter stands alone.
TEST(ReportRows, TheDiameterRangeRunsFromTheSmallestToTheLargest) {
    TempFolder samples;
    struct Case {
        std::string sample;
        const char* scanOfAnotherStone;  // SQL making the imported scan another stone's; "" for none
        const char* range;               // the full report's diameter
        std::vector<const char*> rows;   // the stone data's diameter rows, label and figure
    };
    const Case cases[] = {
        {"older_generation.txt",
         "",
         "6.440 - 6.460 mm",
         {"Diameter, average (mm)", "6.450", "Diameter, smallest (mm)", "6.440", "Diameter, largest (mm)", "6.460"}},
        {sampleWith(samples, "older_generation.txt", "DIAMETER_MM_MIN", "6.425"),
         "",
         "6.425 - 6.460 mm",
         {"Diameter, smallest (mm)", "6.425"}},
        {"older_generation.txt",
         "update Round1 set DIAMETER_MM = '7.010', DIAMETER_MM_MIN = '7.000', DIAMETER_MM_MAX = '7.020';",
         "6.450 mm",
         {"Diameter, average (mm)", "6.450", "Diameter, smallest (mm)", "-", "Diameter, largest (mm)", "6.460"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample + " " + c.scanOfAnotherStone);
        GradedInstallation stone(c.sample.c_str());
        const auto db = stone.home / "Reports.mdb";
        if (*c.scanOfAnotherStone) {
            sqlScript(db, c.scanOfAnotherStone);
        } else {
            const auto smallest = rows(db, "select DIAMETER_MM_MIN as D from Round1");
            const auto largest = rows(db, "select ACT_DIAMETER_2 as D from YK08_ACTUAL");
            ASSERT_EQ(smallest.size(), 1u);
            ASSERT_EQ(largest.size(), 1u);
            EXPECT_EQ(c.range, vb::Format(std::string_view(smallest[0].at("D")), "0.000") + " - " +
                                   vb::Format(std::string_view(largest[0].at("D")), "0.000") + " mm");
        }
        const RtfDocument full = readRtf(stone.rtf("Brilliant_Full.rpt"));
        const auto* measurements = tableHeaded(full, "Measurement");
        ASSERT_NE(measurements, nullptr);
        const RtfRow* diameter = rowNamed(*measurements, "Diameter");
        ASSERT_NE(diameter, nullptr);
        EXPECT_EQ(diameter->cells.at(1), c.range);
        EXPECT_EQ(firstColumns(lineOf(stone.pdfText("Brilliant_Full.rpt"), "Diameter")),
                  (std::vector<std::string>{"Diameter", c.range}));
        const std::string data = stone.pdfText("Brilliant_StoneData.rpt");
        for (size_t i = 0; i + 1 < c.rows.size(); i += 2)
            EXPECT_EQ(firstColumns(lineOf(data, c.rows[i])), (std::vector<std::string>{c.rows[i], c.rows[i + 1]}))
                << data;
    }
}

// A cell of a table's row, by its column's heading ("" when the table or row lacks it).
std::string cellUnder(const std::vector<RtfRow>& table, const RtfRow& row, const std::string& heading) {
    const auto& head = table.front().cells;
    const auto at = std::find(head.begin(), head.end(), heading);
    const auto i = static_cast<size_t>(at - head.begin());
    return at == head.end() || i >= row.cells.size() ? "" : row.cells[i];
}

std::string withoutMark(std::string figure) {
    if (figure.size() > 2 && figure.compare(figure.size() - 2, 2, " *") == 0) figure.resize(figure.size() - 2);
    return figure;
}

// The FacetWare report gives the stone and its recut in one form on each row: the recut's
// figures are those of its record, the ones the Recut report gives, and the stone's
// symmetry is its GIA symmetry grade. A stone that was not recut stands the same in both
// columns; one recut in EX symmetry shows the recut's diameter and table.
TEST(ReportRows, TheFacetWareColumnsShowTheStoneAndItsRecut) {
    for (const bool recut : {false, true}) {
        SCOPED_TRACE(recut ? "recut" : "not recut");
        GradedInstallation stone(recut ? "poor_stone.txt" : "older_generation.txt");
        if (recut) {
            int16_t ex = 0;
            Command11_Click(stone.program, ex);
        }
        const RtfDocument facetWare = readRtf(stone.rtf("Brilliant_FacetWare.rpt"));
        const RtfDocument recutReport = readRtf(stone.rtf("Brilliant_Recut.rpt"));
        const auto* figures = tableHeaded(facetWare, "Figure");
        const auto* compare = tableHeaded(recutReport, "Diameter (mm)");
        ASSERT_NE(figures, nullptr);
        ASSERT_NE(compare, nullptr);
        const RtfRow* loaded = rowNamed(*compare, "As loaded");
        const RtfRow* proposal = rowNamed(*compare, "Recut");
        const RtfRow* diameter = rowNamed(*figures, "Diameter (mm)");
        const RtfRow* table = rowNamed(*figures, "Table (%)");
        const RtfRow* symmetry = rowNamed(*figures, "Symmetry");
        ASSERT_TRUE(loaded && proposal && diameter && table && symmetry);
        EXPECT_EQ(cellUnder(*figures, *diameter, "Actual"), cellUnder(*compare, *loaded, "Diameter (mm)"));
        EXPECT_EQ(cellUnder(*figures, *diameter, "Recut"),
                  withoutMark(cellUnder(*compare, *proposal, "Diameter (mm)")));
        EXPECT_EQ(cellUnder(*figures, *table, "Recut"),
                  vb::Format(std::string_view(withoutMark(cellUnder(*compare, *proposal, "Table (%)"))), "0"));
        const auto gia =
            rows(stone.home / "Reports.mdb",
                 "select SYM from LabGrades where Tbl = 'RoundCutSym' and Code = 'GIA' and SYM_CODE = 'GIA'");
        ASSERT_EQ(gia.size(), 1u);
        EXPECT_EQ(cellUnder(*figures, *symmetry, "Actual"), gia[0].at("SYM"));
        if (recut) {
            EXPECT_NE(cellUnder(*figures, *diameter, "Recut"), cellUnder(*figures, *diameter, "Actual"));
            continue;
        }
        // The culet word of the measured side is the one the grade panel shows (AGS's own word
        // on the AGS tab), the working side's GIA's: the two may differ on one stone.
        for (const RtfRow& row : std::vector<RtfRow>(figures->begin() + 1, figures->end()))
            if (row.cells.front() != "Culet") {
                EXPECT_EQ(cellUnder(*figures, row, "Actual"), cellUnder(*figures, row, "Recut")) << row.cells.front();
            }
    }
}

// The Recut report of a fancy or step-cut stone, which the recut search does not recut:
// the stone's length and width, and the cut and symmetry grades of its shape's laboratory
// pairs as the road stored them (an oval's only grade, IGI's), no round stone's columns.
TEST(ReportRows, AFancyStonesRecutReportGivesItsLengthWidthAndGrades) {
    struct Case {
        const char* sample;
        const char* shape;
        const char* resultTable;
        const char* length;
        const char* width;
    };
    for (const Case& c : {Case{"oval.txt", "Oval", "FancyRoundCutSym", "6.460", "6.440"},
                          Case{"princess.txt", "Princess", "PrinceCutSym", "5.500", "5.450"}}) {
        SCOPED_TRACE(c.shape);
        GradedInstallation stone(c.sample);
        const RtfDocument doc = readRtf(stone.rtf(c.shape + std::string("_Recut.rpt")));
        EXPECT_EQ(tableHeaded(doc, "Diameter (mm)"), nullptr);
        EXPECT_EQ(tableHeaded(doc, "AGS"), nullptr);
        const auto* outline = tableHeaded(doc, "Length (mm)");
        ASSERT_NE(outline, nullptr);
        const RtfRow* loaded = rowNamed(*outline, "As loaded");
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(cellUnder(*outline, *loaded, "Length (mm)"), c.length);
        EXPECT_EQ(cellUnder(*outline, *loaded, "Width (mm)"), c.width);
        const auto stored =
            rows(stone.home / "Reports.mdb",
                 std::string("select LAB, CUT, SYM from LabGrades where Tbl = '") + c.resultTable + "' order by Ord");
        ASSERT_FALSE(stored.empty());
        const auto* grades = tableHeaded(doc, "Laboratory");
        ASSERT_NE(grades, nullptr);
        std::vector<std::vector<std::string>> shown, expected;
        for (const RtfRow& row : std::vector<RtfRow>(grades->begin() + 1, grades->end())) shown.push_back(row.cells);
        for (const auto& lab : stored) expected.push_back({lab.at("LAB"), lab.at("CUT"), lab.at("SYM")});
        EXPECT_EQ(shown, expected);
        const std::string text = stone.pdfText(c.shape + std::string("_Recut.rpt"));
        for (const auto& lab : stored)
            EXPECT_NE(text.find(lab.at("CUT")), std::string::npos) << lab.at("LAB") << "\n" << text;
    }
}

// The words of the reports: every figure of the stone-data page with its unit (but the
// length-to-width ratio, which has none); under GIA and IIDGR only their grade words, the
// pattern grade ("Ideal" to "Poor", the GIA and AGS proportion classes together) on a line
// of its own; and the key's "Deduction" naming the laboratory that grades it, where the
// one that does not shows "-".
TEST(ReportRows, EveryFigureHasItsUnitAndEveryLaboratoryItsOwnWords) {
    GradedInstallation stone("older_generation.txt");
    const RtfDocument stoneData = readRtf(stone.rtf("Brilliant_StoneData.rpt"));
    const auto* values = tableHeaded(stoneData, "Measurement");
    ASSERT_NE(values, nullptr);
    for (const RtfRow& row : std::vector<RtfRow>(values->begin() + 1, values->end()))
        EXPECT_EQ(row.cells.front().back(), ')') << row.cells.front();
    const std::string data = stone.pdfText("Brilliant_StoneData.rpt");
    EXPECT_EQ(firstColumns(lineOf(data, "Crown angle")), (std::vector<std::string>{"Crown angle (\u00b0)", "34.50"}));
    EXPECT_EQ(firstColumns(lineOf(data, "Pavilion angle")),
              (std::vector<std::string>{"Pavilion angle (\u00b0)", "40.80"}));

    const RtfDocument full = readRtf(stone.rtf("Brilliant_Full.rpt"));
    const auto* subgrades = tableHeaded(full, "Graded part");
    ASSERT_NE(subgrades, nullptr);
    for (const RtfRow& row : *subgrades) {
        EXPECT_NE(row.cells.front().rfind("Pattern", 0), 0u);
        for (const char* lab : {"GIA", "IIDGR"})
            EXPECT_NE(cellUnder(*subgrades, row, lab), "Ideal") << row.cells.front();
    }
    const auto pattern = rows(stone.home / "Reports.mdb", "select ACT_GIA_PAT_GRADE as P from YK08_ACTUAL");
    ASSERT_EQ(pattern.size(), 1u);
    EXPECT_EQ(pattern[0].at("P"), "Ideal");
    EXPECT_NE(std::find_if(full.paragraphs.begin(), full.paragraphs.end(),
                           [](const std::string& p) {
                               return p.rfind("Pattern", 0) == 0 && p.find(": Ideal ") != std::string::npos;
                           }),
              full.paragraphs.end());
    const RtfRow* deduction = rowNamed(*subgrades, "Deduction");
    const auto* terms = tableHeaded(full, "Meaning");
    ASSERT_TRUE(deduction && terms);
    const RtfRow* meaning = rowNamed(*terms, "Deduction");
    ASSERT_NE(meaning, nullptr);
    EXPECT_EQ(cellUnder(*subgrades, *deduction, "AGS"), "-");
    EXPECT_EQ(cellUnder(*subgrades, *deduction, "AGS Gold"), "0");
    EXPECT_EQ(meaning->cells.at(1).rfind("AGS Gold:", 0), 0u) << meaning->cells.at(1);
}

// The exports that cannot draw the proportion diagram give its figures once, under a
// heading: the full report and the stone-data page in their measurements table alone, the
// summary, which has no such table, as a table headed "Proportions".
TEST(ReportRows, TheDiagramsFiguresStandOnceUnderAHeading) {
    GradedInstallation stone("older_generation.txt");
    for (const char* name : {"Brilliant_Full.rpt", "Brilliant_StoneData.rpt", "Brilliant_Summary.rpt"}) {
        SCOPED_TRACE(name);
        const RtfDocument doc = readRtf(stone.rtf(name));
        const std::vector<std::string> cells = workbookCells(stone.exported(name, reports::crEFTExcel));
        for (const double figure : {34.5, 15.02, 40.8, 43.07}) {
            EXPECT_EQ(timesShown(rtfTexts(doc), figure), 1) << figure;
            EXPECT_EQ(timesShown(cells, figure), 1) << figure;
        }
        const bool summary = std::string(name) == "Brilliant_Summary.rpt";
        EXPECT_EQ(tableHeaded(doc, "Proportions") != nullptr, summary);
        EXPECT_EQ(std::count(cells.begin(), cells.end(), "Proportions"), summary ? 1 : 0);
    }
}

}  // namespace
}  // namespace facetrix
