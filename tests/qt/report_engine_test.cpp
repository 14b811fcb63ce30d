// The report engine on the shipped report files: reading the format, the data on a
// read-only connection, PDF, rich text, Word and workbook files read back, the PDF
// written in place of a print when no printer is installed, and the viewer's picture.
#include "forms/controls.h"
#include "forms/forms.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/db/write_batch.h"
#include "platform/fs.h"
#include "program.h"
#include "qt/qt_event_loop.h"
#include "qt/qt_window_host.h"
#include "qt/report_drawing.h"
#include "reports/report_engine_access.h"
#include "reports/report_viewer.h"
#include "reports/reports_state.h"
#include "support/command_output.h"
#include "support/sql_script.h"
#include "support/temp_program.h"
#include "vb/failure.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>
#include <sstream>
#include <thread>

namespace facetrix {
namespace {

using reports::ExportOptions;

// The file is read in binary so that exports can be compared byte for byte. A file that cannot be
// opened gives an empty string, not an error, so a missing export shows up as a failed comparison
// in the test that asked for it.
std::string slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every test gets a program folder of its own, so a test may rewrite the database, the report
// files or the scan export freely. `drawing` is built from `t.program` and therefore has to stay
// declared after `t`; it is also destroyed first.
class ReportEngine : public ::testing::Test {
protected:
    TempProgram t;
    qt::ReportDrawing drawing{t.program};

    // The stone id written to "test.txt" is the name under which the print tests expect their PDF,
    // "SAMPLE-001.pdf".
    void SetUp() override {
        t.install("Reports.mdb");
        t.install("Report");
        t.write("test.txt", "[NumericalParameters]\r\nStone_ID=SAMPLE-001\r\n");
        // The three RoundCutSym rows carry different grade words, so a word found in an export
        // tells which row was read: "GIA-E" comes from row 101, "AGS-0" from 102 and "HRD-2009"
        // from 103. A changed value here must be changed in the tests that search for it.
        sqlScript(
            t.home() / "Reports.mdb",
            "insert into YK08_ACTUAL (RID, Shape, ACT_Weight, ACT_DIAMETER_1, ACT_DIAMETER_2, ACT_TABLE_PC, "
            "ACT_CROWN_ANGLE, ACT_CROWN_HEIGHT_PC, ACT_PAVILION_ANGLE, ACT_PAVILION_DEPTH_PC, ACT_GIRDLE_BEZEL_PC, "
            "ACT_TOTAL_DEPTH_PC, ACT_STONE_ID_label) values (101, 'Brilliant', '1.0065', '6.450', '6.460', '56.30', "
            "'34.50', '15.02', '40.80', '43.07', '3.40', '61.49', 'Stone_ID= SAMPLE-001');"
            "insert into RoundCutSym (RID, CUT_LAB, CUT_OVER, SYM_LAB, SYM_OVER) values "
            "(101, 'GIA', 'GIA-E', 'GIA', 'Excellent'), (102, 'AGS', 'AGS-0', 'IGI', 'Very Good'), "
            "(103, 'HRD-2009', 'Ideal', 'OPT.SYM', 'Good');"
            "insert into Roundcutsym_2 (RID, CUT_LAB, CUT_OVER, SYM_LAB, SYM_OVER) values (102, 'AGS', 'AGS-0', 'IGI', "
            "'Very Good');");
    }
    // AfterOpen follows at once, so the report's data is the data of this moment. Tests that need
    // the two steps apart, for a failing or a postponed read, call OpenReport themselves.
    std::shared_ptr<reports::Report> open(const std::string& name) {
        auto report = reportEngine(t.program).OpenReport((t.home() / "Report" / name).string(), 1);
        report->AfterOpen();
        return report;
    }
};

TEST_F(ReportEngine, EveryShippedReportReadsItsDataAndLaysOut) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(t.home() / "Report")) {
        SCOPED_TRACE(entry.path().filename().string());
        const auto report = open(entry.path().filename().string());
        // Reading the data has to succeed for each file before this line is reached: an exception
        // from `open` ends the test, with the file's name in the trace.
        EXPECT_FALSE(report->pages().pages.empty());
        ++files;
    }
    // Seven reports for each of the 13 shapes and their semi-polished keys, and the master stone's.
    EXPECT_EQ(files, 13 * 2 * 7 + 1);
    // Every settings row names a shipped file; one default per key.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((t.home() / "Reports.mdb").string().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "select Shape, ReportName, FID, RDef from NewReportSetting", -1, &st, nullptr);
    int rows = 0, defaults = 0;
    // Columns are counted from 0 in the order of the select, so 1 is ReportName and 3 is RDef.
    // SQLite keeps a column's text only until the next step, which is why the name is copied into
    // a string.
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++rows;
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        EXPECT_TRUE(std::filesystem::exists(t.home() / "Report" / name)) << name;
        if (std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 3))) == "Yes") ++defaults;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    // That is 312 rows for 183 files, so several rows share a report file; the 26 defaults counted
    // below are one for each shape and key.
    EXPECT_EQ(rows, 13 * 2 * 12);
    EXPECT_EQ(defaults, 13 * 2);
}

