// Workbooks written by other programs, opened, given a row and saved: every cell they held
// is there afterwards with its kind (inline or shared text, numbers with their formats,
// dates, truth values, formulas), on every sheet, as another reader (openpyxl) reads it;
// only the cells written change in the sheet's XML, wherever and however the sheet holds
// its rows; a workbook that cannot be read is refused and left untouched.
#include "platform/xlsx_workbook.h"

#include "support/process_run.h"
#include "support/temp_folder.h"
#include "support/workbook_reading.h"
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

// Reads in binary mode, so no line end is translated and two results can be compared byte for
// byte. A file that cannot be opened gives an empty string, not an error.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A package of tests/fixtures packed into a workbook file.
fs::path packed(const TempFolder& folder, const char* fixture) {
    // The fixture is found from the source folder compiled in, so the test does not depend on the
    // folder it is started from.
    const fs::path parts = fs::path(FACETRIX_SOURCE_DIR) / "tests" / "fixtures" / fixture;
    const fs::path file = folder.path() / (std::string(fixture) + ".xlsx");
    // zip runs inside the fixture's folder because the entry names must start at the package's
    // root: "xl/workbook.xml", not "workbook_openpyxl/xl/workbook.xml". -r takes the subfolders
    // along and -X leaves out extra file attributes. The quotes let both paths hold blanks.
    const auto r =
        runProcess({"/bin/sh", "-c", "cd '" + parts.string() + "' && zip -q -X -r '" + file.string() + "' ."}, {},
                   std::chrono::seconds(20));
    // EXPECT and not ASSERT, as ASSERT can only be used in a function returning void. The test
    // fails here but goes on with the path.
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return file;
}

// One part of a workbook's package, as its XML text.
std::string part(const fs::path& file, const char* name) {
    // unzip -p writes nothing but the entry's own bytes to the output, so the parts of two files
    // can be compared directly. It takes the name as a pattern: a literal "[" has to be passed as
    // "[[]", as for "[[]Content_Types].xml". An entry that is not there ends unzip with an error
    // code and fails the test.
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
    // The two formats differ from the general one, so the test can tell whether a cell still has
    // its own format after the save.
    format_set_num_format(weight, "0.000");
    lxw_format* date = workbook_add_format(book);
    format_set_num_format(date, "dd.mm.yyyy");
    const char* heads[] = {"STONE ID", "Weight", "Graded on", "Twice the weight", "Checked"};
    // libxlsxwriter counts rows and columns from 0, the Worksheet under test from 1: row 0, column
    // 0 here is cell(1, 1) there, and B2 is written as (1, 1).
    for (lxw_col_t c = 0; c < 5; ++c) worksheet_write_string(sheet, 0, c, heads[c], nullptr);
    worksheet_write_string(sheet, 1, 0, "LXW-1", nullptr);
    worksheet_write_number(sheet, 1, 1, 0.5, weight);
    // Midnight, so the date has no fraction of a day and is expected back as "2025-02-03
    // 00:00:00".
    lxw_datetime day{2025, 2, 3, 0, 0, 0};
    worksheet_write_datetime(sheet, 1, 2, &day, date);
    // libxlsxwriter does not calculate formulas, so the result is handed over with it: B2 is 0.5,
    // twice that is 1. This is the "1" the test expects to read from D2.
    worksheet_write_formula_num(sheet, 1, 3, "=B2*2", nullptr, 1);
    worksheet_write_boolean(sheet, 1, 4, 1, nullptr);
    lxw_worksheet* notes = workbook_add_worksheet(book, "Notes");
    worksheet_write_string(notes, 0, 0, "written by libxlsxwriter", nullptr);
    // workbook_close writes the file and frees the book with its sheets and formats, so none of
    // these pointers may be used after it, and the file is not there before it.
    EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
    return file;
}

// One workbook, the way to make it and what its second row must read as. The headings are the same
// for every writer, so they are kept in the test instead of here.
struct Made {
    const char* writer;
    // Called once for each case with a folder of that case's own, into which the file is put.
    std::function<fs::path(const TempFolder&)> make;
    const char* stone;         // A2
    const char* weight;        // B2 as read
    const char* date;          // C2 as read
    const char* twice;         // D2, the formula's stored result ("" without one)
    const char* weightFormat;  // the number format kept for B2
};

