// The grade range window (the better classes of one parameter with their bounds,
// from which a double-click applies a value), the girdle description window and the
// culet window, and the two routines that fill the range window.

#include "engines/grade_range_windows.h"

#include "common/laboratory.h"
#include "common/leading_number.h"
#include "engines/engine_state.h"
#include "forms/forms.h"
#include "platform/fs.h"
#include "program.h"
#include "vb/failure.h"
#include "vb/number.h"

#include <cmath>
#include <optional>
#include <string>

namespace facetrix {

namespace {

// Shows grading bands in three windows and hands a double-clicked bound of the range or girdle
// window to the main window. The two xPublicVar routines query the serials below the stone's, fill
// the grid of FrmTHT and show it; the arrIndex they set tells the double-click which parameter to
// change. The girdle window fills its grid while loading, and the culet window fills its lists
// when a laboratory button is clicked. Both range routines use the one GradeRangeRecordset of the
// engine state, so each closes it before starting its own query.
constexpr int kEscape = 27;

// Plain formatting for the culet lists, whose values are only displayed; bounds that a
// double-click can apply go through boundInBand.
std::string twoDecimals(const vb::Variant& value) { return vb::Format(value.toNumber(), "0.00"); }

// A band's bound as the value with two decimals inside the band, as the stone's values are
// kept: a lower bound rounded up, an upper one down (a "Medium" girdle up to 2.049 shows
// and applies 2.04, not 2.05, the first value of the next band).
enum class Bound { Low, High };
// Works in whole hundredths. A lower bound of 2.041 becomes 204.1, is raised to 205 and shows
// 2.05; an upper bound of 2.049 becomes 204.9, is cut to 204 and shows 2.04.
std::string boundInBand(const vb::Variant& value, Bound bound) {
    const double hundredths = value.toNumber() * 100;
    // Without the slack an upper bound of 0.29 would be cut to 28 hundredths and show 0.28. It
    // works the other way for lower bounds: 1.1 x 100 lies just above 110 and would be raised to
    // 1.11.
    constexpr double kSlack = 1e-6;  // the binary form of 0.29 x 100 lies below 29
    const double inBand = bound == Bound::Low ? std::ceil(hundredths - kSlack) : std::floor(hundredths + kSlack);
    return vb::Format(inBand / 100, "0.00");
}

// The number a double-click on the grid's current cell gives: none on a header or the class
// names (a fixed row or column, which a click also makes current) or on an empty cell.
std::optional<double> clickedBound(const forms::Grid& grid) {
    // Uses the grid's own fixed counts, so one test fits both the range grid (a fixed name column)
    // and the girdle grid (two fixed rows, no fixed column).
    if (grid.Row() < grid.FixedRows() || grid.Col() < grid.FixedCols()) return std::nullopt;
    const std::string text = grid.TextMatrix(grid.Row(), grid.Col());
    // Tested before the conversion, so that blank cells and text give no value and never reach
    // CDbl.
    if (!isPlainNumber(text)) return std::nullopt;
    return vb::CDbl(text);
}

// A host without a main window gives a failure here, so the double-click handlers can use the
// reference without a test of their own.
SuggestionWindow& mainWindow(Program& program) {
    SuggestionWindow* window = program.engines.host().suggestionWindow();
    if (!window) throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall, "The main window is not there");
    return *window;
}

}  // namespace

FrmTHT::FrmTHT(Program& program) : Form("FrmTHT"), program_(program) {
    setCaption("Total Height");
    setBorderStyle(forms::FormBorder::FixedDialog);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    // Lets the form see key presses before the focused grid does, which is what makes Escape close
    // the window.
    setKeyPreview(true);
    Move(0, 0, 3400, 3600);
    MSF.Move(60, 60, 3180, 3000);
    MSF.setCols(3);
    // The class names stand in this fixed column, so clickedBound gives no value for them.
    MSF.setFixedCols(1);
    MSF.DblClick = [this] { MSF_DblClick(); };
}

// Also called by both range routines before they fill the list. In the format string a bar
// separates the columns and ^ centres one.
void FrmTHT::setUpGrid() {
    MSF.setFormatString("Grade|^Min|^Max");
    MSF.setColWidth(0, 1300);
    MSF.setColWidth(1, 800);
    MSF.setColWidth(2, 800);
}

void FrmTHT::Form_Load() { setUpGrid(); }

void FrmTHT::Form_KeyDown(int& keyCode, int) {
    if (keyCode == kEscape) Unload();
}