// A text is measured with the fonts once: a report's next drawing, on the window's thread
// or off it, takes the widths measured before, and a PDF's layout is the same again.
TEST_F(ReportEngine, ATextIsMeasuredWithTheFontsOnce) {
    // The test uses a renderer of its own, whose count of measurements starts at zero; the counts
    // below would not hold on one that had already drawn something.
    qt::QtReportRenderer renderer;
    reports::TextStyle plain, bold;
    bold.bold = true;
    const double width = renderer.textWidth("Crown angle", plain);
    EXPECT_GT(width, 0);
    EXPECT_GT(renderer.textWidth("Crown angle", bold), width);
    EXPECT_EQ(renderer.fontMeasurements(), 2u);
    EXPECT_EQ(renderer.textWidth("Crown angle", plain), width);
    // The thread is joined before the count is read again, so its call is finished and counted by
    // then. A cache kept per thread would show up as a third measurement.
    std::thread([&] { EXPECT_EQ(renderer.textWidth("Crown angle", plain), width); }).join();
    EXPECT_EQ(renderer.fontMeasurements(), 2u);

    const auto report = open("Brilliant_Full.rpt");
    // Both layouts measure through the one renderer, so whatever the first one had to measure is
    // already kept when the second one asks.
    const auto measure = [&](const std::string& text, const reports::TextStyle& style) {
        return renderer.textWidth(text, style);
    };
    // The layout is worked out from the definition and the content alone, which lets the test run
    // it twice on identical input with a measuring function of its choice.
    const auto first = reports::layOut(*report->sharedDefinition(), *report->sharedContent(), measure);
    const std::size_t measured = renderer.fontMeasurements();
    const auto again = reports::layOut(*report->sharedDefinition(), *report->sharedContent(), measure);
    EXPECT_EQ(renderer.fontMeasurements(), measured);
    // This has to be an ASSERT: the loop below takes its index from the first layout and uses it
    // in the second, which must not have fewer pages.
    ASSERT_EQ(again.pages.size(), first.pages.size());
    for (std::size_t i = 0; i < first.pages.size(); ++i)
        EXPECT_EQ(again.pages[i].ops.size(), first.pages[i].ops.size());
}

// A kept width serves only the style it was measured in: two sizes that differ below the
// sixth decimal are each measured with their own font.
TEST_F(ReportEngine, AKeptWidthServesOnlyItsOwnSize) {
    // The sizes 8 and 8.0000001 both become "8.000000" when written with six decimals, so a key
    // made from such a text would give the second size the width of the first and the count would
    // stay at 1.
    qt::QtReportRenderer renderer;
    reports::TextStyle size8, nearly8;
    size8.size = 8;
    nearly8.size = 8.0000001;
    renderer.textWidth("Crown angle", size8);
    renderer.textWidth("Crown angle", nearly8);
    EXPECT_EQ(renderer.fontMeasurements(), 2u);
    // The second size must also find its own kept width again; otherwise the exact comparison of
    // sizes would have cost it the cache.
    renderer.textWidth("Crown angle", nearly8);
    EXPECT_EQ(renderer.fontMeasurements(), 2u);
}