// Each workbook goes through three readings: by the app before and after the save, which shows
// that the app agrees with itself, and then by a reader independent of it, which shows that the
// cells still have their kinds in the file.
TEST(XlsxWorkbook, EveryCellOfAWorkbookMadeElsewhereIsKept) {
    const Made cases[] = {
        {"by hand, text inline", [](const TempFolder& f) { return packed(f, "workbook_inline_strings"); }, "EARLIER-1",
         "0.98", "2025-01-01 00:00:00", "1.96", "0.000"},
        {"openpyxl", [](const TempFolder& f) { return packed(f, "workbook_openpyxl"); }, "OPENPYXL-1", "1.234",
         "2025-03-04 10:30:00", "", "0.000"},
        {"libxlsxwriter", writtenByLibxlsxwriter, "LXW-1", "0.5", "2025-02-03 00:00:00", "1", "0.000"},
    };
    for (const Made& c : cases) {
        SCOPED_TRACE(c.writer);
        TempFolder folder;
        const fs::path file = c.make(folder);
        // Taken before the app opens the file, since the save replaces the file and the original
        // part could not be had afterwards.
        const std::string notesBefore = part(file, "xl/worksheets/sheet2.xml");
        auto app = xlsxSpreadsheetApp();
        {
            Workbook& book = app->open(file);
            Worksheet& sheet = book.firstSheet();
            const char* heads[] = {"STONE ID", "Weight", "Graded on", "Twice the weight", "Checked"};
            // Columns count from 1 and the array from 0, hence column - 1.
            for (int column = 1; column <= 5; ++column) EXPECT_EQ(sheet.cell(1, column), heads[column - 1]) << column;
            EXPECT_EQ(sheet.cell(2, 1), c.stone);
            EXPECT_EQ(sheet.cell(2, 2), c.weight);
            EXPECT_EQ(sheet.cell(2, 3), c.date);
            EXPECT_EQ(sheet.cell(2, 4), c.twice);
            // The app gives a truth value as "TRUE"; the other reader below spells the same cell
            // "True".
            EXPECT_EQ(sheet.cell(2, 5), "TRUE");
            // Row 3 lies below the last row held. Reading it must give empty text and no failure,
            // and shows that the row written next is free.
            EXPECT_EQ(sheet.cell(3, 1), "");
            // The export's next row.
            sheet.setText(3, 1, "NEW-1");
            // Given as text but expected as a number: the independent reader has to find "n 1.01"
            // in B3, while "NEW-1" stays text.
            sheet.setText(3, 2, "1.01");
            // The true asks for the save; the readings below depend on it.
            book.close(true);
        }
        app->quit();

        // Read back: the old cells as they were, the new row below them.
        {
            // The same app object opens the file again after its quit, so this also holds quit to
            // leaving the app usable. The values now come from the saved file.
            Worksheet& sheet = app->open(file).firstSheet();
            EXPECT_EQ(sheet.cell(1, 1), "STONE ID");
            EXPECT_EQ(sheet.cell(2, 1), c.stone);
            EXPECT_EQ(sheet.cell(2, 2), c.weight);
            EXPECT_EQ(sheet.cell(2, 3), c.date);
            EXPECT_EQ(sheet.cell(3, 1), "NEW-1");
            EXPECT_EQ(sheet.cell(3, 2), "1.01");
        }
        app->quit();
        // Each cell of its kind in the written file, as another reader reads it; the second
        // sheet as it was, byte for byte.
        const auto book = facetrix::testing::readWorkbook(file);
        // These two stop the test at once, because the lines below index sheets 0 and 1.
        ASSERT_EQ(book.failure, "");
        ASSERT_EQ(book.sheets.size(), 2u);
        EXPECT_EQ(book.sheets[0].name, "Stones");
        EXPECT_EQ(book.sheets[1].name, "Notes");
        const auto& stones = book.sheets[0];
        // Joins kind and value, so one comparison covers both: the number 1.01 gives "n 1.01", the
        // text "1.01" would give "s 1.01". A cell that is not there gives "none" instead of a null
        // pointer being followed.
        const auto kindOf = [&](int row, int column) {
            const auto* cell = stones.at(row, column);
            return cell ? cell->kind + " " + cell->value : std::string("none");
        };
        EXPECT_EQ(kindOf(2, 1), std::string("s ") + c.stone);
        // Only the kind is compared, as the value was checked through the app above. A number
        // turned into text would start with "s " and fail, and a lost cell with "no".
        EXPECT_EQ(kindOf(2, 2).substr(0, 2), "n ");
        EXPECT_EQ(stones.at(2, 2)->format, c.weightFormat);
        EXPECT_EQ(kindOf(2, 3).substr(0, 2), "d ");
        // The formula itself must have survived, not just the number it last gave.
        EXPECT_EQ(kindOf(2, 4), "f =B2*2");
        EXPECT_EQ(kindOf(2, 5), "b True");
        EXPECT_EQ(kindOf(3, 1), "s NEW-1");
        EXPECT_EQ(kindOf(3, 2), "n 1.01");
        // Compares the unpacked XML and not the whole file, whose packing may differ after a save.
        EXPECT_EQ(part(file, "xl/worksheets/sheet2.xml"), notesBefore);
        // Two empty sheets would also be equal, so the second sheet must have cells for the
        // comparison above to mean something.
        EXPECT_NE(book.sheets[1].cells.size(), 0u);
    }
}