// The value goes to the parameter in arrIndex, and the window closes after one value has been
// applied.
void FrmTHT::MSF_DblClick() {
    // A list without a data row, a class name or a header has no value to apply.
    const auto value = clickedBound(MSF);
    if (!value) return;
    mainWindow(program_).UpdateFieldData(arrIndex, *value);
    Unload();
}

FrmGrdDesc::FrmGrdDesc(Program& program) : Form("FrmGrdDesc"), program_(program) {
    setCaption("Girlde Description Grading Details");
    setBackColor(forms::rgb(255, 255, 255));
    setBorderStyle(forms::FormBorder::FixedDialog);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setKeyPreview(true);
    Move(0, 0, 8600, 6000);
    headerPicture.Move(120, 120, 1200, 900);
    titleLabel.Move(1500, 120, 5000, 300);
    titleLabel.setCaption("GIRDLE DESCRIPTION");
    tableTitleLabel.Move(1500, 600, 5000, 300);
    tableTitleLabel.setCaption("GIRDLE DESCRIPTION TABLE");
    MSF.Move(120, 1140, 8280, 3900);
    MSF.setCols(7);
    // The first heading row names the girdle part and the second says MIN or MAX. Both are fixed,
    // so a double-click on them applies nothing.
    MSF.setFixedRows(2);
    MSF.setFixedCols(0);
    closeButton.Move(7080, 5160, 1320, 420);
    closeButton.setCaption("CLOSE");
    closeButton.Click = [this] { Command1_Click(); };
    MSF.DblClick = [this] { MSF_DblClick(); };
}

// Reads three tables in step, so that record n of the bone and narrow tables lands beside record n
// of the bezel table. The loop ends with the bezel table alone: the other two need at least as
// many records, with IDs in the same order.
void FrmGrdDesc::Form_Load() {
    MSF.setFormatString("DESCRIPTION|^BEZEL|^BEZEL|^BONE|^BONE|^NARROW|^NARROW");
    const char* second[] = {"", "MIN", "MAX", "MIN", "MAX", "MIN", "MAX"};
    for (int c = 0; c < 7; ++c) MSF.setTextMatrix(1, c, second[c]);
    // Row 0 carries each part name twice; merging joins the equal neighbours into one heading over
    // its MIN and MAX columns.
    MSF.setMergeCells(forms::GridMerge::Free);
    MSF.setMergeRow(0, true);
    MSF.setColWidth(0, 3070);
    for (int c = 1; c <= 6; ++c) MSF.setColWidth(c, 850);

    if (!fnc_) fnc_ = &program_.engines.GradeRangeTables();
    // Comes before the queries because labConnection by itself only creates the connection object
    // and does not open it.
    fnc_->OpenConnection(lab::GIA);
    db::Connection& con = program_.engines.databases().labConnection(lab::GIA);
    db::Recordset bezel, bone, narrow;
    bezel.open(con, "SELECT * FROM GIRDLE_DESC_BEZEL ORDER BY ID");
    bone.open(con, "SELECT * FROM GIRDLE_DESC_Bone ORDER BY ID");
    narrow.open(con, "SELECT * FROM GIRDLE_DESC_NARROW ORDER BY ID");
    // Drops the data rows and keeps the two heading rows, so the grid is filled from the top.
    MSF.setRows(2);
    const forms::Color colours[] = {forms::rgb(227, 222, 213), forms::rgb(128, 255, 217), forms::rgb(203, 216, 245)};
    while (!bezel.isEOF()) {
        MSF.setRows(MSF.Rows() + 1);
        const int row = MSF.Rows() - 1;
        MSF.setTextMatrix(row, 0, bezel.field("Description").toText());
        MSF.setTextMatrix(row, 1, boundInBand(bezel.field("MIN"), Bound::Low));
        MSF.setTextMatrix(row, 2, boundInBand(bezel.field("MAX"), Bound::High));
        MSF.setTextMatrix(row, 3, boundInBand(bone.field("MIN"), Bound::Low));
        MSF.setTextMatrix(row, 4, boundInBand(bone.field("MAX"), Bound::High));
        MSF.setTextMatrix(row, 5, boundInBand(narrow.field("MIN"), Bound::Low));
        MSF.setTextMatrix(row, 6, boundInBand(narrow.field("MAX"), Bound::High));
        // The cell colour applies to the current cell, so row and column are set before each
        // colouring.
        MSF.setRow(row);
        for (int c = 1; c <= 6; ++c) {
            MSF.setCol(c);
            // Integer division gives one colour to each MIN/MAX pair: columns 1 and 2 take colour
            // 0, 3 and 4 colour 1, 5 and 6 colour 2.
            MSF.setCellBackColor(colours[(c - 1) / 2]);
        }
        bezel.moveNext();
        bone.moveNext();
        narrow.moveNext();
    }
}