// A PDF draws its texts in the fonts the program carries, regular and bold, and a character
// they lack (Cyrillic here) in a font of the system: every text reads back as it was drawn.
TEST_F(ReportEngine, APdfEmbedsTheProgramsFontsAndTheSystemsForOtherCharacters) {
    qt::QtReportRenderer renderer;
    reports::TextStyle plain, bold;
    bold.bold = true;
    reports::LaidOutReport report;
    report.title = "Fonts";
    report.pages.resize(1);
    auto& ops = report.pages[0].ops;
    // The en dash, the degree sign and the multiplication sign lie outside ASCII and are written
    // as escapes, as is the Cyrillic word. They must come back from the PDF as the same
    // characters, which needs a correct mapping from glyphs to text and not only a correct
    // picture.
    ops.push_back(reports::DrawText{{20, 20, 170, 8}, "Grades by laboratory: Table 56.30 % \u2013 34.5\u00b0", plain});
    ops.push_back(reports::DrawText{{20, 30, 170, 8}, "GIA-E \u00d7 Excellent", bold});
    ops.push_back(reports::DrawText{{20, 40, 170, 8}, "\u041a\u0430\u043c\u0435\u043d\u044c 7", plain});
    const auto pdf = t.home() / "fonts.pdf";
    renderer.writePdf(report, pdf);
    const std::string text = pdfTextOf(pdf);
    for (const char* drawn : {"Grades by laboratory: Table 56.30 % \u2013 34.5\u00b0", "GIA-E \u00d7 Excellent",
                              "\u041a\u0430\u043c\u0435\u043d\u044c 7"})
        EXPECT_NE(text.find(drawn), std::string::npos) << drawn << " in:\n" << text;
    // The blank after each name below matters. pdffonts pads its name column with blanks, so
    // "FacetrixSans " cannot be satisfied by "FacetrixSans-Bold". The names are searched for
    // anywhere in the line because an embedded subset has a tag in front of its name. DejaVu Sans
    // has to be installed on the system for the last check.
    const std::string fonts = commandOutput("pdffonts '" + pdf.string() + "'");
    EXPECT_NE(fonts.find("FacetrixSans "), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("FacetrixSans-Bold "), std::string::npos) << fonts;
    EXPECT_NE(fonts.find("DejaVuSans "), std::string::npos) << fonts;
}

// What a print killed while its PDF is written leaves: the PDF is written under a name of
// its own beside the file and takes the file's name only once whole, so up to that moment
// nothing (in particular no empty or cut PDF) stands under the file's name.
std::filesystem::path pdfBeingWritten;
// The hook given to setCrashPoint captures nothing, so the path it looks at and the things it
// finds pass through variables at namespace scope.
struct AtRename {
    bool reached = false, fileThere = false;
    std::string copy;  // the one copy under way, whole
} atRename;

TEST_F(ReportEngine, APdfTakesItsNameOnlyOnceWhole) {
    qt::QtReportRenderer renderer;
    reports::LaidOutReport report;
    report.title = "Whole";
    report.pages.resize(2);
    report.pages[1].ops.push_back(reports::DrawText{{20, 20, 170, 8}, "Page two", reports::TextStyle{}});
    pdfBeingWritten = t.home() / "Printed" / "SAMPLE-001.pdf";
    std::filesystem::create_directories(pdfBeingWritten.parent_path());
    // The state is cleared before the hook is set, so the checks below see only what this write
    // leaves in it.
    atRename = {};
    // The hook is called with the name of a step and ignores every step but the rename. At that
    // point the copy is complete and the final name not yet taken, which is the one moment this
    // test has to look at.
    platform::setCrashPoint([](const char* step) {
        if (std::string(step) != "rename the new file") return;
        atRename.reached = true;
        atRename.fileThere = std::filesystem::exists(pdfBeingWritten);
        // The end of the copy's name is not fixed, so the copy is found by the part in front of
        // it.
        for (const auto& e : std::filesystem::directory_iterator(pdfBeingWritten.parent_path()))
            if (e.path().filename().string().starts_with("SAMPLE-001.pdf.copy-")) atRename.copy = slurp(e.path());
    });
    renderer.writePdf(report, pdfBeingWritten);
    // The hook is taken out before the checks, so that no later file write in this process runs it
    // against this test's folder, which is gone by then.
    platform::setCrashPoint(nullptr);
    EXPECT_TRUE(atRename.reached);
    EXPECT_FALSE(atRename.fileThere);
    EXPECT_TRUE(atRename.copy.starts_with("%PDF")) << atRename.copy.size() << " bytes";
    // A PDF ends with the marker "%%EOF". Together with the heading checked above it shows that
    // the copy was complete before the rename, and the comparison below shows that nothing was
    // added afterwards.
    EXPECT_NE(atRename.copy.find("%%EOF"), std::string::npos);
    EXPECT_EQ(slurp(pdfBeingWritten), atRename.copy);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pdfBeingWritten.parent_path()), {}), 1)
        << "only the PDF, no copy";
}