// The formula stands on the second sheet and points at B2 of the first. Row 3 of the first sheet
// is written, and the formula is then looked for in the stored XML, where the sheet name and the
// cell must read as before.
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

// A package of the parts given (besides the workbook's lists) packed into a workbook file.
struct Parts {
    std::string sheet;      // xl/worksheets/sheet1.xml
    std::string styles;     // xl/styles.xml, "" for none
    std::string calcChain;  // xl/calcChain.xml, "" for none
};
// An optional part has to appear in three places or in none: as the file itself, as an Override
// among the content types and as a Relationship of the workbook. The lists therefore start with
// the entries for the workbook and its sheet, grow with each part given, and get their closing
// tags only when they are written.
fs::path packedParts(const TempFolder& folder, const Parts& p) {
    const std::string main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    std::string types =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default Extension=\"xml\" "
        "ContentType=\"application/xml\"/><Override PartName=\"/xl/workbook.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/><Override "
        "PartName=\"/xl/worksheets/sheet1.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
    // rId1 is the id by which the sheet entry in xl/workbook.xml refers to its part. Targets are
    // relative to xl/, where the workbook lies, so "worksheets/sheet1.xml" means
    // xl/worksheets/sheet1.xml.
    std::string relations = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"" +
                            std::string("http://schemas.openxmlformats.org/package/2006/relationships") +
                            "\"><Relationship Id=\"rId1\" Type=\"" + rel +
                            "/worksheet\" Target=\"worksheets/sheet1.xml\"/>";
    // A folder apart from the caller's: zip packs everything below it, so the finished file must
    // not be written into it.
    const TempFolder parts;
    if (!p.styles.empty()) {
        parts.write("xl/styles.xml", p.styles);
        types +=
            "<Override PartName=\"/xl/styles.xml\" "
            "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>";
        relations += "<Relationship Id=\"rId2\" Type=\"" + rel + "/styles\" Target=\"styles.xml\"/>";
    }
    // The content does not matter to the list entries; any text that is not empty adds the part,
    // and the case that uses it gives just an empty element.
    if (!p.calcChain.empty()) {
        parts.write("xl/calcChain.xml", p.calcChain);
        types +=
            "<Override PartName=\"/xl/calcChain.xml\" "
            "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml\"/>";
        relations += "<Relationship Id=\"rId3\" Type=\"" + rel + "/calcChain\" Target=\"calcChain.xml\"/>";
    }
    parts.write("[Content_Types].xml", types + "</Types>");
    // The package's entry point: a reader finds xl/workbook.xml through this relationship and the
    // sheet from there.
    parts.write("_rels/.rels",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
                "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
                "Id=\"rId1\" Type=\"" +
                    rel + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
    parts.write("xl/_rels/workbook.xml.rels", relations + "</Relationships>");
    parts.write("xl/workbook.xml",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns=\"" + main + "\" xmlns:r=\"" + rel +
                    "\"><sheets><sheet name=\"Stones\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    // Written exactly as given, without a check, so that a test can also pack a sheet that is not
    // whole XML.
    parts.write("xl/worksheets/sheet1.xml", p.sheet);
    const fs::path file = folder.path() / "made.xlsx";
    const auto r =
        runProcess({"/bin/sh", "-c", "cd '" + parts.path().string() + "' && zip -q -X -r '" + file.string() + "' ."},
                   {}, std::chrono::seconds(20));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return file;
}

// Wraps the rows in a worksheet element. The text in before goes ahead of the rows, where the
// column definitions belong. Neither text is changed, so with a prefix the caller must write it
// into the rows too.
std::string sheetXml(const std::string& data, const std::string& before = "", const char* prefix = "") {
    const std::string p = prefix;
    // The prefix comes with its colon, which the declaration must not have: "x:" gives
    // "<x:worksheet xmlns:x=...", and no prefix gives plain "xmlns".
    const std::string ns = p.empty() ? "xmlns" : "xmlns:" + p.substr(0, p.size() - 1);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + p + "worksheet " + ns +
           "=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">" + before + data + "</" + p + "worksheet>";
}

// Styles 0 general, 1 text ("@"), 2 a date of the workbook's own.
const char* const kStyles =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><styleSheet "
    "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><numFmts count=\"1\"><numFmt numFmtId=\"164\" "
    "formatCode=\"dd.mm.yyyy\"/></numFmts><fonts count=\"1\"><font><sz val=\"11\"/><name "
    "val=\"Calibri\"/></font></fonts>"
    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill "
    "patternType=\"gray125\"/></fill></fills><borders "
    "count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border>"
    "</borders><cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
    "<cellXfs count=\"3\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/><xf numFmtId=\"49\" "
    "fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/><xf numFmtId=\"164\" fontId=\"0\" "
    "fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/></cellXfs></styleSheet>";

// Every case packs a small sheet, writes a few cells through the app, saves, and looks for pieces
// of XML in the result. The pieces include the untouched neighbours, down to the line break
// between two cells, so a sheet written anew in another layout would fail.
TEST(XlsxWorkbook, OnlyTheCellsWrittenChangeWhereverTheSheetHoldsThem) {
    const std::string head = "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>HEAD</t></is></c></row>";
    // A2 is 1 and B2 doubles it, with the result 2 stored. Cases either write over B2 or leave it,
    // and expect the stored result gone in the second case.
    const std::string formulaRow = "<row r=\"2\"><c r=\"A2\"><v>1</v></c><c r=\"B2\"><f>A2*2</f><v>2</v></c></row>";
    struct Case {
        const char* what;
        Parts parts;
        // Row first, then column, both from 1: {{2, 4}, "4"} writes D2. They are written in this
        // order.
        std::vector<std::pair<std::pair<int, int>, std::string>> texts;  // written; "@date" for a date
        // Each piece is searched for on its own, so their order in the sheet is not checked, only
        // the order within one piece.
        std::vector<std::string> sheetHolds;                             // in the sheet's XML after
        std::vector<std::string> packageHolds;                           // in the other lists after
        std::vector<std::string> packageLacks;
        // Last and with a default, so that cases without a refusal can leave it out. Empty means
        // that a refusal of any write fails the case.
        const char* refused = "";  // a write refused, naming this
    };
    // How some expectations come about: kStyles has cell styles 0 to 2, so a date format added for
    // B2 becomes style 3 and the count 4, whereas a workbook without styles gets it as style 1.
    // With column B in the text style, "007" stays text, while "4" in D2 becomes a number and
    // widens the row's spans from 1:3 to 1:4.
    const Case cases[] = {
        {"an empty sheet",
         {sheetXml("<dimension ref=\"A1\"/><sheetData/>"), kStyles, ""},
         {{{2, 1}, "S-1"}, {{2, 2}, "1.01"}},
         {"<dimension ref=\"A2:B2\"/>",
          "<sheetData><row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>S-1</t></is></c><c r=\"B2\"><v>1.01</v></c></row>"
          "</sheetData>"},
         {},
         {}},
        {"a prefixed sheet",
         {sheetXml("<x:sheetData><x:row r=\"1\"><x:c r=\"A1\"><x:v>5</x:v></x:c></x:row></x:sheetData>", "", "x:"), "",
          ""},
         {{{2, 1}, "S-1"}},
         {"<x:row r=\"1\"><x:c r=\"A1\"><x:v>5</x:v></x:c></x:row><x:row r=\"2\"><x:c r=\"A2\" "
          "t=\"inlineStr\"><x:is><x:t>S-1</x:t></x:is></x:c></x:row></x:sheetData>"},
         {},
         {}},
        {"between cells of a row, text kept as text in a text column",
         {sheetXml(
              "<sheetData>" + head +
                  "<row r=\"2\" spans=\"1:3\"><c r=\"A2\"><v>1</v></c>\n <c r=\"C2\"><v>3</v></c></row></sheetData>",
              "<cols><col min=\"2\" max=\"2\" width=\"9\" style=\"1\"/></cols>"),
          kStyles, ""},
         {{{2, 2}, "007"}, {{2, 4}, "4"}},
         {"<row r=\"2\" spans=\"1:4\"><c r=\"A2\"><v>1</v></c><c r=\"B2\" s=\"1\" t=\"inlineStr\"><is><t>007</t></is>"
          "</c>\n <c r=\"C2\"><v>3</v></c><c r=\"D2\"><v>4</v></c></row>"},
         {},
         {}},
        {"an empty row of the text format",
         {sheetXml("<sheetData>" + head + "<row r=\"2\" s=\"1\" customFormat=\"1\"/></sheetData>"), kStyles, ""},
         {{{2, 1}, "1.50"}},
         {"<row r=\"2\" s=\"1\" customFormat=\"1\"><c r=\"A2\" s=\"1\" t=\"inlineStr\"><is><t>1.50</t></is></c></row>"},
         {},
         {}},
        {"a date in a cell of its own date format, one in a cell without",
         {sheetXml("<sheetData>" + head + "<row r=\"2\"><c r=\"A2\" s=\"2\"/></row></sheetData>"), kStyles, ""},
         {{{2, 1}, "@date"}, {{2, 2}, "@date"}},
         {"<c r=\"A2\" s=\"2\"><v>45720.4375</v></c><c r=\"B2\" s=\"3\"><v>45720.4375</v></c>"},
         {"formatCode=\"yyyy-mm-dd hh:mm:ss\"", "<cellXfs count=\"4\">"},
         {}},
        {"a date in a workbook without styles",
         {sheetXml("<sheetData>" + head + "</sheetData>"), "", ""},
         {{{2, 1}, "@date"}},
         {"<c r=\"A2\" s=\"1\"><v>45720.4375</v></c>"},
         {"Target=\"styles.xml\"", "PartName=\"/xl/styles.xml\""},
         {}},
        {"a formula written over: its calculation order dropped, every result left out",
         {sheetXml("<sheetData>" + head + formulaRow + "</sheetData>"), "", "<calcChain/>"},
         {{{2, 2}, "9"}},
         {"<c r=\"A2\"><v>1</v></c><c r=\"B2\"><v>9</v></c>"},
         {"fullCalcOnLoad=\"1\""},
         {"calcChain"}},
        {"a formula left: its result left out for the reader to calculate",
         {sheetXml("<sheetData>" + head + formulaRow + "</sheetData>"), "", ""},
         {{{3, 1}, "2"}},
         {"<c r=\"B2\"><f>A2*2</f></c>"},
         {"<calcPr fullCalcOnLoad=\"1\"/></workbook>"},
         {}},
        {"a shared formula's first cell",
         {sheetXml("<sheetData>" + head +
                   "<row r=\"2\"><c r=\"A2\"><v>1</v></c><c r=\"B2\"><f t=\"shared\" ref=\"B2:B3\" si=\"0\">A2*2</f>"
                   "</c></row><row r=\"3\"><c r=\"B3\"><f t=\"shared\" si=\"0\"/></c></row></sheetData>"),
          "", ""},
         {{{2, 2}, "9"}, {{3, 2}, "8"}},
         {"<c r=\"B2\"><f t=\"shared\" ref=\"B2:B3\" si=\"0\">A2*2</f></c>", "<c r=\"B3\"><v>8</v></c>"},
         {},
         {},
         "B2"},
        {"marks of the XML and blanks kept",
         {sheetXml("<sheetData>" + head + "</sheetData>"), "", ""},
         {{{2, 1}, " A&B <1> "}},
         {"<c r=\"A2\" t=\"inlineStr\"><is><t xml:space=\"preserve\"> A&amp;B &lt;1&gt; </t></is></c>"},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const fs::path file = packedParts(folder, c.parts);
        auto app = xlsxSpreadsheetApp();
        Workbook& book = app->open(file);
        // Collects the messages of all refused writes of the case, to be compared after the save.
        std::string refused;
        for (const auto& [at, text] : c.texts) {
            // The try is inside the loop so that a refused write does not keep the next from being
            // made. The shared formula case needs this: B2 is refused and keeps its formula, then
            // B3 takes the 8.
            try {
                // The date is 4 March 2025, 10:30. Its day number is 45720, and 10.5 of 24 hours
                // are 0.4375, which gives the 45720.4375 looked for in the XML.
                if (text == "@date")
                    book.firstSheet().setDate(at.first, at.second, DateTime{2025, 3, 4, 10, 30, 0});
                else
                    book.firstSheet().setText(at.first, at.second, text);
            } catch (const vb::Failure& e) {
                refused += e.what();
            }
        }
        // Saved after a refusal as well: the cells that were taken must be in the file and the
        // refused one unchanged.
        book.close(true);
        app->quit();
        // The blank after the cell's name keeps "B2" from also matching a message about B20.
        if (*c.refused)
            EXPECT_NE(refused.find(std::string("The cell ") + c.refused + " "), std::string::npos) << refused;
        else
            EXPECT_EQ(refused, "");
        const std::string sheet = part(file, "xl/worksheets/sheet1.xml");
        for (const auto& holds : c.sheetHolds)
            EXPECT_NE(sheet.find(holds), std::string::npos) << holds << "\n" << sheet;
        // The package's lists and its styles (none where it has no such part).
        const std::string lists =
            part(file, "[[]Content_Types].xml") + part(file, "xl/_rels/workbook.xml.rels") +
            part(file, "xl/workbook.xml") +
            runProcess({"/usr/bin/unzip", "-p", file.string(), "xl/styles.xml"}, {}, std::chrono::seconds(20)).out;
        for (const auto& holds : c.packageHolds)
            EXPECT_NE(lists.find(holds), std::string::npos) << holds << "\n" << lists;
        // A part that is dropped must be gone from the lists too; an entry left for a part that no
        // longer exists would make the package contradict itself.
        for (const auto& lacks : c.packageLacks)
            EXPECT_EQ(lists.find(lacks), std::string::npos) << lacks << "\n" << lists;
        // The other half of that check: the archive must not hold the part any more either.
        const auto listing = runProcess({"/usr/bin/unzip", "-l", file.string()}, {}, std::chrono::seconds(20)).out;
        for (const auto& lacks : c.packageLacks) EXPECT_EQ(listing.find(lacks), std::string::npos) << listing;
        // Another reader takes the file, but for the sheet with a prefix it does not know.
        if (std::string(c.what) != "a prefixed sheet") {
            const auto read = facetrix::testing::readWorkbook(file);
            EXPECT_EQ(read.failure, "");
        }
    }
}

// Both files have the same name with the same ending, so the two messages can only be told apart
// by the content.
TEST(XlsxWorkbook, AWorkbookThatCannotBeReadWholeIsRefusedAndLeftAlone) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;
    };
    // The first content is 8 bytes and 504 zeros, 512 in all. Each string is built with its
    // length, so the zeros count as content and take part in the comparison at the end.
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
            // Reached only when open did not throw. It records the failure without throwing, so
            // the comparison of the file is still made.
            ADD_FAILURE() << "opened";
        } catch (const vb::Failure& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            // Whatever the reason given, the message must also tell the user that the file was not
            // changed.
            EXPECT_NE(std::string(e.what()).find("left as it is"), std::string::npos) << e.what();
        }
        // Outside the try, so it is checked whether the file was refused or opened.
        EXPECT_EQ(bytesOf(file), c.bytes);
    }
}