void FrmGrdDesc::Form_KeyDown(int& keyCode, int) {
    if (keyCode == kEscape) Unload();
}

void FrmGrdDesc::MSF_DblClick() {
    // The index handed to SetData for each grid column. Entry 0 only fills the place of the
    // description column, which the check below turns away; a double-click in column 4, the bone
    // maximum, uses 22.
    static const int16_t indexOfColumn[] = {0, 14, 16, 20, 22, 26, 28};
    const int col = MSF.Col();
    if (col < 1 || col > 6) return;
    // The window stays open here, unlike the range window, so several bounds can be applied one
    // after another.
    if (const auto value = clickedBound(MSF)) mainWindow(program_).SetData(indexOfColumn[col], *value);
}

FrmCuletDesc::FrmCuletDesc(Program& program) : Form("FrmCuletDesc"), program_(program) {
    setCaption("Culet Cut Grade and Description");
    setBorderStyle(forms::FormBorder::FixedDialog);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setKeyPreview(true);
    Move(0, 0, 9000, 5400);
    titleLabel.Move(120, 120, 8600, 360);
    titleLabel.setCaption("CULET DESCRIPTION");
    CrLab.Move(120, 540, 2000, 300);
    culetGradeCaption.Move(120, 900, 4200, 300);
    culetGradeCaption.setCaption("Culet Grade");
    culetDescriptionCaption.Move(4560, 900, 4200, 300);
    culetDescriptionCaption.setCaption("Culet Description");
    LviewGrade.Move(120, 1260, 4200, 3000);
    LviewDesc.Move(4560, 1260, 4200, 3000);
    // Both lists get the same three columns, because DataUpdate writes a name and subitems 1 and 2
    // to each.
    for (forms::ListView* view : {&LviewGrade, &LviewDesc}) {
        view->addColumn("Class / Grade", 1800);
        view->addColumn("Minimum", 1100);
        view->addColumn("Maximum", 1100);
    }
    BtnAGS.Move(120, 4440, 1320, 420);
    BtnAGS.setCaption("AGS");
    BtnGIA.Move(1560, 4440, 1320, 420);
    BtnGIA.setCaption("GIA");
    closeButton.Move(7440, 4440, 1320, 420);
    closeButton.setCaption("CLOSE");
    BtnAGS.Click = [this] { BtnAGS_Click(); };
    BtnGIA.Click = [this] { BtnGIA_Click(); };
    closeButton.Click = [this] { Command1_Click(); };
}

void FrmCuletDesc::BtnAGS_Click() {
    CrLab.setCaption("AGS");
    DataUpdate(1);
}

void FrmCuletDesc::BtnGIA_Click() {
    CrLab.setCaption("GIA");
    DataUpdate(2);
}

void FrmCuletDesc::Form_KeyDown(int& keyCode, int) {
    if (keyCode == kEscape) Unload();
}

// LB is the buttons' own numbering, not a connection number: 1 becomes connection 0 and 2 becomes
// connection 2. Any other value becomes -1, which labConnection does not accept.
void FrmCuletDesc::DataUpdate(int32_t LB) {
    const int n = LB == 1 ? 0 : LB == 2 ? 2 : -1;
    // Created on first use, then kept and owned by this window; the range routines use the engine
    // state's object instead.
    if (!fnc_) fnc_ = std::make_unique<MainFNC>(program_.engines.databases());
    fnc_->OpenConnection(static_cast<float>(n));
    db::Connection& con = program_.engines.databases().labConnection(n);
    // The second query below leaves rec_ open when the method ends, so the next button click has
    // to close it before reusing it.
    if (rec_.isOpen()) rec_.close();
    rec_ = db::Recordset();
    rec_.open(con, "SELECT * FROM CULET_DESCRIPTION");
    LviewGrade.clearItems();
    for (; !rec_.isEOF(); rec_.moveNext()) {
        forms::ListItem& item = LviewGrade.addItem(rec_.field("Description").toText());
        item.setSubItems(1, twoDecimals(rec_.field("MIN")));
        item.setSubItems(2, twoDecimals(rec_.field("MAX")));
    }
    rec_.close();
    rec_ = db::Recordset();
    rec_.open(con, "SELECT * FROM CULET");
    LviewDesc.clearItems();
    for (; !rec_.isEOF(); rec_.moveNext()) {
        forms::ListItem& item = LviewDesc.addItem(fnc_->eClassName(vb::CInt(rec_.field("Serial").toNumber()), con));
        item.setSubItems(1, twoDecimals(rec_.field("MIN")));
        item.setSubItems(2, twoDecimals(rec_.field("MAX")));
    }
}

