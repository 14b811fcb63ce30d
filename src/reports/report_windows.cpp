// The report settings window: its design, how it is filled from the shape's rows and the
// options, the Default View rule, and its two commands "&Save" and "&Exit".

#include "forms/windows/report_windows.h"

#include "common/app_state.h"
#include "common/common_state.h"
#include "common/profile_readers.h"
#include "common/shape_names.h"
#include "forms/forms.h"
#include "input/input_state.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "program.h"
#include "reports/operator_message.h"
#include "reports/report_files.h"
#include "reports/report_settings.h"
#include "vb/step.h"
#include "vb/text.h"

namespace facetrix {

namespace {

// Builds the report settings window, fills it from the selected shape's rows and the program's
// options, and writes both back. Form_Load opens SettingsConnection, which loading and saving
// share until Form_Unload closes it. Picking a shape refills the report lists, the laboratory
// lists and then the stored settings, in that order. On the way out takeOptions copies the
// controls into the program's state before the options file is written; "&Save" then also replaces
// the shape's twelve rows, while "&Exit" leaves them alone.
const char* const ShapeNames[] = {"Brilliant", "Pear",           "Heart",          "Oval",     "Marquise",
                                  "Cushion",   "Princess",       "Emerald",        "Step Cut", "StepCut",
                                  "Radiant",   "Square Radiant", "Square StepCut", "Triangle", "Square Cushion",
                                  "Polish",    "Rough",          "Unknown"};
const char* const Zooms[] = {"25", "50", "75", "100", "150", "200", "300", "400"};

}  // namespace

// Each shape fills two entries of the list, the plain one at twice its index and "-Semi" right
// after it: "Pear" at index 1 gives 2, and the caller adds 1 for semi-polished. The result 30 is
// "Polish", index 15. Reordering ShapeNames moves these numbers, and the loop's 15 must stay the
// index of "Polish".
int shapeEntryOf(const std::string& cuttingType) {
    // The shape entries that a scan export can name; "Polish" for any other text.
    for (int i = 0; i < 15; ++i)
        if (isShape(cuttingType, ShapeNames[i])) return i * 2;
    return 30;
}

frmPrinterSetting::frmPrinterSetting(Program& program) : Form("frmPrinterSetting"), program_(program) {
    setCaption("Report Setting");
    Move(0, 0, 10350, 8070);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setStartUpPosition(2);
    cuttingNameCaption.setCaption("Cutting Name :");
    cuttingNameCaption.Move(120, 120, 1600, 375);
    cboCutting.Move(1800, 120, 2655, 375);
    cutLabCaption.setCaption("Cut Lab:");
    cutLabCaption.Move(4560, 120, 900, 375);
    cboCutLab.Move(5520, 120, 1700, 375);
    symLabCaption.setCaption("SYM Lab:");
    symLabCaption.Move(7320, 120, 900, 375);
    cboSymLab.Move(8280, 120, 1700, 375);
    chk_Previous.setCaption("Previous Version");
    chk_Previous.Move(120, 600, 2000, 300);
    // Both arrays go by the heading's control index, so a caption and its left edge must keep the
    // same position. The left edges repeat those of the columns placed in the loop below.
    const char* heads[] = {"Shot Cut", "Report Name ", "Default Zoom", "Default View", "Direct Print"};
    const int headLeft[] = {120, 1000, 6060, 7380, 8700};
    for (auto& head : Heads) {
        head.setCaption(heads[head.Index()]);
        head.Move(headLeft[head.Index()], 900, head.Index() == 0 ? 850 : 1230, 255);
    }
    const char* keys[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9-Q", "F10-Q", "F11-Q", "F12-Q"};
    // One line per key, 360 apart: the first starts at 1200, the twelfth at 1200 + 360 * 11 = 5160
    // and ends at 5490, above the loading label at 5760.
    for (int i = 0; i < 12; ++i) {
        const int top = 1200 + 360 * i;
        cmd[i].setCaption(keys[i]);
        cmd[i].Move(120, top, 800, 330);
        cboReportName[i].Move(1000, top, 5000, 330);
        cboZoom[i].Move(6060, top, 1260, 330);
        CboDirect[i].Move(7380, top, 1260, 330);
        CboDirectPrint[i].Move(8700, top, 1260, 330);
    }
    loadingLabel.setCaption("Loading report..Please wait");
    loadingLabel.setBackColor(0x0000C000);
    loadingLabel.setFontBold(true);
    loadingLabel.Move(120, 5760, 10000, 375);
    loadingLabel.setVisible(false);
    // The position in this list is the box number that LoadReportSettings, takeOptions and
    // Command1_Click use, so an entry moved here would change which setting a caption stands for.
    const struct {
        const char* caption;
        const char* tip;
    } boxes[] = {{"Export Data", "Export Data Automatically"},
                 {"User Data", "User Data Form Open?"},
                 {"Report Window", "Only Reports Window - No GUI"},
                 {"Multi grade", "Single Grading or Multi Lab All in One"},
                 {"Prn_Dlg", "Direct to printer (no Print Dialogue)"},
                 {"Print && Exit", "Print  & Exit"},
                 {"Border Check", "Border Line Checking required?"},
                 {"Extensive Border", "Extensive Borderline checking required?"},
                 {"USER LAB", "Faster Loading"},
                 {"Double Border", "Border Line Checking required?"},
                 {"Lock Lab", "Faster Loading"},
                 {"Min-Max", "Faster Loading"},
                 {"Stn_Chk", "Extensive Borderline checking required?"},
                 {"Table Border", "Border Line Checking required?"},
                 {"For Semi", "Border Line Checking required?"}};
    // Five columns of three.
    for (auto& box : chkopt) {
        const int i = box.Index();
        const auto& b = boxes[i];
        box.setCaption(b.caption);
        box.setToolTipText(b.tip);
        box.setFontBold(true);
        // Filled downwards: box 13 is in column 13 / 3 = 4 and row 13 % 3 = 1, so it lies at 8160,
        // 6540.
        box.Move(120 + (i / 3) * 2010, 6180 + (i % 3) * 360, 2000, 300);
    }
    LabelStar.setCaption("Star");
    LabelStar.Move(120, 7440, 500, 300);
    starLimitBox.Move(640, 7440, 700, 300);
    // The three limit texts set here stand until LoadReportSettings finds a row for the shape and
    // puts the program's own limits in their place.
    starLimitBox.setText("50.0");
    LabelUpper.setCaption("Upper");
    LabelUpper.Move(1440, 7440, 600, 300);
    upperLimitBox.Move(2040, 7440, 700, 300);
    upperLimitBox.setText("80.0");
    LabelLmt.setCaption("Stn_Lmt");
    LabelLmt.Move(2880, 7440, 900, 300);
    stoneLimitBox.Move(3840, 7440, 700, 300);
    stoneLimitBox.setText("99");
    saveButton[8].setCaption("&Save");
    saveButton[8].Move(6960, 7320, 1400, 495);
    cmdExit.setCaption("&Exit");
    cmdExit.Move(8520, 7320, 1400, 495);

    // Connected last, so none of these handlers can run while the controls are still being set up.
    cboCutting.Click = [this] { cboCutting_Click(); };
    CboDirect.on(&forms::ComboBox::Click, [this](int i) { CboDirect_Click(i); });
    CboDirect.on(&forms::ComboBox::KeyDown, [this](int i, int&, int) { CboDirect_KeyDown(i); });
    saveButton.on(&forms::CommandButton::Click, [this](int i) { Command1_Click(i); });
    cmdExit.Click = [this] { cmdExit_Click(); };
}

// The order matters: the connection is opened before anything reads settings, the window is shown
// before the lists are filled so that the loading label can be seen, and the shape is selected
// before its settings are loaded.
void frmPrinterSetting::Form_Load() {
    using vb::step;
    step([&] {
        if (SettingsConnection.isOpen()) SettingsConnection.close();
    });
    step([&] { SettingsConnection.open(program_.folder.find("Reports.mdb")); });
    step([&] {
        Show();
        loadingLabel.setVisible(true);
    });
    step([&] {
        // Plain and semi entries must alternate, since shapeEntryOf counts two entries to a shape.
        for (int i = 0; i < 18; ++i) {
            cboCutting.AddItem(ShapeNames[i]);
            cboCutting.AddItem(std::string(ShapeNames[i]) + "-Semi");
        }
    });
    step([&] {
        for (int i = 0; i < 12; ++i) {
            cboReportName[i].Clear();
            cboZoom[i].Clear();
            CboDirect[i].Clear();
            CboDirectPrint[i].Clear();
            for (const char* zoom : Zooms) cboZoom[i].AddItem(zoom);
            for (auto* box : {&CboDirect[i], &CboDirectPrint[i]}) {
                box->AddItem("Yes");
                box->AddItem("No");
            }
        }
    });
    // Stays selected if reading the cutting type below fails.
    step([&] { cboCutting.setListIndex(0); });
    step([&] {
        const std::string cutting = xProfileString::ReadNumericalParameter(program_, "CUTTING_TYPE");
        // For "Pear" this selects entry 2, or 3 ("Pear-Semi") when the semi-polished flag is set;
        // an unrecognised type gives "Polish" or "Polish-Semi".
        cboCutting.setListIndex(shapeEntryOf(cutting) + (program_.input.SemiPolishedFlag != 0 ? 1 : 0));
    });
    step([&] {
        // Here the lists take the names of the whole report folder; listShapeReports narrows them
        // to one shape.
        for (const auto& name : reportFolderFiles(program_))
            for (int i = 0; i < 12; ++i) cboReportName[i].AddItem(name);
    });
    step([&] { LoadReportSettings(); });
    step([&] { loadingLabel.setVisible(false); });
}

void frmPrinterSetting::Form_Unload(int& /*cancel*/) {
    vb::step([&] {
        if (SettingsConnection.isOpen()) SettingsConnection.close();
    });
}

// Offers the reports whose names begin with the selected entry. For "Pear", "Pear_A" is kept and
// "Pear-Semi_A" left out; for "Pear-Semi" the excluded prefix becomes "Pear-Semi-Semi", so the
// semi reports are kept.
void frmPrinterSetting::listShapeReports() {
    const std::string shape = cboCutting.Text();
    const std::string semiKey = shape + "-Semi";
    for (int i = 0; i < 12; ++i) {
        cboReportName[i].Clear();
        cboReportName[i].setText("");
    }
    for (const auto& name : reportFolderFiles(program_)) {
        if (name.rfind(shape, 0) != 0 || name.rfind(semiKey, 0) == 0) continue;
        for (int i = 0; i < 12; ++i) cboReportName[i].AddItem(name);
    }
}

// The report lists come first because listShapeReports also blanks the chosen names; run after
// LoadReportSettings, it would wipe the names just loaded.
void frmPrinterSetting::cboCutting_Click() {
    if (cboCutting.Text().empty()) return;
    vb::step([&] { listShapeReports(); });
    LoadLabLists();
    LoadReportSettings();
}

void frmPrinterSetting::LoadLabLists() {
    const auto failure = vb::firstFailureEnds([&] {
        std::string shape = cboCutting.Text();
        // Tests four letters but drops five characters, to take the hyphen too: "Oval-Semi" has
        // nine and leaves "Oval". Both semi and plain entries thus get the laboratories of the
        // same shape.
        if (shape.size() >= 4 && shape.substr(shape.size() - 4) == "Semi") shape = vb::Left(shape, vb::Len(shape) - 5);
        auto& classes = program_.common.ClassConnection;
        // The connection belongs to the shared program state and may still be open from another
        // use; it is left open after the lists are filled.
        if (classes.isOpen()) classes.close();
        classes.openForReading(program_.folder.find("Class.mdb"));
        fillLaboratoryLists(cboCutLab, cboSymLab, classes, shape);
    });
    if (failure) tellOperator(program_, *failure);
}

// Rows go to the window's lines by their position in the result; FID is not looked at here. When
// reading fails or the shape has no rows, the loop does not run and the controls keep what they
// showed.
void frmPrinterSetting::LoadReportSettings() {
    std::vector<ReportSettingRow> rows;
    vb::step([&] { rows = loadSettingRows(SettingsConnection, cboCutting.Text()); });
    auto& a = program_.app;
    // Shows a text option in its box, then writes the option back from the box, so that it ends up
    // as "1" or "0": an empty option, for example, becomes "0".
    const auto box = [&](int index, std::string& option) {
        vb::step([&] { chkopt[index].setValue(option == "1" ? 1 : 0); });
        option = chkopt[index].Value() != 0 ? "1" : "0";
    };
    // Only the name, zoom, view and direct print differ by line. The boxes, laboratories and
    // previous version belong to the whole shape but are stored in each row, so if rows disagree
    // the last one shown wins. Rows past the twelfth have no controls and are ignored.
    for (std::size_t i = 0; i < rows.size() && i < 12; ++i) {
        const auto& r = rows[i];
        const int k = static_cast<int>(i);
        using vb::step;
        step([&] { setTextQuietly(cboReportName[k], r.ReportName); });
        step([&] { setTextQuietly(cboZoom[k], r.RZoom); });
        step([&] { setTextQuietly(CboDirect[k], r.RDef); });
        step([&] { setTextQuietly(CboDirectPrint[k], r.RDirect); });
        // The order is that of boxes 0 to 5 and must match Command1_Click: ExitPrint holds the
        // "Prn_Dlg" box and InProgress the "Print && Exit" box.
        const int16_t states[] = {r.RExport, r.RUserData, r.RDirectReport, r.RMultigrade, r.ExitPrint, r.InProgress};
        for (int b = 0; b < 6; ++b) step([&] { chkopt[b].setValue(states[b]); });
        box(6, a.OptBorderlineChecking);
        box(7, a.OptExtensiveBorderline);
        box(13, a.OptTableBorder);
        box(14, a.OptSemi);
        box(8, a.OptFast);
        box(10, a.OptLab);
        box(11, a.OptInt);
        box(12, a.OptStn);
        // Unlike the text options this one is a number, 2 for checked and 1 for not; any other
        // value becomes 1.
        step([&] { chkopt[9].setValue(a.OptDouble == 2 ? 1 : 0); });
        a.OptDouble = chkopt[9].Value() != 0 ? 2 : 1;
        starLimitBox.setText(a.OptStr);
        upperLimitBox.setText(a.OptUpr);
        stoneLimitBox.setText(a.OptLmt);
        step([&] { setTextQuietly(cboCutLab, r.CutLab); });
        step([&] { setTextQuietly(cboSymLab, r.SymLab); });
        step([&] { chk_Previous.setValue(r.Previous); });
    }
}

// Keeps at most one line as the default view: choosing "Yes" in one sets the other eleven to "No".
// Choosing "No" changes no other line, so a shape may have no default at all.
void frmPrinterSetting::CboDirect_Click(int Index) {
    if (CboDirect[Index].Text() != "Yes") return;
    for (int i = 0; i < 12; ++i)
        if (i != Index) setTextQuietly(CboDirect[i], "No");
}

// Whichever key is pressed on a line that says "Yes", all twelve lines go to "No", its own
// included.
void frmPrinterSetting::CboDirect_KeyDown(int Index) {
    if (CboDirect[Index].Text() != "Yes") return;
    for (int i = 0; i < 12; ++i) setTextQuietly(CboDirect[i], "No");
}

// Must run before writeOptionsFile, which is given the program's state and not this window. The
// box numbers must agree with those in LoadReportSettings.
void frmPrinterSetting::takeOptions() {
    auto& a = program_.app;
    const auto flag = [&](int index) { return std::string(chkopt[index].Value() != 0 ? "1" : "0"); };
    a.OptAutoID = flag(5);
    a.OptBorderlineChecking = flag(6);
    a.OptExtensiveBorderline = flag(7);
    a.OptFast = flag(8);
    a.OptLab = flag(10);
    a.OptInt = flag(11);
    a.OptStn = flag(12);
    a.OptTableBorder = flag(13);
    a.OptSemi = flag(14);
    a.OptDouble = chkopt[9].Value() != 0 ? 2 : 1;
    a.OptPrintDialogue = std::to_string(chkopt[4].Value());
    // The limits are taken as typed, with no check that they are numbers.
    a.OptStr = starLimitBox.Text();
    a.OptUpr = upperLimitBox.Text();
    a.OptLmt = stoneLimitBox.Text();
}

void frmPrinterSetting::Command1_Click(int /*Index*/) {
    const auto failure = vb::firstFailureEnds([&] {
        takeOptions();
        // The options do not depend on a shape, so they are written even when the check below
        // finds none selected and no rows are replaced.
        writeOptionsFile(program_, OptionsForm::Save);
        const std::string key = cboCutting.Text();
        if (key.empty()) {
            tellOperator(program_, "Please Select Shape");
            return;
        }
        std::vector<ReportSettingRow> rows;
        // Twelve rows are built even where a line is empty. FID runs from 1 to 12, the number by
        // which the report window's buttons find their row.
        for (int i = 0; i < 12; ++i) {
            ReportSettingRow r;
            r.Shape = key;
            r.ReportName = cboReportName[i].Text();
            r.FID = i + 1;
            r.RZoom = cboZoom[i].Text();
            r.RDef = CboDirect[i].Text();
            r.RDirect = CboDirectPrint[i].Text();
            r.RExport = static_cast<int16_t>(chkopt[0].Value());
            r.RUserData = static_cast<int16_t>(chkopt[1].Value());
            r.RDirectReport = static_cast<int16_t>(chkopt[2].Value());
            r.RMultigrade = static_cast<int16_t>(chkopt[3].Value());
            r.ExitPrint = static_cast<int16_t>(chkopt[4].Value());
            r.InProgress = static_cast<int16_t>(chkopt[5].Value());
            r.CutLab = cboCutLab.Text();
            r.SymLab = cboSymLab.Text();
            r.Previous = static_cast<int16_t>(chk_Previous.Value());
            rows.push_back(std::move(r));
        }
        // Replaced only once the whole set is built. The key is the entry's full text, so "Oval"
        // and "Oval-Semi" keep separate rows.
        replaceSettingRows(SettingsConnection, key, rows);
        auto& main = *program_.app.reportPresentation;
        // The main window follows only after the rows are replaced without a failure; its current
        // report becomes that of the first line.
        main.setLaboratoryPair(cboCutLab.Text(), cboSymLab.Text());
        main.setCurrentReportName(listTextOf(cboReportName[0].Text()));
        main.showUserInformation(chkopt[1].Value() != 0);
    });
    if (failure) tellOperator(program_, *failure);
}

void frmPrinterSetting::cmdExit_Click() {
    const auto failure = vb::firstFailureEnds([&] {
        takeOptions();
        writeOptionsFile(program_, OptionsForm::Exit);
    });
    // A failure is told, but the window closes all the same.
    if (failure) tellOperator(program_, *failure);
    Unload();
}

}  // namespace facetrix