// Each format is checked twice: the first bytes show the kind of file, and the texts read back
// show that the data of all three laboratory rows arrived.
TEST_F(ReportEngine, ExportsEveryFormatReadBack) {
    struct Case {
        int format;
        const char* ext;
    };
    for (const Case c : {Case{reports::crEFTPortableDocFormat, ".pdf"}, Case{reports::crEFTRichText, ".rtf"},
                         Case{reports::crEFTWordForWindows, ".doc"}, Case{reports::crEFTExcel, ".xls"}}) {
        SCOPED_TRACE(c.ext);
        const auto report = open("Brilliant_Full.rpt");
        // This is a reference to the report's own options, so the assignments below are what
        // Export works with.
        ExportOptions& o = report->exportOptions();
        o.DestinationType = reports::crEDTDiskFile;
        o.FormatType = c.format;
        o.DiskFileName = (t.home() / (std::string("SAMPLE-001") + c.ext)).string();
        report->Export(false);
        std::string text;
        const std::string bytes = slurp(o.DiskFileName);
        if (c.format == reports::crEFTPortableDocFormat) {
            EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
            text = pdfTextOf(o.DiskFileName);
        } else if (c.format == reports::crEFTExcel) {
            EXPECT_EQ(bytes.substr(0, 2), "PK");  // an Office Open XML workbook
            // A workbook is a zip archive that keeps its cell texts in a shared table, so that one
            // member is enough to find the words; the sheet itself refers to them by number.
            text = commandOutput("unzip -p '" + o.DiskFileName + "' xl/sharedStrings.xml");
        } else {
            // The text is six characters long, because the doubled backslash stands for one. The
            // Word format takes this branch as well: its ".doc" file holds rich text.
            EXPECT_EQ(bytes.substr(0, 6), "{\\rtf1");
            text = bytes;
        }
        for (const char* expected : {"SAMPLE-001", "GIA-E", "AGS-0", "HRD-2009", "Ideal", "Very Good", "OPT.SYM"})
            EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
    }
    // The laboratory pairs read their copy tables.
    const auto pairs = open("Brilliant_LabPairs.rpt");
    // Assigning the whole structure leaves nothing over from earlier settings. The order is
    // destination, format, four flags and the file. Where this test program sets all of them for a
    // working export, a PDF has the last flag set and rich text the second.
    pairs->exportOptions() = {
        reports::crEDTDiskFile,           reports::crEFTPortableDocFormat, false, false, false, true,
        (t.home() / "pairs.pdf").string()};
    pairs->Export(false);
    EXPECT_NE(pdfTextOf(t.home() / "pairs.pdf").find("AGS-0"), std::string::npos);
}

