// Workbooks written by other programs, opened, given a row and saved: every cell they held
// is there afterwards with its kind (inline or shared text, numbers with their formats,
// dates, truth values, formulas), on every sheet; a workbook that cannot be read whole is
// refused and left untouched.
#include "platform/xlsx_workbook.h"

#include "support/process_run.h"
#include "support/temp_folder.h"
#include "vb/failure.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <xlsxwriter.h>

namespace facetrix::platform {
namespace {

namespace fs = std::filesystem;
using facetrix::testing::runProcess;

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A package of tests/fixtures packed into a workbook file.
fs::path packed(const TempFolder& folder, const char* fixture) {
    const fs::path parts = fs::path(FACETRIX_SOURCE_DIR) / "tests" / "fixtures" / fixture;
    const fs::path file = folder.path() / (std::string(fixture) + ".xlsx");
    const auto r =
        runProcess({"/bin/sh", "-c", "cd '" + parts.string() + "' && zip -q -X -r '" + file.string() + "' ."}, {},
                   std::chrono::seconds(20));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return file;
}

// One part of a workbook's package, as its XML text.
std::string part(const fs::path& file, const char* name) {
    const auto r = runProcess({"/usr/bin/unzip", "-p", file.string(), name}, {}, std::chrono::seconds(20));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return r.out;
}

// A workbook as libxlsxwriter writes it: shared strings, a number format, a date, a
// formula with its result and a truth value.
fs::path writtenByLibxlsxwriter(const TempFolder& folder) {
    const fs::path file = folder.path() / "libxlsxwriter.xlsx";
    lxw_workbook* book = workbook_new(file.string().c_str());
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Stones");
    lxw_format* weight = workbook_add_format(book);
    format_set_num_format(weight, "0.000");
    lxw_format* date = workbook_add_format(book);
    format_set_num_format(date, "dd.mm.yyyy");
    const char* heads[] = {"STONE ID", "Weight", "Graded on", "Twice the weight", "Checked"};
    for (lxw_col_t c = 0; c < 5; ++c) worksheet_write_string(sheet, 0, c, heads[c], nullptr);
    worksheet_write_string(sheet, 1, 0, "LXW-1", nullptr);
    worksheet_write_number(sheet, 1, 1, 0.5, weight);
    lxw_datetime day{2025, 2, 3, 0, 0, 0};
    worksheet_write_datetime(sheet, 1, 2, &day, date);
    worksheet_write_formula_num(sheet, 1, 3, "=B2*2", nullptr, 1);
    worksheet_write_boolean(sheet, 1, 4, 1, nullptr);
    lxw_worksheet* notes = workbook_add_worksheet(book, "Notes");
    worksheet_write_string(notes, 0, 0, "written by libxlsxwriter", nullptr);
    EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
    return file;
}

struct Made {
    const char* writer;
    std::function<fs::path(const TempFolder&)> make;
    const char* stone;      // A2
    const char* weight;     // B2 as read
    const char* date;       // C2 as read
    const char* twice;      // D2, the formula's stored result ("" without one)
    const char* noteXml;    // in the second sheet's XML
    const char* weightXml;  // the number format kept for B2
};

TEST(XlsxWorkbook, EveryCellOfAWorkbookMadeElsewhereIsKept) {
    const Made cases[] = {
        {"by hand, text inline", [](const TempFolder& f) { return packed(f, "workbook_inline_strings"); }, "EARLIER-1",
         "0.98", "2025-01-01 00:00:00", "1.96", "kept by hand", "0.000"},
        {"openpyxl", [](const TempFolder& f) { return packed(f, "workbook_openpyxl"); }, "OPENPYXL-1", "1.234",
         "2025-03-04 10:30:00", "", "written by openpyxl", "0.000"},
        {"libxlsxwriter", writtenByLibxlsxwriter, "LXW-1", "0.5", "2025-02-03 00:00:00", "1",
         "written by libxlsxwriter", "0.000"},
    };
    for (const Made& c : cases) {
        SCOPED_TRACE(c.writer);
        TempFolder folder;
        const fs::path file = c.make(folder);
        auto app = xlsxSpreadsheetApp();
        {
            Workbook& book = app->open(file);
            Worksheet& sheet = book.firstSheet();
            const char* heads[] = {"STONE ID", "Weight", "Graded on", "Twice the weight", "Checked"};
            for (int column = 1; column <= 5; ++column) EXPECT_EQ(sheet.cell(1, column), heads[column - 1]) << column;
            EXPECT_EQ(sheet.cell(2, 1), c.stone);
            EXPECT_EQ(sheet.cell(2, 2), c.weight);
            EXPECT_EQ(sheet.cell(2, 3), c.date);
            EXPECT_EQ(sheet.cell(2, 4), c.twice);
            EXPECT_EQ(sheet.cell(2, 5), "TRUE");
            EXPECT_EQ(sheet.cell(3, 1), "");
            // The export's next row.
            sheet.setText(3, 1, "NEW-1");
            sheet.setText(3, 2, "1.01");
            book.close(true);
        }
        app->quit();

        // Read back: the old cells as they were, the new row below them.
        {
            Worksheet& sheet = app->open(file).firstSheet();
            EXPECT_EQ(sheet.cell(1, 1), "STONE ID");
            EXPECT_EQ(sheet.cell(2, 1), c.stone);
            EXPECT_EQ(sheet.cell(2, 2), c.weight);
            EXPECT_EQ(sheet.cell(2, 3), c.date);
            EXPECT_EQ(sheet.cell(3, 1), "NEW-1");
            EXPECT_EQ(sheet.cell(3, 2), "1.01");
        }
        app->quit();
        // Each cell of its kind in the written file.
        const std::string sheet = part(file, "xl/worksheets/sheet1.xml"), strings = part(file, "xl/sharedStrings.xml");
        for (const char* text : {"STONE ID", "Twice the weight", c.stone, "NEW-1"})
            EXPECT_NE(strings.find(std::string(">") + text + "<"), std::string::npos) << text << "\n" << strings;
        EXPECT_NE(sheet.find("<f>B2*2</f>"), std::string::npos) << sheet;
        EXPECT_NE(sheet.find("<c r=\"E2\" t=\"b\"><v>1</v></c>"), std::string::npos) << sheet;
        EXPECT_NE(sheet.find("<c r=\"B2\" s=\""), std::string::npos) << sheet;
        EXPECT_NE(sheet.find("<c r=\"C2\" s=\""), std::string::npos) << sheet;
        EXPECT_NE(part(file, "xl/styles.xml").find("formatCode=\"" + std::string(c.weightXml) + "\""),
                  std::string::npos);
        const std::string workbook = part(file, "xl/workbook.xml");
        EXPECT_NE(workbook.find("name=\"Stones\""), std::string::npos) << workbook;
        EXPECT_NE(workbook.find("name=\"Notes\""), std::string::npos) << workbook;
        EXPECT_NE(strings.find(c.noteXml), std::string::npos) << strings;
    }
}

TEST(XlsxWorkbook, AFormulaOnAnotherSheetKeepsItsReference) {
    TempFolder folder;
    const fs::path file = packed(folder, "workbook_inline_strings");
    auto app = xlsxSpreadsheetApp();
    Workbook& book = app->open(file);
    book.firstSheet().setText(3, 1, "NEW-1");
    book.close(true);
    app->quit();
    const std::string notes = part(file, "xl/worksheets/sheet2.xml");
    EXPECT_NE(notes.find("<f>Stones!B2+1</f>"), std::string::npos) << notes;
}

TEST(XlsxWorkbook, AWorkbookThatCannotBeReadWholeIsRefusedAndLeftAlone) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;
    };
    const Case cases[] = {
        {"old binary workbook", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(504, '\0'),
         "old binary Excel form"},
        {"not a workbook", "STONE ID;Weight\r\nA-1;1.01\r\n", "cannot be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const fs::path file = folder.write("Stones.xls", c.bytes);
        auto app = xlsxSpreadsheetApp();
        try {
            app->open(file);
            ADD_FAILURE() << "opened";
        } catch (const vb::Failure& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("left as it is"), std::string::npos) << e.what();
        }
        EXPECT_EQ(bytesOf(file), c.bytes);
    }
}

}  // namespace
}  // namespace facetrix::platform