namespace xPublicVar {

// The stone's own class is not listed, as the comparison is strict: serial 3 lists 0, 1 and 2. The
// grid is complete before the window is shown.
void ShowGradeRangeTable(Program& program, const std::string& table, int16_t serial, int16_t xLabs,
                         const std::string& caption, float arrIndex) {
    FrmTHT& window = program.forms.get<FrmTHT>(program);
    window.setUpGrid();
    MainFNC& fnc = program.engines.GradeRangeTables();
    fnc.OpenConnection(xLabs);
    db::Connection& con = program.engines.databases().labConnection(xLabs);
    db::Recordset& rs = program.engines.GradeRangeRecordset;
    if (rs.isOpen()) rs.close();
    rs = db::Recordset();
    // A table name cannot be bound as a query parameter, so it goes through checkedTable before it
    // joins the text; the serial is bound.
    rs.open(con, "SELECT * FROM " + con.checkedTable(table) + " WHERE Serial<?",
            {vb::Variant(static_cast<int>(serial))});
    window.setCaption(caption);
    // Leaves only the heading row, so nothing of an earlier list remains. Each record then adds
    // one row, whose index is the new row count less one.
    window.MSF.setRows(1);
    window.arrIndex = arrIndex;
    for (; !rs.isEOF(); rs.moveNext()) {
        window.MSF.setRows(window.MSF.Rows() + 1);
        const int row = window.MSF.Rows() - 1;
        window.MSF.setTextMatrix(row, 0, fnc.eClassName(vb::CInt(rs.field("Serial").toNumber()), con));
        window.MSF.setTextMatrix(row, 1, boundInBand(rs.field("MIN"), Bound::Low));
        window.MSF.setTextMatrix(row, 2, boundInBand(rs.field("MAX"), Bound::High));
    }
    window.Show(forms::ShowMode::Modal);
}

// Takes its bands from the class database, where one table holds every rule laboratory, so
// laboratory, parameter and shape all narrow the query. The result is an empty Variant on both
// ways out.
vb::Variant ShowUserGradeRangeTable(Program& program, const std::string& cfPara, int16_t serial,
                                    const std::string& eLabs, const std::string& caption, float arrIndex) {
    FrmTHT& window = program.forms.get<FrmTHT>(program);
    window.setUpGrid();
    window.setCaption(caption);
    window.MSF.setRows(1);
    window.arrIndex = arrIndex;
    // Without a laboratory name the grid has been reset, but no database is opened and no window
    // is shown.
    if (eLabs.empty()) return {};

    db::Connection classes;
    // The name is matched without regard to case, which matters on file systems that tell upper
    // from lower case.
    classes.openForReading(platform::findIgnoringCase(program.folder.path(), "Class.mdb"));
    db::Recordset& rs = program.engines.GradeRangeRecordset;
    if (rs.isOpen()) rs.close();
    rs = db::Recordset();
    // Sorting by serial puts the best class at the top of the list.
    rs.open(classes, "SELECT * FROM CutData WHERE Lab=? AND cfPara=? AND shape=? AND Serial<? ORDER BY Serial",
            {eLabs, cfPara, "Brilliant", vb::Variant(static_cast<int>(serial))});
    MainFNC& fnc = program.engines.GradeRangeTables();
    for (; !rs.isEOF(); rs.moveNext()) {
        window.MSF.setRows(window.MSF.Rows() + 1);
        const int row = window.MSF.Rows() - 1;
        // The names are looked up one serial lower than the band's serial.
        window.MSF.setTextMatrix(
            row, 0, fnc.eUserClassName(vb::CInt(rs.field("Serial").toNumber() - 1), eLabs, "Brilliant", classes));
        window.MSF.setTextMatrix(row, 1, boundInBand(rs.field("cMIN"), Bound::Low));
        window.MSF.setTextMatrix(row, 2, boundInBand(rs.field("cMAX"), Bound::High));
    }
    window.Show(forms::ShowMode::Modal);
    return {};
}

}  // namespace xPublicVar

}  // namespace facetrix
