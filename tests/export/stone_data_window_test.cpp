// The stone-data export window: its settings file, the folder picker, the photo export
// with its log, the export generation, the grade lines and the workbook export.
#include "export/stone_data_window.h"

#include "app/frmgrading.h"
#include "export/export_state.h"
#include "export_test_program.h"
#include "forms/forms.h"
#include "input/input_state.h"
#include "multigrade/multigrade_state.h"
#include "platform/fs.h"
#include "platform/spreadsheet.h"
#include "platform/xlsx_workbook.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <memory>

namespace facetrix {
namespace {

using testing::ExportProgram;

// Workbooks kept in memory by path; a path not given beforehand cannot be opened.
struct FakeSheets {
    using Sheet = std::map<std::pair<int, int>, std::string>;
    std::map<std::filesystem::path, Sheet> books;
    // A path enters this map only when save() runs on it, so a workbook that was changed but never
    // saved reads as false here.
    std::map<std::filesystem::path, bool> saved;

    // One object plays the application, the workbook and the sheet, so open() and firstSheet()
    // both hand back the object itself. The member path decides which book the cells belong to; a
    // second open() would move every reference obtained earlier to the new file.
    struct App : platform::SpreadsheetApp, platform::Workbook, platform::Worksheet {
        explicit App(FakeSheets& all) : all(all) {}
        Workbook& open(const std::filesystem::path& file) override {
            if (!all.books.count(file)) throw vb::Failure(vb::ErrorNumber::FileNotFound, "no workbook");
            path = file;
            return *this;
        }
        void quit() override {}
        Worksheet& firstSheet() override { return *this; }
        void save() override { all.saved[path] = true; }
        void close(bool) override {}
        // Reading goes through at(), so a path without a book throws instead of quietly creating
        // one. A cell that was never set reads as empty text, which is also how a blank cell looks
        // to the export.
        std::string cell(int row, int column) const override {
            const auto& sheet = all.books.at(path);
            const auto it = sheet.find({row, column});
            return it == sheet.end() ? std::string() : it->second;
        }
        // The text lands in the shared map at once, before any save(). A test that must know
        // whether the workbook was saved therefore has to look at saved as well as at the cells.
        void setText(int row, int column, const std::string& text) override { all.books[path][{row, column}] = text; }
        // Only the year and the hour are kept, so an expected "2024-10" means the year 2024 at ten
        // o'clock, not October.
        void setDate(int row, int column, const platform::DateTime& t) override {
            all.books[path][{row, column}] = std::to_string(t.year) + "-" + std::to_string(t.hour);
        }
        // A reference, because each start of the spreadsheet creates a new App while the books
        // have to outlive it for the test to inspect.
        FakeSheets& all;
        std::filesystem::path path;
    };
};

// The values are chosen for the deviation lines: 1.2 and -1.5 must give 1.5, the largest size
// without its sign, and the girdle's 3.4 and -3.1 must give 0.3. The negative girdle value also
// makes this export one that Enter refuses, so tests of the photo export use gradableExport()
// instead.
const char* const kExport =
    "[NumericalParameters]\r\nSTONE_ID=S-42\r\nCORRECTED_MASS=1.0065\r\nCUTTING_TYPE=Oval\r\nTABLE_PC=57.52\r\n"
    "CROWN_AZIMUTH_DEV_IDEAL_DEG_3=1.2\r\nCROWN_AZIMUTH_DEV_IDEAL_DEG_8=-1.5\r\nGIRDLE_WIDE_BEZEL=3.4\r\n"
    "GIRDLE_WIDE_BONE=-3.1\r\n";

// A scan export the program grades: the sample round brilliant.
std::string gradableExport() {
    // Binary mode keeps the line ends exactly as stored; the tests later compare this text with
    // the file to prove that nothing was appended.
    std::ifstream in(std::filesystem::path(FACETRIX_SOURCE_DIR) / "data/samples/older_generation.txt",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The scan export is written during construction, before a test can open the window. The
// spreadsheet starter captures this object, so the fixture has to stay where it was built; each
// call returns a new App over the same set of books.
struct StoneProgram : ExportProgram {
    FakeSheets sheets;
    explicit StoneProgram(const std::string& scanExport = kExport) {
        write("Test.txt", scanExport);
        program.exports.startSpreadsheet = [this] { return std::make_unique<FakeSheets::App>(sheets); };
    }
    // The window reads its settings file while it loads, so settings() has to come before the
    // first call. After an export has closed the window, another call gives a loaded one again.
    FrmStoneID& window() { return program.forms.get<FrmStoneID>(program); }
    void settings(const std::vector<std::string>& lines) { platform::writeLines(home() / "QMExportParam.txt", lines); }
    // 13 is the key code of Enter and 0 means no shift key. The control is passed by address
    // because keyDown serves the whole window and must be told which box had the key.
    void pressEnter(forms::Control& box) { window().keyDown(&box, 13, 0); }
};

TEST(StoneDataWindow, LoadsItsTenSettingLines) {
    StoneProgram t;
    t.settings({"/out", "9.99", "SN-7", "x", ";", "Col", "1", "0", "/pdf", "0"});
    auto& w = t.window();
    EXPECT_EQ(w.TxtExport.Text(), "/out");
    EXPECT_EQ(w.txtSysnumber.Text(), "SN-7");
    EXPECT_EQ(w.chkbookmark.Value(), 0) << "a line that is no number leaves the box unchecked";
    EXPECT_EQ(w.TXTSYMBOL.Text(), ";");
    EXPECT_EQ(w.CBOFORMAT.Text(), "Col");
    EXPECT_EQ(w.chkPDF.Value(), 0) << "line 8 sets the box again";
    EXPECT_EQ(w.txtPDFExport.Text(), "/pdf");
    EXPECT_EQ(w.chkDataEx.Value(), 0);
    EXPECT_TRUE(w.TxtExport.Enabled()) << "an unchanged check box fires no Click";
    // The weight comes from CORRECTED_MASS in the scan export, not from the 9.99 of the second
    // setting line.
    EXPECT_EQ(w.txtRealWgt.Text(), "1.0065");
    EXPECT_EQ(w.txtStoneID.Text(), "S-42");
    EXPECT_EQ(t.read("QMExportParam.txt"), "/out\r\n9.99\r\nSN-7\r\nx\r\n;\r\nCol\r\n1\r\n0\r\n/pdf\r\n0\r\n")
        << "the load writes nothing";

    w.TxtExport.setText("/other");
    EXPECT_EQ(t.read("QMExportParam.txt"), "/other\r\n1.0065\r\nSN-7\r\n0\r\n;\r\nCol\r\n0\r\n0\r\n/pdf\r\n0\r\n");
}

// Without the settings file the scan values are not shown either: the stone ID stays empty
// although the scan export names S-42. A later change in a box does not create the file.
TEST(StoneDataWindow, WithoutSettingsOpensEmptyAndWritesNone) {
    StoneProgram t;
    auto& w = t.window();
    EXPECT_EQ(w.txtStoneID.Text(), "");
    w.TxtExport.setText("/x");
    EXPECT_FALSE(std::filesystem::exists(t.home() / "QMExportParam.txt"));
}

TEST(StoneDataWindow, TheFolderPickerLeavesTheBoxOnCancelOrARoot) {
    StoneProgram t;
    auto& w = t.window();
    // The answers are queued in advance and used one per click: an empty text for Cancel, then a
    // root, then a usable folder. Three recorded calls for three clicks show that a rejected
    // answer does not open the picker again by itself.
    for (const char* answer : {"", "/", "/data/export"}) t.dialogs.answerFolder(answer);
    for (int i = 0; i < 3; ++i) w.BtnBrowse_Click();
    EXPECT_EQ(w.TxtExport.Text(), "/data/export");
    EXPECT_EQ(t.dialogs.calls().size(), 3u);
}

TEST(StoneDataWindow, EnterExportsThePhotosAndLogsWhatItReplaces) {
    StoneProgram t(gradableExport());
    auto& w = t.window();
    const auto out = t.root.path() / "out";
    std::filesystem::create_directories(out);
    // An earlier copy of a photo whose source does not exist. It separates the removal of the old
    // file from the copying of the new one, since only the removal can happen here.
    platform::writeBytes(out / "S-42_Hearts.jpg", "old");
    std::filesystem::create_directories(t.drive() / "ReportPhoto");
    platform::writeBytes(t.drive() / "ReportPhoto" / "Photo.jpg", "photo");
    // One line may hold several names separated by commas. Hearts.jpg has to be handled as a name
    // of its own, or its old copy would stay in the export folder.
    t.write("images.txt", "Photo.jpg\r\nHearts.jpg,Arrows.jpg\r\n");
    w.TxtExport.setText(out.string());
    w.txtStoneID.setText("S-42");

    t.pressEnter(w.txtStoneID);

    EXPECT_EQ(platform::readBytes(out / "S-42_Photo.jpg"), "photo");
    EXPECT_FALSE(std::filesystem::exists(out / "S-42_Hearts.jpg")) << "removed although its photo is missing";
    const std::string log = t.read("OvLog.txt");
    EXPECT_NE(log.find("-->" + (out / "S-42_Hearts.jpg").string()), std::string::npos) << log;
    // Only the replaced file is logged. S-42_Photo.jpg had no earlier copy in the folder, so it
    // adds no second line.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);
    EXPECT_TRUE(w.isLoaded()) << "neither export box checked: the window stays open";
}

// The photos' folder at the drive root and the photos in it are found in any spelling.
TEST(StoneDataWindow, ThePhotosAreFoundInAnySpellingOfTheirFolderAndNames) {
    // Each spelling gets its own program and root folder, so the folder exists in just one
    // spelling at a time. The test has its full force on a file system that tells letter cases
    // apart.
    for (const char* folder : {"reportphoto", "REPORTPHOTO"}) {
        SCOPED_TRACE(folder);
        StoneProgram t(gradableExport());
        auto& w = t.window();
        const auto out = t.root.path() / "out";
        std::filesystem::create_directories(out);
        std::filesystem::create_directories(t.drive() / folder);
        platform::writeBytes(t.drive() / folder / "PHOTO.JPG", "photo");
        t.write("images.txt", "Photo.jpg\r\n");
        w.TxtExport.setText(out.string());
        w.txtStoneID.setText("S-42");
        t.pressEnter(w.txtStoneID);
        // The exported name follows the spelling in images.txt, not that of the PHOTO.JPG found on
        // the drive.
        EXPECT_EQ(platform::readBytes(out / "S-42_Photo.jpg"), "photo");
    }
}

// An export folder that is empty or missing would put the photos' names beside whatever
// folder the program runs in: the road ends with the message before any file is touched.
TEST(StoneDataWindow, EnterWithoutAnExportFolderTouchesNoFile) {
    // A gradable export is needed here; with the default one the refusal could come from the
    // grading check and the folder rule would go untested.
    const std::string scanExport = gradableExport();
    for (const std::string folder : {"", "missing"}) {
        StoneProgram t(scanExport);
        auto& w = t.window();
        t.write("images.txt", "Photo.jpg\r\n");
        // The empty case must stay empty, because joining it to the root would yield an existing
        // folder. The other path lies below the root but is never created.
        w.TxtExport.setText(folder.empty() ? folder : (t.root.path() / folder).string());
        // With the data export switched on, Test.txt would grow if the road went on past the
        // message, so the comparison below has something to catch.
        w.chkDataEx.setValue(1);
        w.txtStoneID.setText("S-42");
        t.pressEnter(w.txtStoneID);
        EXPECT_EQ(t.dialogs.prompts(), std::vector<std::string>{"Export path is not proper...."}) << folder;
        EXPECT_FALSE(std::filesystem::exists(t.home() / "OvLog.txt")) << folder;
        EXPECT_EQ(t.read("Test.txt"), scanExport) << "no data export either";
    }
}

// The export reads the scan export and appends to it: one the program cannot grade (here a
// girdle no stone has) is refused with the start-up road's reason, and no file is touched.
TEST(StoneDataWindow, EnterRefusesAScanExportTheProgramCannotGrade) {
    StoneProgram t;
    auto& w = t.window();
    const auto out = t.root.path() / "out";
    std::filesystem::create_directories(out);
    // Everything a successful export needs is in place: the folder, the photo, the list and the
    // stone ID. Only the impossible girdle value is left to stop it.
    std::filesystem::create_directories(t.drive() / "ReportPhoto");
    platform::writeBytes(t.drive() / "ReportPhoto" / "Photo.jpg", "photo");
    t.write("images.txt", "Photo.jpg\r\n");
    w.TxtExport.setText(out.string());
    w.chkDataEx.setValue(1);
    w.txtStoneID.setText("S-42");
    t.pressEnter(w.txtStoneID);
    ASSERT_EQ(t.dialogs.prompts().size(), 1u);
    EXPECT_NE(t.dialogs.prompts()[0].find("holds an impossible value: GIRDLE_WIDE_BONE=-3.1"), std::string::npos)
        << t.dialogs.prompts()[0];
    EXPECT_FALSE(std::filesystem::exists(out / "S-42_Photo.jpg"));
    EXPECT_FALSE(std::filesystem::exists(t.home() / "OvLog.txt"));
    EXPECT_EQ(t.read("Test.txt"), kExport) << "nothing appended";
}

// Two stops in a row on one window. An empty ID only colours the entry marker and shows no dialog;
// a filled ID resets the marker and the road goes on to the photo list. The export folder is empty
// too, yet the message names Images.txt, so the list is checked before the folder.
TEST(StoneDataWindow, AnEmptyStoneIdOrAMissingListExportsNothing) {
    StoneProgram t(gradableExport());
    auto& w = t.window();
    w.txtStoneID.setText("");
    t.pressEnter(w.txtStoneID);
    EXPECT_EQ(w.entryMarkers[1].FillColor(), forms::rgb(255, 205, 201));
    EXPECT_TRUE(t.dialogs.calls().empty());

    w.txtStoneID.setText("S-42");
    t.pressEnter(w.txtStoneID);
    EXPECT_EQ(w.entryMarkers[1].FillColor(), forms::rgb(224, 224, 224));
    ASSERT_EQ(t.dialogs.prompts().size(), 1u);
    EXPECT_EQ(t.dialogs.prompts()[0], "Images.txt File Not Found");
}

// The window reads its scan values from the scan export whatever its generation; the stone
// shown keeps the generation and the GIA-rounded and measured sets its load took, which the
// next grading of that stone reads.
TEST(StoneDataWindow, ReadsItsScanValuesAndLeavesTheStoneShownsSetsAsLoaded) {
    // A "-" in the last column means that no rounded diameter is written at all. The cases vary
    // the version, the letter case of the file ending and the presence of rounded values, as each
    // might otherwise change the stored generation or sets.
    const struct {
        const char* version;
        const char* file;
        const char* rounded;
    } cases[] = {
        {"HP Carbon 2", "stone.ox2z", "6.45"},
        {"HP Carbon 2", "stone.ox2Z", "-"},
        {"Oxygen 5", "stone.ox2z", "6.45"},
    };
    for (const auto& c : cases) {
        StoneProgram t;
        std::string text =
            std::string(kExport) + "VERSION_NUMBER=" + c.version + "\r\nSTONE_FILENAME=" + c.file + "\r\n";
        if (std::string(c.rounded) != "-") text += std::string("DIAMETER_MM_GIA_ROUNDED=") + c.rounded + "\r\n";
        t.write("Test.txt", text);
        // A full copy, taken before the window is opened, so that a change made by its load is
        // caught as well as one made by GetPolishData().
        const InputState before = t.program.input;
        t.window().GetPolishData();
        EXPECT_EQ(t.program.input.IsCarbonExport, before.IsCarbonExport) << c.file << " " << c.rounded;
        EXPECT_TRUE(t.program.input.GiaRoundedParams == before.GiaRoundedParams) << c.file;
        EXPECT_TRUE(t.program.input.MeasuredParamSet == before.MeasuredParamSet) << c.file;
        EXPECT_EQ(t.window().ScanValues["TABLE_PC"], 57.52);
        // CULET_PC does not occur in the scan export; a value that is absent reads as 0.
        EXPECT_EQ(t.window().ScanValues["CULET_PC"], 0);
    }
}

// The class database with one pair for oval stones and the symmetry laboratories of
// the shape; the main window's boxes name AGS and GIA.
void makeOvalClassDb(StoneProgram& t) {
    // The shared table script has to come first, since the rows added below go into the tables it
    // creates.
    std::vector<const char*> all(std::begin(testing::kClassTables), std::end(testing::kClassTables));
    all.push_back("INSERT INTO MultiData VALUES ('Oval','IGI','IGISYM'), ('Oval','IGI','IGISYM')");
    // The row order matters: IGI is the first cut laboratory of the shape and is the one paired
    // with each symmetry laboratory. USERLAB comes second and gets no block of its own in the
    // expected text.
    all.push_back("INSERT INTO Cutlab VALUES ('IGI','Oval'), ('USERLAB','Oval')");
    all.push_back("INSERT INTO symlab VALUES ('IGISYM','Oval'), ('OPTSYM','Oval')");
    all.push_back("INSERT INTO CutPara VALUES (1,'Oval','TABLE_PC')");
    // The table size of 57.52 in kExport lies between 50 and 60, which gives the line
    // IGI_CUT_TABLE_PC=Excellent. The overall EX comes from the row in Cut below.
    all.push_back("INSERT INTO CutData VALUES ('IGI','TABLE_PC','Oval',1,'Excellent',50,60,-1,-1)");
    all.push_back("INSERT INTO Cut VALUES ('IGI',0,'Oval','EX')");
    db::Connection maker;
    maker.create(t.home() / "Class.mdb");
    // All statements run as one transaction, so the file is not committed once per row. The
    // connection is closed at the end, before the program opens the same file.
    maker.execute("BEGIN");
    for (const char* s : all) maker.execute(s);
    maker.execute("COMMIT");
    maker.close();
}

TEST(StoneDataGradeLines, AppendsTheDeviationsAndTheRuleTableBlocksToTheScanExport) {
    StoneProgram t;
    makeOvalClassDb(t);
    // The main window is opened and its laboratory boxes are filled before the export, because the
    // first grade blocks are taken from these boxes.
    auto& main = t.program.forms.get<frmgrading>(t.program);
    main.cboCutLab.setText("AGS");
    main.cboSymLab.setText("GIA");
    t.settings({"", "", "", "0", "", "Col", "0", "0", "", "1"});
    t.write("Template_GIA.xls", "");
    t.sheets.books[t.home() / "Template_GIA.xls"] = {};
    // The root folder really exists, so it passes the folder check, while the workbook of that
    // name lives only in memory. Nothing is written to the real root.
    t.sheets.books[std::filesystem::path("/") / "VuvideExport.xls"] = {};
    auto& w = t.window();
    w.TxtExport.setText("/");
    w.ExportData();

    // Cutting off the length of the original text leaves what the export added. This works because
    // the export appends and does not alter the earlier lines.
    const std::string appended = t.read("Test.txt").substr(std::string(kExport).size());
    // The crown line shows 1.5 because -1.5 is larger in size than 1.2. The groups without any
    // deviation in the scan export still get a line, with 0. The girdle line is the gap between
    // 3.4 and 3.1.
    EXPECT_EQ(appended,
              "CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV=1.5\r\nPAVILION_AZIMUTH_DEV_IDEAL_DEG_DEV=0\r\n"
              "HALVES_AZIMUTH_DEV_IDEAL_DEG_DEV=0\r\nUPPER_AZIMUTH_DEV_IDEAL_DEG_DEV=0\r\n"
              "STAR_AZIMUTH_DEV_IDEAL_DEG_DEV=0\r\nGIRDLE_TYPE_DEV=0.3\r\n"
              // the box's AGS writes no block for an oval; its symmetry laboratory twice; each
              // block with the pattern grade of the reports database (none for this stone)
              "GIA_SYM_Over=-\r\nPattern_Grade=\r\nGIA_SYM_Over=-\r\nPattern_Grade=\r\n"
              // each symmetry laboratory of the shape with the shape's first cut laboratory
              "IGI_CUT_TABLE_PC=Excellent\r\nIGI_CUT_Over=EX\r\nPattern_Grade=\r\n"
              "IGISYM_SYM_Over=-\r\nPattern_Grade=\r\n"
              "IGI_CUT_TABLE_PC=Excellent\r\nIGI_CUT_Over=EX\r\nPattern_Grade=\r\n"
              "OPTSYM_SYM_Over=-\r\nPattern_Grade=\r\n"
              "\r\n")
        << appended;
    // The state keeps the pair of the last block written; the laboratories chosen in the main
    // window are not put back into it.
    EXPECT_EQ(t.program.multigrade.CurrentSymLab, "OPTSYM");
    EXPECT_EQ(t.program.multigrade.CurrentCutLab, "IGI");
    EXPECT_FALSE(w.isLoaded()) << "the export closes the window";
}

// The template and the export workbook exist only in memory, while the export folder and the class
// database are real. The member book is built from out, so out has to be declared before it.
struct WorkbookProgram : StoneProgram {
    std::filesystem::path out = root.path() / "out";
    std::filesystem::path book = out / "VuvideExport.xls";
    WorkbookProgram() {
        std::filesystem::create_directories(out);
        makeOvalClassDb(*this);
        settings({out.string(), "", "", "0", "", "Row", "0", "0", "", "1"});
        // The template's entries start in row 3, below the headings, with the key, the name and
        // the decimals code in columns 1 to 3. The last key is absent from the scan export on
        // purpose.
        sheets.books[home() / "Template_GIA.xls"] = {
            {{2, 1}, "Key"},      {{2, 2}, "Name"},        {{2, 3}, "Dec"},
            {{3, 1}, "TABLE_PC"}, {{3, 2}, "TABLE_PC"},    {{4, 1}, "STONE_ID"},
            {{4, 2}, "STONE_ID"}, {{5, 1}, "NO_SUCH_KEY"}, {{5, 2}, "NO_SUCH_KEY"}};
        // Rows 1 and 2 are filled, so a new stone belongs in row 3.
        sheets.books[book] = {{{1, 1}, "id"}, {{2, 1}, "S-1"}};
    }
    FakeSheets::Sheet& exported() { return sheets.books[book]; }
    std::string col(int row, int column) { return exported()[{row, column}]; }
    // What follows the last grade line.
    std::string lines() {
        // The OPTSYM block is the last one written for this class database, so its text marks the
        // end of the grade lines. Call this only after an export has run.
        const std::string text = read("Test.txt"), last = "OPTSYM_SYM_Over=-\r\nPattern_Grade=\r\n";
        return text.substr(text.find(last) + last.size());
    }
};

// Column 1 takes the stone ID, column 2 the weight and column 3 the date. The template's keys
// follow from column 5 in template order, and only while the bookmark box is unchecked.
TEST(StoneDataWorkbook, RowAppendsTheStoneBelowTheLastFilledRow) {
    for (int bookmark : {0, 1}) {
        WorkbookProgram t;
        auto& w = t.window();
        w.chkbookmark.setValue(bookmark);
        w.txtStoneID.setText("S-42");
        w.ExportData();
        EXPECT_EQ(t.col(3, 1), "S-42") << bookmark;
        EXPECT_EQ(t.col(3, 2), "1.0065");
        EXPECT_EQ(t.col(3, 3), "2024-10");
        EXPECT_EQ(t.col(3, 5), bookmark ? "" : "57.52");
        EXPECT_EQ(t.col(3, 6), bookmark ? "" : "S-42");
        // A template key that the scan export lacks is written as "-", so the columns after it
        // would keep their places.
        EXPECT_EQ(t.col(3, 7), bookmark ? "" : "-");
        EXPECT_TRUE(t.sheets.saved[t.book]);
        EXPECT_EQ(t.lines(), "\r\n") << "only the empty closing line after the grade lines";
    }
}

TEST(StoneDataWorkbook, ColFormatsNumbersByTheirDecimalsCode) {
    struct Case {
        const char* symbol;
        const char* code;
        const char* line;
    };
    // Code 2 gives two decimals and code 5 gives six, so 57.52 becomes 57.520000. Codes 0 and 6
    // and an empty code leave the number as it stands. For x and 7 no line is written at all,
    // which the null pointer stands for.
    const Case cases[] = {
        {"", "2", "57.52"},   {"", "5", "57.520000"}, {"", "0", "57.52"}, {"", "", "57.52"},
        {";", "2", "57.52;"}, {"", "x", nullptr},     {"", "7", nullptr}, {"", "6", "57.52"},
    };
    for (const auto& c : cases) {
        WorkbookProgram t;
        t.sheets.books[t.home() / "Template_GIA.xls"] = {{{2, 1}, "Key"},      {{2, 2}, "Name"},     {{2, 3}, "Dec"},
                                                         {{3, 1}, "TABLE_PC"}, {{3, 2}, "TABLE_PC"}, {{3, 3}, c.code},
                                                         {{4, 1}, "***"}};
        auto& w = t.window();
        w.CBOFORMAT.setText("Col");
        w.TXTSYMBOL.setText(c.symbol);
        w.ExportData();
        // The "***" row of the template produces a line holding only the symbol, and the empty
        // closing line follows. For the symbol ; and code 2 the whole text is 57.52; then ; then
        // an empty line.
        const std::string expected = (c.line ? std::string(c.line) + "\r\n" : std::string()) + c.symbol + "\r\n\r\n";
        EXPECT_EQ(t.lines(), expected) << c.symbol << " " << c.code;
    }
}

TEST(StoneDataWorkbook, ColWritesTheWindowsFieldsForTheirWords) {
    for (int bookmark : {0, 1}) {
        WorkbookProgram t;
        t.sheets.books[t.home() / "Template_GIA.xls"] = {
            {{2, 1}, "Key"}, {{2, 2}, "Name"},           {{2, 3}, "Dec"},   {{3, 1}, "GIA_STONE_ID"},
            {{3, 2}, "Id"},  {{4, 1}, "GIA_SHAPE_NAME"}, {{4, 2}, "Shape"}, {{5, 1}, "GIA_LENS_NUMBER"},
            {{5, 2}, "Lens"}};
        auto& w = t.window();
        w.CBOFORMAT.setText("Col");
        w.TXTSYMBOL.setText("|");
        w.chkbookmark.setValue(bookmark);
        w.txtStoneID.setText("S-42");
        w.ExportData();
        // With the bookmark box checked a name and an equals sign come first, but the stone ID
        // uses the template's name, Id, while the shape uses its key. The shape is empty here, so
        // only the symbol follows. The lens word is written bare, without a symbol, in both modes.
        EXPECT_EQ(t.lines(), bookmark ? "Id=S-42|\r\nGIA_SHAPE_NAME=|\r\nGIA_LENS_NUMBER\r\n\r\n"
                                      : "S-42|\r\n|\r\nGIA_LENS_NUMBER\r\n\r\n");
    }
}

TEST(StoneDataWorkbook, StopsWithAMessageWithoutClassDatabaseOrExportFolder) {
    WorkbookProgram t;
    // The database is removed before the window is first opened, and the export has to stop before
    // it appends anything.
    std::filesystem::remove(t.home() / "Class.mdb");
    t.window().ExportData();
    EXPECT_EQ(t.dialogs.prompts(), std::vector<std::string>{"Class.mdb file not exist"});
    EXPECT_EQ(t.read("Test.txt"), kExport);

    WorkbookProgram u;
    auto& w = u.window();
    // The fake offers a workbook under this path, so a missing book cannot be the reason for the
    // stop; the folder itself does not exist on disk.
    u.sheets.books[std::filesystem::path("/nowhere") / "VuvideExport.xls"] = {};
    w.TxtExport.setText("/nowhere");
    w.ExportData();
    EXPECT_EQ(u.dialogs.prompts(), std::vector<std::string>{"Export path is not proper...."});
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(u.read("Test.txt"), kExport) << "nothing is appended without a written workbook";
}

TEST(StoneDataGradeLines, ThePatternGradeLineIsWrittenEvenWithoutAGrade) {
    struct Case {
        const char* rows;
        const char* line;
    };
    // The second statement fills the table or leaves it empty; SELECT 1 adds no row. A null grade
    // and a missing row must both give the line with nothing after the equals sign.
    const Case cases[] = {
        {"INSERT INTO YK08_GIA VALUES ('EX')", "Pattern_Grade=EX\r\n"},
        {"INSERT INTO YK08_GIA VALUES (NULL)", "Pattern_Grade=\r\n"},
        {"SELECT 1", "Pattern_Grade=\r\n"},  // no row
    };
    for (const auto& c : cases) {
        StoneProgram t;
        makeOvalClassDb(t);
        t.makeReportsDb({"CREATE TABLE YK08_GIA (A_STRICT TEXT)", c.rows});
        t.settings({"", "", "", "0", "", "Col", "0", "0", "", "1"});
        t.sheets.books[t.home() / "Template_GIA.xls"] = {};
        t.sheets.books[std::filesystem::path("/") / "VuvideExport.xls"] = {};
        t.window().TxtExport.setText("/");
        t.window().ExportData();
        const std::string appended = t.read("Test.txt").substr(std::string(kExport).size());
        // The two texts are searched as one, so the pattern line has to follow the overall cut
        // grade directly.
        EXPECT_NE(appended.find(std::string("IGI_CUT_Over=EX\r\n") + c.line), std::string::npos) << c.rows << appended;
    }
}

// Real spreadsheet files, read and written by the program's workbook layer.
struct RealWorkbook : StoneProgram {
    std::filesystem::path out = root.path() / "out";
    std::filesystem::path book = out / "VuvideExport.xls";
    RealWorkbook() {
        // This replaces the in-memory starter that the base constructor set, so the books in
        // sheets play no part in these tests.
        program.exports.startSpreadsheet = platform::xlsxSpreadsheetApp;
        std::filesystem::create_directories(out);
        makeOvalClassDb(*this);
        settings({out.string(), "", "", "0", "", "Row", "0", "0", "", "1"});
        write("Template_GIA.xls", "");
        edit(home() / "Template_GIA.xls",
             {{2, 1, "Key"}, {2, 2, "Name"}, {2, 3, "Dec"}, {3, 1, "TABLE_PC"}, {3, 2, "TABLE_PC"}});
        // Creates a file of zero bytes. The workbook layer accepts it as a workbook without cells,
        // so the first export starts in row 1; a file with foreign content is refused instead.
        std::ofstream(book, std::ios::binary).flush();
    }
    struct Cell {
        int row, column;
        const char* text;
    };
    // The file has to exist already, which is why the template is written empty first. Closing
    // with true keeps the changes; there is no separate save.
    static void edit(const std::filesystem::path& file, std::initializer_list<Cell> cells) {
        auto app = platform::xlsxSpreadsheetApp();
        auto& wb = app->open(file);
        for (const Cell& c : cells) wb.firstSheet().setText(c.row, c.column, c.text);
        wb.close(true);
    }
    // A new application is started for each read, so the value comes from the file on disk and not
    // from a workbook the export still held.
    std::string cell(int row, int column) {
        auto app = platform::xlsxSpreadsheetApp();
        return app->open(book).firstSheet().cell(row, column);
    }
    size_t gradeLineCopies() {
        const std::string text = read("Test.txt");
        size_t n = 0;
        // The search resumes one character after each hit, so it moves on to the next copy and
        // ends when none is left.
        for (size_t at = text.find("IGI_CUT_Over="); at != std::string::npos; at = text.find("IGI_CUT_Over=", at + 1))
            ++n;
        return n;
    }
};

TEST(StoneDataWorkbook, EachExportWritesTheWholeWorkbookThenAppendsItsLines) {
    RealWorkbook t;
    std::vector<size_t> copies;
    for (const char* id : {"S-1", "S-2"}) {
        // The window is fetched anew in each round because the previous export closed it.
        auto& w = t.window();
        w.txtStoneID.setText(id);
        w.ExportData();
        EXPECT_TRUE(t.dialogs.prompts().empty()) << id;
        copies.push_back(t.gradeLineCopies());
    }
    // Without this check a count of zero would satisfy the doubling below, since twice nothing is
    // still nothing.
    EXPECT_GT(copies[0], 0u);
    EXPECT_EQ(copies[1], 2 * copies[0]) << "each export appends its lines once";
    EXPECT_EQ(t.cell(1, 1), "S-1");
    EXPECT_EQ(t.cell(2, 1), "S-2");
    EXPECT_EQ(t.cell(2, 5), "57.52");
    std::ifstream in(t.book, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Searching backwards from position 0 can match only at the very start, so this tests how the
    // file begins. Entry names are stored uncompressed in a zip package, so the sheet's name can
    // be found in the raw bytes.
    EXPECT_EQ(bytes.rfind("PK\x03\x04", 0), 0u) << "a spreadsheet file (a zip package)";
    EXPECT_NE(bytes.find("xl/worksheets/sheet1.xml"), std::string::npos);
}

// The export workbook is found in any spelling of its name, as every name the program
// looks up is; no second workbook is written beside it.
TEST(StoneDataWorkbook, TheExportWorkbookIsFoundInAnySpellingOfItsName) {
    RealWorkbook t;
    const auto spelt = t.out / "vuvideexport.XLS";
    std::filesystem::rename(t.book, spelt);
    // The helper cell() opens this path, so it has to follow the renamed file for the read below
    // to work.
    t.book = spelt;
    t.window().txtStoneID.setText("S-1");
    t.window().ExportData();
    EXPECT_TRUE(t.dialogs.prompts().empty());
    EXPECT_EQ(t.cell(1, 1), "S-1");
    // One entry in the folder proves that the renamed workbook was written in place.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(t.out), {}), 1);
}

TEST(StoneDataWorkbook, AnExportThatWritesNoWorkbookAppendsNothing) {
    struct Case {
        const char* what;
        std::function<void(RealWorkbook&)> spoil;
    };
    // Each change is made after the fixture is complete and before the export. The last one goes
    // through the window's own box, so it opens the window earlier than the others do.
    const Case cases[] = {
        {"no workbook", [](RealWorkbook& t) { std::filesystem::remove(t.book); }},
        {"no template", [](RealWorkbook& t) { std::filesystem::remove(t.home() / "Template_GIA.xls"); }},
        {"a file that is no workbook",
         [](RealWorkbook& t) { std::ofstream(t.book, std::ios::binary) << "made elsewhere"; }},
        {"no export folder", [](RealWorkbook& t) { t.window().TxtExport.setText((t.out / "gone").string()); }},
    };
    for (const auto& c : cases) {
        RealWorkbook t;
        c.spoil(t);
        t.window().ExportData();
        EXPECT_EQ(t.read("Test.txt"), kExport) << c.what;
        EXPECT_EQ(t.dialogs.prompts().size(), 1u) << c.what;
        // The window stays open after a failed export, unlike after a successful one, so the
        // entries are still there for another try.
        EXPECT_TRUE(t.window().isLoaded()) << c.what;
    }
    RealWorkbook t;
    std::ofstream(t.book, std::ios::binary) << "made elsewhere";
    t.window().ExportData();
    std::ifstream in(t.book, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "made elsewhere")
        << "a workbook it cannot read is never overwritten";
}

}  // namespace
}  // namespace facetrix