TEST_F(ReportEngine, ReportPhotosReachThePdfAndTheRichText) {
    // A small picture in one colour is enough, since only its presence in the exports is checked
    // and not its look.
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(QColor(200, 30, 30));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(photo.save(&buffer, "JPG"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((t.home() / "Reports.mdb").string().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // The picture goes in as a bound value because its bytes may include zeros and quotes, which a
    // script's text could not carry. SQLITE_TRANSIENT makes SQLite take its own copy of them.
    sqlite3_prepare_v2(db, "insert into Images (Photo) values (?)", -1, &st, nullptr);
    sqlite3_bind_blob(st, 1, jpeg.constData(), static_cast<int>(jpeg.size()), SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
    sqlite3_close(db);

    const auto report = open("Brilliant_Full.rpt");
    report->exportOptions() = {
        reports::crEDTDiskFile,           reports::crEFTPortableDocFormat, false, false, false, true,
        (t.home() / "photo.pdf").string()};
    report->Export(false);
    // pdfimages lists a heading and a rule, then one line per picture.
    const std::string list = commandOutput("pdfimages -list '" + (t.home() / "photo.pdf").string() + "'");
    // Two lines of heading and one picture make three line ends. A picture stored with a
    // transparency mask would add a line for the mask, so 3 also means that the photo has none.
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 3) << list;
    report->exportOptions() = {reports::crEDTDiskFile,           reports::crEFTRichText, false, true, false, false,
                               (t.home() / "photo.rtf").string()};
    report->Export(false);
    // The control word \jpegblip says that the picture's data is JPEG, so the photo has to reach
    // the rich text in that form and not as a bitmap.
    EXPECT_NE(slurp(t.home() / "photo.rtf").find("{\\pict\\jpegblip"), std::string::npos);
}

TEST_F(ReportEngine, ExportFailuresSayWhy) {
    const auto report = open("Brilliant_Full.rpt");
    ExportOptions& o = report->exportOptions();
    // The destination is 0 here, and the rest is a PDF export as the other tests use it, so the
    // destination alone causes the refusal.
    o = {0, reports::crEFTPortableDocFormat, false, false, false, true, (t.home() / "x.pdf").string()};
    EXPECT_THROW(report->Export(false), vb::Failure);  // no disk-file destination
    o = {reports::crEDTDiskFile, 99, false, false, false, false, (t.home() / "x.pdf").string()};
    EXPECT_THROW(report->Export(false), vb::Failure);  // unknown format
    // The folder "missing" is not created, so the file cannot be written. The workbook export
    // below reuses these options with only the format changed and has to fail for the same reason.
    o = {reports::crEDTDiskFile,
         reports::crEFTRichText,
         false,
         true,
         false,
         false,
         (t.home() / "missing" / "x.rtf").string()};
    EXPECT_THROW(report->Export(false), vb::Failure);
    o.FormatType = reports::crEFTExcel;
    EXPECT_THROW(report->Export(false), vb::Failure);
    // Both refused exports named this file, so its absence shows that they failed without leaving
    // anything behind.
    EXPECT_FALSE(std::filesystem::exists(t.home() / "x.pdf"));
    // A report file that is not there fails at the opening, before AfterOpen has any data to read;
    // an empty path is refused in the same way.
    EXPECT_THROW(reportEngine(t.program).OpenReport((t.home() / "Report" / "None.rpt").string()), vb::Failure);
    EXPECT_THROW(reportEngine(t.program).OpenReport(""), vb::Failure);
}

// Refusal happens at two stages. The parser rejects text that breaks the format and names the
// line; a query that looks like a select to the parser but would write passes it, and fails when
// the data is read.
TEST_F(ReportEngine, ReportFilesThatCouldChangeDataOrDoNotReadAreRefused) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Lines count from 1. A4 is 210 mm wide, so a margin of 12 on both sides leaves 186 and a text
    // of 190 is too wide; 280 on a landscape page of 297 is refused although no margin is named,
    // so a default one applies. Columns of 15 and 10 make 25 in a table of 20, and the error names
    // the table's line, not the column's.
    const Case cases[] = {
        {"query q \"delete from Master\"\nsection A\n", "line 1: a query must be a select"},
        {"section A\ntext 0 0 10 5 \"{q.X}\"\n", "line 2: the field {q.X} names no query"},
        {"section A\ntable 0 0 10 q\n", "line 2: the table names no query"},
        {"section A\ntext 0 0 ten 5 \"x\"\n", "line 2: \"ten\" is not a number"},
        {"text 0 0 10 5 \"x\"\n", "line 1: \"text\" stands before the first section"},
        {"section A\nframe 0 0 1 1\n", "line 2: unknown statement"},
        {"section A\ncolumn \"A\" B 10\n", "line 2: a column stands outside a table"},
        {"report \"x\n", "line 1: a text has no closing quote"},
        {"report \"x\"\n", "no section"},
        {"page A4 margin 12\nsection A\ntext 0 0 190 5 \"x\"\n", "line 3: the item reaches past the page's margin"},
        {"page A4 landscape\nsection A\nline 0 0 280 0\n", "line 3: the item reaches past the page's margin"},
        {"query q \"select 1\"\nsection A\ntable 0 0 20 q\ncolumn \"A\" X 15\ncolumn \"B\" Y 10\n",
         "line 3: the table's columns are wider than the table"},
        {"section A when q\n", "line 1: \"when\" names no query"},
        {"query q \"select 1\"\nsection A\ntable 0 0 20 q\ncolumn \"A\" X 15 bold\n",
         "line 4: a column takes only left, centre or right"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // EXPECT_THROW would check only the type. Catching the failure by hand lets the test
        // compare the message, and ADD_FAILURE is reached only if the parser accepted the text.
        try {
            reports::parseReportDefinition(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const vb::Failure& f) {
            EXPECT_NE(f.description().find(c.message), std::string::npos) << f.description();
        }
    }
    // Queries that would write get no further than the read-only connection.
    for (const char* query : {"select 1; delete from Master", "with x as (select 1) delete from Master",
                              "select * from Master; drop table Master"}) {
        SCOPED_TRACE(query);
        t.write("Report/Bad.rpt", std::string("query q \"") + query + "\"\nsection A\ntext 0 0 9 9 \"{q.RID}\"\n");
        // Opening has to succeed here, which shows that the parser let the query through and that
        // the failure below comes from reading the data.
        const auto report = reportEngine(t.program).OpenReport((t.home() / "Report" / "Bad.rpt").string());
        EXPECT_THROW(report->AfterOpen(), vb::Failure);
    }
    sqlite3* db = nullptr;
    sqlite3_open((t.home() / "Reports.mdb").string().c_str(), &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "select count(*) from Master", -1, &st, nullptr);
    // Had the table been dropped, the statement could not have been prepared and the step would
    // not give a row. A count above zero then rules out that a delete emptied the table.
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_GT(sqlite3_column_int(st, 0), 0);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// A report whose data is read when it is first wanted shows the reports database as it
// stood when the report was opened, whatever changed the database in between (a statement,
// a recordset's write, a write batch committed or rolled back), byte for byte as a report
// read at the opening; a report opened afresh shows the change.
TEST_F(ReportEngine, AReadPutOffShowsTheDataAsItStoodAtTheOpening) {
    const auto file = t.home() / "Reports.mdb";
    const auto setGrade = [](db::Connection& con, const char* grade) {
        con.execute("Update RoundCutSym set CUT_OVER = ? where RID = 101", {grade});
    };
    // Each export goes to a file name of its own and comes back as bytes. Comparing two of them
    // works only while equal data gives equal bytes, so nothing that varies from run to run may
    // enter the rich text.
    const auto rtfOf = [&](reports::Report& report, const char* name) {
        report.exportOptions() = {reports::crEDTDiskFile,    reports::crEFTRichText, false, true, false, false,
                                  (t.home() / name).string()};
        report.Export(false);
        return slurp(t.home() / name);
    };
    struct Case {
        const char* name;
        bool inBatch;
        // The batch is passed by reference, so a change can commit it or, by resetting the
        // optional, destroy it and with it the writes not committed.
        std::function<void(db::Connection&, std::optional<db::WriteBatch>&)> change;
    };
    // The first case is the control: without a change the fresh report must equal the opening,
    // which shows that the differences in the other cases come from the data.
    const Case cases[] = {
        {"no change", false, [](db::Connection&, auto&) {}},
        {"a statement", false, [&](db::Connection& con, auto&) { setGrade(con, "GIA-X"); }},
        {"a recordset's write", false,
         [](db::Connection& con, auto&) {
             db::Recordset rs;
             rs.open(con, "Select * from RoundCutSym where RID = 101");
             rs.setField("CUT_OVER", "GIA-X");
             rs.update();
         }},
        {"a batch committed", true,
         [&](db::Connection& con, std::optional<db::WriteBatch>& batch) {
             setGrade(con, "GIA-X");
             batch->commit();
         }},
        {"a batch rolled back", true, [](db::Connection&, std::optional<db::WriteBatch>& batch) { batch.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one database and some leave "GIA-X" in it, so each starts by putting the
        // grade back.
        sqlScript(file, "update RoundCutSym set CUT_OVER = 'GIA-E' where RID = 101;");
        std::optional<db::WriteBatch> batch;
        // The batch is begun before the connection opens and writes, so that the connection's
        // changes belong to it.
        if (c.inBatch) batch.emplace(file);
        db::Connection con;
        con.open(file);
        // In a batch the report sees the batch's own changes, not yet committed.
        if (c.inBatch) setGrade(con, "GIA-B");
        const std::string atOpening = rtfOf(*open("Brilliant_Full.rpt"), "opening.rtf");
        EXPECT_NE(atOpening.find(c.inBatch ? "GIA-B" : "GIA-E"), std::string::npos);

        // This report is opened on the same data as the one just exported, but its read is put off
        // until the export after the change.
        auto later = reportEngine(t.program).OpenReport((t.home() / "Report" / "Brilliant_Full.rpt").string(), 1);
        later->AfterOpenWhenWanted();
        c.change(con, batch);
        // The export is the first thing to want the data, and by now the database has moved on. A
        // plain read at this point would show "GIA-X" after a statement, where the opening showed
        // "GIA-E".
        EXPECT_EQ(rtfOf(*later, "later.rtf"), atOpening);
        con.close();
        batch.reset();

        const std::string afresh = rtfOf(*open("Brilliant_Full.rpt"), "afresh.rtf");
        // A rollback counts as a change too: the opening saw the batch's "GIA-B", and the fresh
        // report reads "GIA-E" again. After the commit the step is from "GIA-B" to "GIA-X".
        if (std::string(c.name) == "no change")
            EXPECT_EQ(afresh, atOpening);
        else
            EXPECT_NE(afresh, atOpening);
    }
}

TEST_F(ReportEngine, PrintWithoutPrinterWritesNumberedPdfsAndSaysWhere) {
    if (t.program.reports.renderer->printerAvailable()) GTEST_SKIP() << "a printer is installed";
    const auto report = open("Brilliant_Full.rpt");
    // The first print takes the plain name and the second the first counter, so an earlier print
    // is not overwritten.
    EXPECT_EQ(report->PrintOut(false), t.home() / "Printed" / "SAMPLE-001.pdf");
    EXPECT_EQ(report->PrintOut(false), t.home() / "Printed" / "SAMPLE-001(1).pdf");
    const std::string text = pdfTextOf(t.home() / "Printed" / "SAMPLE-001(1).pdf");
    EXPECT_NE(text.find("SAMPLE-001"), std::string::npos);
    EXPECT_NE(text.find("GIA-E"), std::string::npos);
    // One message for each print; the second has to name the numbered file and not the first one.
    ASSERT_EQ(t.dialogs.prompts().size(), 2u);
    EXPECT_NE(t.dialogs.prompts()[1].find((t.home() / "Printed" / "SAMPLE-001(1).pdf").string()), std::string::npos);
    // A stone id that is not a plain file name is refused, and nothing is written.
    t.write("test.txt", "[NumericalParameters]\r\nStone_ID=../../x\r\n");
    // The report was opened while the id was still good, so the refusal shows that the id is read
    // anew at each print. The two files counted below are those of the first two prints.
    EXPECT_THROW(report->PrintOut(false), vb::Failure);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.home() / "Printed"), {}), 2);
}

// The folder of the printed files is found in any spelling of its name, as every name
// beside the program is: no second folder is made beside it.
TEST_F(ReportEngine, PrintWithoutPrinterWritesIntoThePrintedFolderOfAnySpelling) {
    if (t.program.reports.renderer->printerAvailable()) GTEST_SKIP() << "a printer is installed";
    std::filesystem::create_directories(t.home() / "PRINTED");
    EXPECT_EQ(open("Brilliant_Full.rpt")->PrintOut(false), t.home() / "PRINTED" / "SAMPLE-001.pdf");
    // This check needs a file system that tells capitals from small letters; on another one
    // "Printed" would find "PRINTED".
    EXPECT_FALSE(std::filesystem::exists(t.home() / "Printed"));
}

TEST_F(ReportEngine, PrintDialogOffersThePdfTargetWithoutPrinter) {
    if (t.program.reports.renderer->printerAvailable()) GTEST_SKIP() << "a printer is installed";
    const auto report = open("Brilliant_Full.rpt");
    // The answer must be arranged before PrintOut(true) is called, because that call stays in the
    // dialog until it is closed. The timer fires inside the dialog's own loop, after `answer` has
    // returned, so the inner function takes its flag by value.
    const auto answer = [](bool accept) {
        QTimer::singleShot(200, [accept] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            accept ? dialog->accept() : dialog->reject();
        });
    };
    answer(false);
    // A cancelled dialog gives no path and writes no file, which is why the accepted print below
    // still gets the name without a counter.
    EXPECT_EQ(report->PrintOut(true), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(t.home() / "Printed" / "SAMPLE-001.pdf"));
    answer(true);
    EXPECT_EQ(report->PrintOut(true), t.home() / "Printed" / "SAMPLE-001.pdf");
    EXPECT_NE(pdfTextOf(t.home() / "Printed" / "SAMPLE-001.pdf").find("GIA-E"), std::string::npos);
}

// The base class is built first, so `*this` is already a form when the control is attached to it.
// The display is kept lower than an A4 page, as the scrolling check below needs.
struct ViewForm : forms::Form {
    forms::ReportView cViewer{*this, "cViewer"};
    ViewForm() : Form("frmView") { cViewer.Move(120, 120, 9000, 7500); }
};

TEST_F(ReportEngine, ViewerShowsThePagesAtItsZoomInAScrollArea) {
    qt::QtEventLoop loop;
    qt::QtWindowHost host;
    t.program.forms.setEventLoop(loop);
    t.program.forms.setHost(&host);
    auto& form = t.program.forms.get<ViewForm>();
    form.Show();
    {
        // The viewer holds on to the form's control, so this block ends its life before closeDown
        // takes the forms away.
        reports::ReportViewer viewer(t.program, form.cViewer);
        viewer.setReportSource(open("Brilliant_Full.rpt"));
        viewer.ViewReport();
        // ViewReport returns before the pages are ready. Until they are, the control keeps its old
        // picture, which is what the wait below compares against.
        EXPECT_TRUE(viewer.IsBusy());
        // The window's loop keeps running while the pages are drawn; the viewer's timer shows them.
        const std::string before = form.cViewer.Picture();
        QTRY_VERIFY_WITH_TIMEOUT(form.cViewer.Picture() != before, 10000);
        EXPECT_FALSE(viewer.IsBusy());
        // Picture gives the name of an image file and not the image, so the file is loaded to
        // measure it.
        const QImage at100(QString::fromStdString(form.cViewer.Picture()));
        ASSERT_FALSE(at100.isNull());
        // An A4 page at 96 pixels per inch, with the grey border around it.
        EXPECT_NEAR(at100.width(), 794 + 16, 2);
        // The picture is saved outside the temporary folder, so it can still be looked at after
        // the test.
        std::filesystem::create_directories(FACETRIX_ARTEFACTS);
        EXPECT_TRUE(at100.save(QString(FACETRIX_ARTEFACTS) + "/grading_report_100.png"));
        // The display is expected to be a scroll area with one label in it; equal sizes of pixmap
        // and picture show that the page is not scaled to fit.
        auto* area = qobject_cast<QScrollArea*>(host.widget(form.cViewer));
        ASSERT_NE(area, nullptr);
        auto* pages = qobject_cast<QLabel*>(area->widget());
        ASSERT_NE(pages, nullptr);
        EXPECT_EQ(pages->pixmap().size(), at100.size());
        EXPECT_GT(pages->height(), area->viewport()->height()) << "the page scrolls in the display";

        viewer.setZoom(50);
        // No events are processed in this loop, so a caller that only polls IsBusy must get an end
        // to it, with the new picture already in place for the next line.
        while (viewer.IsBusy()) {}
        // A4's 210 mm are 793.7 pixels at 96 per inch, and half of that is about 397. The 16
        // pixels of border stay the same at every zoom tested here.
        EXPECT_NEAR(QImage(QString::fromStdString(form.cViewer.Picture())).width(), 397 + 16, 2);
        viewer.setZoom(1000);
        // A zoom above the limit is cut to 400 and not refused.
        EXPECT_EQ(viewer.Zoom(), 400);
        viewer.setReportSource(nullptr);
        EXPECT_THROW(viewer.PrintReport(), vb::Failure);
    }
    // The forms are closed while the host still exists, and the program lets go of the host before
    // it goes out of scope at the end of the test.
    t.program.forms.closeDown();
    t.program.forms.setHost(nullptr);
}

}  // namespace
}  // namespace facetrix
