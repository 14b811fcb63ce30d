// The GIA symmetry window: the load's two passes over the table, the grid with the
// border marks and colours of each symmetry row, the labels above it, its buttons and
// keys, and the recut-in-symmetry buttons its unload sets on the main window.

#include "symmetry/gia_symmetry_window.h"

#include "common/app_state.h"
#include "common/border_buttons.h"
#include "common/common_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/recut_state.h"
#include "common/result_panel.h"
#include "common/round_off.h"
#include "common/symmetry_state.h"
#include "common/window_print.h"
#include "engines/engine_state.h"
#include "engines/gia/export_values.h"
#include "engines/gia/facetware_cells.h"
#include "engines/gia/gia_state.h"
#include "engines/gia/gia_symmetry_tables.h"
#include "engines/symmetry_ladders.h"
#include "forms/forms.h"
#include "input/borderline_state.h"
#include "input/input_state.h"
#include "platform/fs.h"
#include "platform/hooks.h"
#include "program.h"
#include "symmetry/gia_symmetry_step.h"
#include "symmetry/symmetry_border_grid.h"
#include "vb/number.h"
#include "vb/text.h"

namespace facetrix {

namespace {

// Grades the loaded stone's symmetry as part of loading a form, so the results in
// program_.symmetry stand even if the window is not looked at. Form_Load opens the GIA class
// database, empties what the last load kept and sends the scan export twice through gradePass,
// which fills the shared tables, copies them to the grid and has the border allowances laid out
// for the next pass. SetLimitColor compares grade serials, a higher one being the worse class, and
// leaves its marks in program_.borderline. Form_Unload turns the finished grade into the main
// window's recut buttons, so the load has to come first.
constexpr forms::Color kDegrade = forms::rgb(255, 205, 201);
constexpr forms::Color kUpgrade = forms::rgb(180, 255, 211);
constexpr forms::Color kSame = forms::rgb(220, 220, 220);
constexpr forms::Color kBlack = forms::rgb(0, 0, 0);

forms::Font fontOf(const char* name, double size, bool bold) { return {name, size, bold, false, false}; }

}  // namespace

FrmSymData_GIA::FrmSymData_GIA(Program& program) : Form("FrmSymData_GIA"), program_(program) {
    setCaption("GIA CUT & SYMMETRY GRADE DETAILS");
    setBorderStyle(forms::FormBorder::FixedSingle);
    setMinButton(false);
    setMaxButton(false);
    // Lets the form see a key before the focused button does; without it Form_KeyDown would miss
    // Escape and Return while a button has the focus.
    setKeyPreview(true);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    Move(0, 0, 17040, 9195);
    setFont(fontOf("Tahoma", 9.75, true));

    // One label of the strip. A back of -1 leaves the label's own background, and left must rise
    // from entry to entry because each width is taken from the next entry.
    struct Top {
        forms::Label& label;
        const char* caption;
        const char* tip;
        double left;
        forms::Color back;
        bool tahoma;
    };
    const forms::Color pink = forms::rgb(255, 192, 255), green = forms::rgb(128, 255, 128);
    const Top top[] = {
        {originalCaption, "ORG", "", 240, -1, true},
        {fieldCaptions[0], "Wt", "", 1200, -1, false},
        {originalWeight, "0.00", "Original_Weight", 1800, pink, false},
        {fieldCaptions[1], "Cut", "", 3240, -1, false},
        {originalCutGrade, "GIA-E", "Orginal_Cut_Grade", 3960, pink, false},
        {fieldCaptions[2], "Sym", "", 5400, -1, false},
        {ASYMM, "GIA-E", "Orginal_Symmetry_Grade", 6240, pink, false},
        {recutCaption, "RECUT", "", 7680, -1, true},
        {fieldCaptions[3], "Wt", "", 8880, -1, false},
        {recutWeight, "0.00", "Recut_Weight", 9480, green, false},
        {fieldCaptions[4], "Cut", "", 11160, -1, false},
        {recutCutGrade, "GIA-E", "Recut_Cut_Grade", 11880, green, false},
        {fieldCaptions[5], "Sym", "", 13320, -1, false},
        {recutSymmetryGrade, "GIA-E", "Recut_Symmetry_Grade", 14160, green, false},
    };
    // Each label reaches to the next one along the strip.
    for (std::size_t i = 0; i < std::size(top); ++i) {
        const Top& t = top[i];
        // The last label ends at 16800. The weight label at 1800, followed by one at 3240, becomes
        // 3240 - 1800 - 60 = 1380 wide, the 60 being the gap.
        const double right = i + 1 < std::size(top) ? top[i + 1].left : 16800;
        t.label.setCaption(t.caption);
        t.label.setToolTipText(t.tip);
        t.label.Move(t.left, 120, right - t.left - 60, 375);
        t.label.setFont(t.tahoma ? fontOf("Tahoma", 9.75, true) : fontOf("Times New Roman", 15.75, true));
        if (t.back != -1) t.label.setBackColor(t.back);
    }
    sideDivider.setEnds(7620, 0, 7620, 600);
    sideDivider.setBorderWidth(5);
    // Indexed by the divider's own Index, so it needs one position for each of the control array's
    // indices 0 to 6.
    const double lines[] = {3180, 5340, 120, 1140, 8820, 11100, 13260};
    for (auto& line : fieldDividers) line.setEnds(lines[line.Index()], 0, lines[line.Index()], 600);

    MSF.Move(120, 600, 16695, 7725);
    printButton.setCaption("Print");
    printButton.setToolTipText("Print this Report");
    printButton.setFont(fontOf("Tahoma", 12, true));
    printButton.Move(2280, 8520, 3735, 495);
    printButton.Click = [this] { Command1_Click(); };
    Cmd_GIA_SYM.setCaption("GIA SYMMETRY DOCUMENTATION");
    Cmd_GIA_SYM.setToolTipText("Click here to see the GIA Symmtry documentation");
    Cmd_GIA_SYM.Move(7320, 8520, 3615, 495);
    Cmd_GIA_SYM.Click = [this] { Cmd_GIA_SYM_Click(); };
}

// Only grades 0 to 4 have a place in the cache; any other, such as the -1 that fillGrid asks for
// when the recut target is 0, is looked up each time and never used as an index. The GIA
// connection must be open before the first call.
std::string FrmSymData_GIA::className(int16_t grade) {
    auto lookUp = [&] {
        return program_.engines.GradeTables().eClassName(grade, program_.engines.databases().labConnection(lab::GIA));
    };
    if (grade < 0 || grade > 4) return lookUp();
    auto& cached = classNames_[static_cast<std::size_t>(grade)];
    if (!cached) cached = lookUp();
    return *cached;
}

void FrmSymData_GIA::Form_Load() {
    if (!program_.input.StoneLoaded) return;
    if (!giaSymmetryGraded(program_)) return;
    auto& engines = program_.engines;
    engines.GradeTables().OpenConnection(lab::GIA);
    // Leaving here keeps the grade and tables of the step before, since nothing has been reset
    // yet.
    if (engines.databases().labConnection(lab::GIA).connectionText().empty()) return;
    classNames_ = {};
    // gradeRows works the figures out only when this list is empty, so without the clearing it
    // would grade the previous stone's deviations.
    rowFigures_.clear();
    // gradeRows starts from this grade and only ever raises it. A worse grade left by an earlier
    // stone would otherwise stay as this one's.
    program_.symmetry.SymGrade = 0.0;

    if (!stoneHasScanExport(program_.input)) {
        // This branch still runs on to the labels and the record below; the colouring loop then
        // finds "-" in the class cells and paints nothing.
        showNotMeasured();
    } else {
        // The scan export is read once per load; it does not change while the load runs.
        const ExportValues values(program_);
        // Both lambdas hold values by reference, so neither may be kept beyond this block.
        const ExportKey key = [&values](std::string_view name) { return values(name); };
        const ExportKeyMeasured measured = [&values](std::string_view name) { return values.measured(name); };
        // The FacetWare figures of the stone shown go in first, as after the FacetWare
        // record: the symmetry record stored below copies them, so it holds this stone and
        // not the one of the step before. A stone without a diameter grades no row and
        // leaves every row as it was.
        if (!symmetryDiameterMissing(key("DIAMETER_MM_MIN"), key("DIAMETER_MM_MAX"))) fillFacetWareCells(program_);
        // The first pass grades with whatever allowances are already there and ends by laying out
        // new ones; the second repeats the minus and plus grades with those. The deviations are
        // not worked out again, so the rows' own grades come out the same. A missing diameter ends
        // the whole load, leaving labels, record and colours untouched.
        for (int pass = 1; pass <= 2; ++pass)
            if (!gradePass(key, measured)) return;
    }

    // After the passes: the labels of both sides, the FacetWare symmetry record, and
    // the class cells coloured by their minus-side class.
    const auto& P = program_.input.StoneParams;
    originalWeight.setCaption("C" + P[stone::Weight]);
    recutWeight.setCaption("C" + P[stone::EstimatedWeight]);
    originalCutGrade.setCaption(program_.recut.panel.loadedGrade());
    recutCutGrade.setCaption(program_.grading.panel[panelRow::Overall]);
    data_sym_enter(program_, program_.common.ReportConnection);
    const auto& table = program_.symmetry.SymDetailTable;
    // Has to follow the passes, because SetLimitColor paints column 5 grey each time. Rows 17 to
    // 21 carry no grade and are skipped. Table row 0 with a minus class of "GIA-G" turns grid row
    // 1 green, the heading taking grid row 0; a class not named here keeps the grey.
    for (std::size_t r = 0; r <= 22; ++r) {
        if (r > 16 && r < 22) continue;
        const std::string& minus = table[r][7];
        forms::Color colour = -1;
        if (minus == "GIA-V") colour = forms::rgb(255, 255, 0);
        if (minus == "GIA-G") colour = forms::rgb(0, 255, 0);
        if (minus == "GIA-F") colour = forms::rgb(0, 0, 255);
        if (minus == "GIA-P") colour = forms::rgb(255, 0, 0);
        if (colour == -1) continue;
        MSF.setRow(static_cast<int>(r) + 1);
        MSF.setCol(5);
        MSF.setCellBackColor(colour);
    }
}

// The recut side comes before fillGrid, which reads both tables, and the allowances come last so
// that they act on the following pass and not on this one.
bool FrmSymData_GIA::gradePass(const ExportKey& key, const ExportKeyMeasured& measured) {
    if (!gradeRows(key, measured)) return false;
    if (program_.symmetry.SymRecutRequested) recutPass(key);
    fillGrid();
    // The symmetry allowances the next pass grades with.
    LimitGridLayout_sym::LayoutSymGrid(program_);
    return true;
}

// The thirteen headings are columns 0 to 12, in the order writeGridRows fills them. The widths add
// up to 2700 + 3 * 1000 + 4 * 1400 + 5 * 1000 = 16300, within the grid's 16695. Only the heading
// row is left at the end.
void FrmSymData_GIA::layoutGrid() {
    MSF.setFormatString(
        "PARAMETERS|^ORG_VAL|^ORG_DEV|^GIA_RND|^ - GRADE|^ORG_GRADE|^ + "
        "GRADE|^REC_GRD|^REC_VAL|^REC_DEV|^REC_RND|^R_MIN|^R_MAX");
    MSF.setColWidth(0, 2700);
    for (int c = 1; c <= 12; ++c) MSF.setColWidth(c, c <= 3 || c >= 8 ? 1000 : 1400);
    MSF.setRows(1);
}

// The 24 rows are the heading and table rows 0 to 22. Pass marked as false when the serial cells 9
// to 11 are empty, as showNotMeasured does, since marking converts them to numbers.
void FrmSymData_GIA::writeGridRows(bool marked) {
    const auto& table = program_.symmetry.SymDetailTable;
    const auto& recut = program_.symmetry.RecutSymDetailTable;
    // One grid row per table row, the grid grown once rather than a row at a time.
    MSF.setRows(24);
    for (std::size_t r = 0; r <= 22; ++r) {
        const auto& a = table[r];
        const auto& b = recut[r];
        const std::string cells[] = {a[0], a[1], a[2], a[3], a[4],
                                     a[7], a[8], b[0], b[1], vb::Format(std::string_view(b[2]), "0.00"),
                                     b[3], b[4], b[5]};
        for (int c = 0; c < static_cast<int>(std::size(cells)); ++c)
            MSF.setTextMatrix(static_cast<int>(r) + 1, c, cells[c]);
        // Comes after the cell texts because SetLimitColor writes columns 4 to 6 anew, as minus,
        // own and plus class.
        if (marked && (r <= 16 || r == 22))
            SetLimitColor(vb::CSng(a[9]), vb::CSng(a[10]), vb::CSng(a[11]), static_cast<float>(r + 1));
    }
}

void FrmSymData_GIA::fillGrid() {
    auto& symmetry = program_.symmetry;
    auto& table = symmetry.SymDetailTable;
    auto& recut = symmetry.RecutSymDetailTable;
    layoutGrid();

    // The offsets as worked out, with three decimals; the names of the rows that are
    // not graded, with their value cells emptied.
    for (std::size_t r = symRow::TableOffset; r <= symRow::TableCuletOffset; ++r) {
        // Replaces the two-decimal scanner value, or its "-", by the deviation text: with "0.456"
        // in cell 3, cells 1 and 2 read "0.456" too.
        table[r][2] = table[r][3];
        table[r][1] = table[r][3];
    }
    table[symRow::Twist][0] = "ALN";
    table[symRow::TableEdge][0] = "TEV";
    for (std::size_t r = symRow::Culet; r <= symRow::PaintingSum; ++r) {
        for (std::size_t c = 2; c <= 4; ++c) table[r][c].clear();
        for (std::size_t c = 2; c <= 5; ++c) recut[r][c].clear();
    }
    for (std::size_t i = 0; i < 5; ++i) table[symRow::Culet + i][0] = kNamedSymmetryRows[i];
    // Fills the rounded recut deviation before the grid copies it: "1.23" gives "1.2", while an
    // empty cell or "-" gives "0.0".
    for (std::size_t r = 0; r <= 16; ++r) {
        const std::string& deviation = recut[r][2];
        const double rounded =
            deviation.empty() || deviation == "-" ? 0 : xPublicVar::RoundOff(vb::Variant(deviation), 1);
        recut[r][3] = vb::Format(rounded, "0.0");
    }

    writeGridRows(true);

    ASYMM.setCaption(table[symRow::Overall][4]);
    // The target lies one above the grade it names, so a target of 2 shows the class of grade 1.
    const std::string N = className(static_cast<int16_t>(symmetry.SymRecutTarget - 1));
    recutSymmetryGrade.setCaption(N);
    // Stored after the rows were written, so the grid can show this name at the earliest in the
    // next pass.
    recut[symRow::Overall][0] = N;
}

// With an own grade of 1, a minus grade of 0 and a plus grade of 2, the row gets "-u" on the
// upgrade colour in column 4 and "+d" on the degrade colour in column 6. RowIndex counts the
// heading, so the overall row arrives as 23 and both mark lists need an index 22.
void FrmSymData_GIA::SetLimitColor(float CurGrade, float MinLimitGrade, float MaxLimitGrade, float RowIndex) {
    const int row = vb::CInt(static_cast<double>(RowIndex));
    const std::size_t k = static_cast<std::size_t>(row - 1);
    auto& borderline = program_.borderline;
    // The class names come through the GIA database the load opened; nothing on the load
    // closes it, so it is not reopened for each row.
    const int16_t cur = vb::CInt(static_cast<double>(CurGrade));
    const int16_t low = vb::CInt(static_cast<double>(MinLimitGrade));
    const int16_t high = vb::CInt(static_cast<double>(MaxLimitGrade));
    MSF.setTextMatrix(row, 4, className(low));
    MSF.setTextMatrix(row, 5, className(cur));
    MSF.setTextMatrix(row, 6, className(high));

    MSF.setRow(row);
    MSF.setCol(4);
    MSF.setCellFontBold(true);
    if (MinLimitGrade > CurGrade) {
        borderline.SymBorderMarksMinus.at(k) = "-d";
        MSF.setCellBackColor(kDegrade);
        markSymmetryBorder(program_, BorderShift::Degrades, kDegrade);
    } else if (MinLimitGrade < CurGrade) {
        borderline.SymBorderMarksMinus.at(k) = "-u";
        MSF.setCellBackColor(kUpgrade);
        markSymmetryBorder(program_, BorderShift::Upgrades, kUpgrade);
    } else {
        // Equal grades must clear the mark, or one from an earlier pass or stone would stay on
        // this row.
        borderline.SymBorderMarksMinus.at(k).clear();
        MSF.setCellBackColor(kSame);
    }
    MSF.setCellForeColor(kBlack);

    MSF.setCol(5);
    MSF.setCellFontBold(true);
    MSF.setCellBackColor(forms::rgb(192, 192, 192));

    MSF.setCol(6);
    MSF.setCellFontBold(true);
    if (CurGrade < MaxLimitGrade) {
        markSymmetryBorder(program_, BorderShift::Degrades, kDegrade);
        borderline.SymBorderMarksPlus.at(k) = "+d";
        MSF.setCellBackColor(kDegrade);
    } else if (CurGrade > MaxLimitGrade) {
        borderline.SymBorderMarksPlus.at(k) = "+u";
        markSymmetryBorder(program_, BorderShift::Upgrades, kUpgrade);
        MSF.setCellBackColor(kUpgrade);
    } else {
        borderline.SymBorderMarksPlus.at(k).clear();
        MSF.setCellBackColor(kSame);
    }
    MSF.setCellForeColor(kBlack);
}

void FrmSymData_GIA::Cmd_GIA_SYM_Click() {
    platform::runHookOrSay(program_.folder, program_.dialogs(), "Gia_sym.bat", "GIA SYMMETRY DOCUMENTATION");
}

void FrmSymData_GIA::Command1_Click() { printWindow(program_, *this); }

void FrmSymData_GIA::Form_KeyDown(int& keyCode, int /*shift*/) {
    if (keyCode == forms::KeyCodes::Escape || keyCode == forms::KeyCodes::Return) Unload();
}

void FrmSymData_GIA::Form_Unload(int& /*cancel*/) {
    // The same test as in Form_Load: where the load graded nothing, the serial and the recut
    // buttons are left alone.
    if (!giaSymmetryGraded(program_)) return;
    // Set before the call below, which reads the serial back to decide which recuts are allowed.
    program_.gia.GiaCutSerial = program_.app.StartGiaSerial;
    program_.app.windowViews->enableSymmetryRecuts(symmetryRecutButtons(
        program_.gia.GiaCutSerial, vb::CInt(program_.symmetry.SymGrade.toNumber()), program_.input.SemiPolishedFlag));
}

}  // namespace facetrix