// A package whose first sheet is not whole XML, or holds something else among its rows or
// cells, is refused when it is opened, and the file stays as it was.
TEST(XlsxWorkbook, ADamagedSheetIsRefusedAndLeftAlone) {
    // In order: a cell that is never closed, an attribute without quotes, a cell outside any row,
    // and row 2 ahead of row 1. The last two are well-formed XML, so a check of the syntax alone
    // would let them pass.
    const char* sheets[] = {"<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></row></sheetData>",
                            "<sheetData><row r=\"1\"><c r=\"A1\" s=1><v>1</v></c></row></sheetData>",
                            "<sheetData><c r=\"A1\"><v>1</v></c></sheetData>",
                            "<sheetData><row r=\"2\"/><row r=\"1\"/></sheetData>"};
    for (const char* data : sheets) {
        SCOPED_TRACE(data);
        TempFolder folder;
        const fs::path file = packedParts(folder, {sheetXml(data), "", ""});
        // The bytes come from zip and are not known beforehand, so they are read before the app
        // touches the file.
        const std::string before = bytesOf(file);
        auto app = xlsxSpreadsheetApp();
        try {
            // No cell is read or written here: the refusal has to come from open itself, before a
            // caller could change anything.
            app->open(file);
            ADD_FAILURE() << "opened";
        } catch (const vb::Failure& e) {
            EXPECT_NE(std::string(e.what()).find("cannot be read"), std::string::npos) << e.what();
        }
        EXPECT_EQ(bytesOf(file), before);
    }
}

}  // namespace
}  // namespace facetrix::platform
