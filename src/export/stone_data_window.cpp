// The stone-data export window: its design, its settings file, the readers of the
// scan export, the photo export with its overwrite log, the PDF export and the Enter
// road of the stone-id box.

#include "export/stone_data_window.h"

#include "common/profile_readers.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/text_input.h"
#include "program.h"
#include "reportdb/export_refusal.h"
#include "reports/report_export.h"
#include "reports/reports_state.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

namespace facetrix {

namespace {

using vb::step;

constexpr forms::Color kGrey = forms::rgb(224, 224, 224);
constexpr forms::Color kRed = forms::rgb(255, 0, 0);
constexpr forms::Color kLightRed = forms::rgb(255, 205, 201);
constexpr int kEnter = 13;

// Keys that GetPolishData reads from the NumericalParameters section into ScanValues. The spelling
// must match the scan export exactly, because each string serves both as the lookup key there and
// as the map key that scan() looks up.
const char* const kScanKeys[] = {
    "DIAMETER_MM",
    "TABLE_PC",
    "PAVILION_ANGLE_DEG",
    "PAVILION_DEPTH_PC",
    "CROWN_ANGLE_DEG",
    "CROWN_HEIGHT_PC",
    "DEPTH_GIRDLE_FACET",
    "STAR_RATIO_PC",
    "GIRDLE_WIDE_BEZEL",
    "GIRDLE_WIDE_BEZEL_MIN",
    "GIRDLE_WIDE_BEZEL_MAX",
    "GIRDLE_WIDE_BONE",
    "GIRDLE_WIDE_BONE_MIN",
    "GIRDLE_WIDE_BONE_MAX",
    "GIRDLE_NARROW",
    "GIRDLE_NARROW_MIN",
    "GIRDLE_NARROW_MAX",
    "TOTAL_DEPTH_PC",
    "CULET_PC",
    "CULET_MM",
    "SPREAD_PC",
    "LENGTH_GIRDLE_FACET",
    "FISH_EYE_DEG",
    "KOZIBE_DEG",
};

// The platform's general date form of a moment: 3/15/2024 10:30:00 AM.
std::string generalDate(const platform::DateTime& t) {
    // Twelve-hour clock: hours 0 and 12 both show as 12, and 13 shows as 1. The AM or PM at the
    // end tells them apart, chosen by t.hour < 12.
    const int hour = t.hour % 12 == 0 ? 12 : t.hour % 12;
    // Only minutes and seconds are padded, so 9:05:07 keeps its single-digit hour, as the month
    // and day keep theirs.
    const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    return std::to_string(t.month) + "/" + std::to_string(t.day) + "/" + std::to_string(t.year) + " " +
           std::to_string(hour) + ":" + two(t.minute) + ":" + two(t.second) + (t.hour < 12 ? " AM" : " PM");
}

// The empty check must come first, since back() on an empty string is undefined.
bool endsWithSeparator(const std::string& path) { return !path.empty() && (path.back() == '\\' || path.back() == '/'); }

}  // namespace

// Sets up the whole design first and connects the event handlers last, so no property set here can
// run a handler on a half-built window.
FrmStoneID::FrmStoneID(Program& program) : Form("FrmStoneID"), program_(program) {
    setCaption("Vuvide Data Export");
    setBorderStyle(forms::FormBorder::FixedDialog);
    setMinButton(false);
    setMaxButton(false);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setBackColor(kGrey);
    Move(0, 0, 6300, 6000);

    exportFrame.setCaption("STONE DATA");
    exportFrame.Move(120, 120, 5940, 3000);
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &TxtExport, &BtnBrowse, &txtPDFExport, &btnPDF, &chkbookmark, &chkPDF, &chkDataEx, &symbolCaption,
             &TXTSYMBOL, &formatCaption, &CBOFORMAT, &serialNumberCaption, &txtSysnumber})
        c->setContainer(exportFrame);
    TxtExport.Move(120, 300, 4200, 315);
    BtnBrowse.setCaption("Ex Path");
    BtnBrowse.Move(4440, 300, 1300, 315);
    txtPDFExport.Move(120, 720, 4200, 315);
    // The PDF box and its button start disabled to match the clear "Export PDF" box; chkPDF_Click
    // enables them once it is ticked.
    txtPDFExport.setEnabled(false);
    btnPDF.setCaption("PDF Path");
    btnPDF.Move(4440, 720, 1300, 315);
    btnPDF.setEnabled(false);
    chkbookmark.setCaption("Bookmark");
    chkbookmark.Move(120, 1140, 1600, 255);
    chkPDF.setCaption("Export PDF");
    chkPDF.Move(1900, 1140, 1600, 255);
    chkDataEx.setCaption("Export Data");
    chkDataEx.Move(3700, 1140, 1600, 255);
    symbolCaption.setCaption("SYMBOL");
    symbolCaption.Move(120, 1560, 1300, 255);
    TXTSYMBOL.setMaxLength(25);
    TXTSYMBOL.Move(1500, 1560, 1500, 315);
    formatCaption.setCaption("FORMAT");
    formatCaption.Move(3100, 1560, 1100, 255);
    CBOFORMAT.Move(4300, 1560, 1440, 315);
    serialNumberCaption.setCaption("Sr NUMBER");
    serialNumberCaption.Move(120, 2040, 1300, 255);
    txtSysnumber.setMaxLength(25);
    txtSysnumber.Move(1500, 2040, 1500, 315);

    stoneDataFrame.setCaption("STONE DATA");
    stoneDataFrame.Move(120, 3240, 5940, 1500);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&realWeightCaption, &txtRealWgt, &stoneIdCaption,
                                                                    &txtStoneID, &entryMarkers[0], &entryMarkers[1]})
        c->setContainer(stoneDataFrame);
    realWeightCaption.setCaption("REAL WEIGHT");
    realWeightCaption.Move(120, 300, 1500, 255);
    txtRealWgt.setMaxLength(25);
    txtRealWgt.Move(1700, 300, 3000, 315);
    stoneIdCaption.setCaption("STONE ID");
    stoneIdCaption.Move(120, 780, 1500, 255);
    txtStoneID.setMaxLength(25);
    txtStoneID.Move(1700, 780, 3000, 315);
    for (auto& marker : entryMarkers) {
        marker.setKind(forms::ShapeKind::Circle);
        marker.setFillStyle(0);
        // Marker 0 stands beside the weight box and marker 1 beside the stone-id box, at the same
        // heights as those boxes.
        marker.Move(4900, marker.Index() == 0 ? 300 : 780, 315, 315);
    }
    entryMarkers[0].setFillColor(kRed);
    entryMarkers[1].setFillColor(kGrey);
    exportProgress.Move(120, 4860, 5940, 315);
    exportProgress.setMin(0);
    // ExportData moves the bar through the values 1 to 5, so the maximum must follow any step
    // added there.
    exportProgress.setMax(5);

    BtnBrowse.Click = [this] { BtnBrowse_Click(); };
    btnPDF.Click = [this] { btnPDF_Click(); };
    chkDataEx.Click = [this] { chkDataEx_Click(); };
    chkPDF.Click = [this] { chkPDF_Click(); };
    TxtExport.Change = [this] { TxtExport_Change(); };
    txtRealWgt.KeyDown = [this](int& key, int shift) { txtRealWgt_KeyDown(key, shift); };
    txtRealWgt.LostFocus = [this] { txtRealWgt_LostFocus(); };
    txtStoneID.KeyDown = [this](int& key, int shift) { txtStoneID_KeyDown(key, shift); };
    CBOFORMAT.KeyDown = [this](int& key, int shift) { enterAsTab(key, shift); };
    CBOFORMAT.LostFocus = [this] { CBOFORMAT_LostFocus(); };
    for (forms::Control* c : std::initializer_list<forms::Control*>{&chkbookmark, &TXTSYMBOL, &txtSysnumber})
        c->KeyDown = [this](int& key, int shift) { enterAsTab(key, shift); };
}

std::filesystem::path FrmStoneID::scanExport() const { return program_.folder.find("Test.txt"); }

// Uses find instead of operator[], so asking for an unknown key neither adds an entry nor fails.
// The caller cannot tell a missing key from a stored 0.
double FrmStoneID::scan(const std::string& key) const {
    const auto it = ScanValues.find(key);
    return it == ScanValues.end() ? 0 : it->second;
}

// Fills the boxes from the settings file, then the weight and stone id from the scan export. Each
// box is set in a step of its own, apart from the others. Without the settings file none of these
// boxes is filled.
void FrmStoneID::Form_Load() {
    // Keeps TxtExport_Change from saving while the boxes are being filled. The export path is set
    // first, so a save at that moment would overwrite the settings file with the still unfilled
    // values of the other boxes.
    loading_ = true;
    step([&] {
        CBOFORMAT.AddItem("Row");
        CBOFORMAT.AddItem("Col");
    });
    const char* formats[] = {"0.0", "0.00", "0.000", "0.0000", "0.000000"};
    // Index 0 belongs to decimals code 1: ExportData takes the code less 1, so code 2 picks
    // "0.00".
    for (int i = 0; i < 5; ++i) DecimalFormats[static_cast<size_t>(i)] = formats[i];

    const auto settings = program_.folder.find("QMExportParam.txt");
    if (std::filesystem::exists(settings)) {
        std::vector<std::string> lines;
        step([&] { lines = platform::readLines(settings); });
        // Counts lines from 1, as the file is laid out. at() turns a line the file lacks into an
        // exception within the step of that box, where operator[] would read past the end.
        const auto line = [&](size_t n) -> const std::string& { return lines.at(n - 1); };
        step([&] { TxtExport.setText(line(1)); });
        step([&] { txtSysnumber.setText(line(3)); });
        step([&] {
            if (vb::CDbl(line(4)) == 1) chkbookmark.setValue(1);
        });
        step([&] { TXTSYMBOL.setText(line(5)); });
        step([&] { CBOFORMAT.setText(line(6)); });
        step([&] {
            if (vb::CDbl(line(7)) == 1) chkPDF.setValue(1);
        });
        step([&] { chkPDF.setValue(static_cast<int>(vb::Val(line(8)))); });
        step([&] { txtPDFExport.setText(line(9)); });
        step([&] {
            if (vb::CDbl(line(10)) == 1) chkDataEx.setValue(1);
        });
        step([&] { txtRealWgt.setText(GetString("NumericalParameters", "CORRECTED_MASS", scanExport())); });
        step([&] { txtStoneID.setText(GetString("NumericalParameters", "STONE_ID", scanExport())); });
        step([&] { txtStoneID.SetFocus(); });
    }
    loading_ = false;
}

void FrmStoneID::saveSettings() {
    const auto settings = program_.folder.find("QMExportParam.txt");
    if (!std::filesystem::exists(settings)) return;
    platform::writeLines(
        settings, {TxtExport.Text(), txtRealWgt.Text(), txtSysnumber.Text(), chkbookmark.Value() == 1 ? "1" : "0",
                   TXTSYMBOL.Text(), CBOFORMAT.Text(), "0", chkPDF.Value() == 1 ? "1" : "0", txtPDFExport.Text(),
                   chkDataEx.Value() == 1 ? "1" : "0"});
}

// The callers pass "" as the default, so a cancelled dialog and a drive's root look the same to
// them and the path box keeps its text.
std::string FrmStoneID::BrowseForFolder(const std::string& sCaption, const std::string& sDefault) {
    platform::FolderRequest request;
    request.title = sCaption;
    const std::string chosen = program_.dialogs().chooseFolder(request);
    if (chosen.empty()) return sDefault;
    // Cuts the path at the first NUL character. Without one, find returns npos and substr keeps
    // the whole string.
    const std::string path = chosen.substr(0, chosen.find('\0'));
    return endsWithSeparator(path) ? std::string() : path;
}

std::string FrmStoneID::GetString(const std::string& Bookmark, const std::string& KeyName,
                                  const std::filesystem::path& fileName) {
    // The namespace must be named here: a plain GetString would find this member and call itself
    // without end.
    const std::string value = facetrix::GetString(Bookmark, KeyName, fileName);
    return value == untouchedProfileBuffer() ? std::string("-") : value;
}

void FrmStoneID::GetPolishData() {
    // The window's own reading of the scan export: the stone shown keeps the generation, the
    // GIA-rounded and the measured sets its load took.
    const auto file = scanExport();
    // Every key is written again on each call, so a value left from an earlier reading does not
    // survive. A key the export lacks arrives as "-" and is stored as 0.
    for (const char* key : kScanKeys)
        step([&] { ScanValues[key] = vb::Val(GetString("NumericalParameters", key, file)); });
}

// Clears the way for a new file at xPath. The log is created if needed, but gets a line only when
// there was a file to remove.
void FrmStoneID::OverRiteFile(const std::filesystem::path& xPath) {
    const auto log = program_.folder.find("OvLog.txt");
    if (!std::filesystem::exists(log)) platform::writeBytes(log, "");
    if (std::filesystem::exists(xPath)) {
        // Logged before the deletion, so the entry is there even if the deletion then fails.
        platform::appendLines(log, {generalDate(program_.clock().now()) + "-->" + xPath.string()});
        // The add option sets the owner's write bit and leaves the file's other permissions as
        // they are.
        std::filesystem::permissions(xPath, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
        platform::deleteFile(xPath);
    }
}

void FrmStoneID::ExportImage() {
    const auto list = program_.folder.find("images.txt");
    if (!std::filesystem::exists(list)) {
        platform::MessageRequest message;
        message.prompt = "Images.txt File Not Found";
        message.icon = platform::MsgBoxIcon::Information;
        program_.dialogs().msgBox(message);
        // Returns instead of throwing, so a missing list costs only the photos: exportStone goes
        // on to the PDF and the data.
        return;
    }
    // Names from the list and the typed stone id stay inside the export folder and the
    // photo folder: a name that would leave them is refused.
    if (!std::filesystem::is_directory(TxtExport.Text()))
        throw vb::Failure(vb::ErrorNumber::FileNotFound, "Export path is not proper....");
    const platform::ProgramFolder exportFolder(TxtExport.Text());
    const platform::ProgramFolder photos(program_.folder.photoFolder());
    for (const std::string& name : platform::readListItems(list)) {
        // The stone id keeps the photos of different stones apart in one folder: id A12 and
        // front.jpg give A12_front.jpg.
        const auto target = exportFolder.child(txtStoneID.Text() + "_" + name);
        // Runs before the source is looked for, so when the source photo is missing no earlier
        // export remains under the target name.
        OverRiteFile(target);
        const auto source = photos.child(name);
        if (std::filesystem::exists(source)) platform::copyFile(source, target);
    }
}

// Works out and checks the path without exporting. Its messages say that nothing was exported,
// which holds because exportStone calls it before ExportImage; keep that order.
std::filesystem::path FrmStoneID::pdfFile() const {
    // A path left empty would put the PDF in whatever folder the program was started from.
    if (vb::Trim(txtPDFExport.Text()).empty())
        throw vb::Failure(vb::ErrorNumber::FileNotFound,
                          "\"Export PDF\" is ticked, but its \"PDF Path\" is empty: the stone's PDF has no folder "
                          "to go to. Nothing was exported: choose the folder with \"PDF Path\", or untick \"Export "
                          "PDF\".");
    const auto file = platform::ProgramFolder(txtPDFExport.Text()).child(txtStoneID.Text() + ".pdf");
    if (const std::string why = platform::unwritableReason(file); !why.empty())
        throw vb::Failure(vb::ErrorNumber::FileNotFound, "The stone's PDF " + file.string() +
                                                             " cannot be written: " + why + ". Nothing was exported.");
    return file;
}

void FrmStoneID::ExportPdf(const std::filesystem::path& file) {
    exportReportAsPdf(program_, program_.reports.ReportFilePath, file);
    // With "Export Data" ticked the window must stay open, because ExportData still reads its
    // boxes and unloads the window itself when it succeeds.
    if (chkDataEx.Value() != 1) Unload();
}

// Runs the photos, the PDF and the data in that order; the first failure skips the rest. The
// photos do not depend on a tick. With neither "Export PDF" nor "Export Data" ticked, only they
// are exported and the window stays open.
void FrmStoneID::exportStone() {
    // The export reads the scan export and appends to it: one that cannot be graded is
    // refused first, and nothing is written.
    if (workingExportRefused(program_, "The stone-data export")) return;
    // A step without handling of its own (a missing folder, a refused name, a failed
    // copy or export) ends the road with its description shown. The PDF's folder is
    // checked before anything of the stone is written.
    const auto failure = vb::firstFailureEnds([&] {
        const std::optional<std::filesystem::path> pdf =
            chkPDF.Value() == 1 ? std::optional<std::filesystem::path>(pdfFile()) : std::nullopt;
        ExportImage();
        if (pdf) ExportPdf(*pdf);
        // A window the PDF export closed stays closed: its boxes are not read again.
        if (isLoaded() && chkDataEx.Value() == 1) ExportData();
    });
    if (failure) {
        platform::MessageRequest message;
        message.prompt = *failure;
        message.icon = platform::MsgBoxIcon::Information;
        program_.dialogs().msgBox(message);
    }
}

void FrmStoneID::BtnBrowse_Click() {
    const std::string folder = BrowseForFolder("Select a folder", "");
    if (folder.empty()) return;
    // A changed path reaches TxtExport_Change, which saves the settings at once.
    TxtExport.setText(folder);
    step([&] { txtStoneID.SetFocus(); });
}

void FrmStoneID::btnPDF_Click() {
    const std::string folder = BrowseForFolder("Select a folder", "");
    if (folder.empty()) return;
    // This box has no Change handler here, so the new PDF path reaches the settings file with the
    // next saveSettings call.
    txtPDFExport.setText(folder);
    step([&] { txtStoneID.SetFocus(); });
}

// Also runs when code changes the tick, since setValue raises Click; this is how Form_Load gets
// the path box enabled. The greyed value 2 counts as off.
void FrmStoneID::chkDataEx_Click() {
    const bool on = chkDataEx.Value() == 1;
    TxtExport.setEnabled(on);
    BtnBrowse.setEnabled(on);
}

void FrmStoneID::chkPDF_Click() {
    const bool on = chkPDF.Value() == 1;
    txtPDFExport.setEnabled(on);
    btnPDF.setEnabled(on);
}

void FrmStoneID::TxtExport_Change() {
    if (!loading_) step([&] { saveSettings(); });
}

// Enter moves on only when a weight is present; otherwise the marker turns light red and the focus
// stays. Other keys pass through untouched.
void FrmStoneID::txtRealWgt_KeyDown(int& KeyCode, int /*Shift*/) {
    if (KeyCode != kEnter) return;
    if (!txtRealWgt.Text().empty()) {
        entryMarkers[0].setFillColor(kGrey);
        focusNext();
    } else {
        entryMarkers[0].setFillColor(kLightRed);
        txtRealWgt.SetFocus();
    }
}

// The weight box keeps the focus while it is empty.
void FrmStoneID::txtRealWgt_LostFocus() {
    if (txtRealWgt.Text().empty()) txtRealWgt.SetFocus();
}

// The empty check comes before the key check, so any key pressed in an empty box colours the
// marker, while only Enter in a filled box starts the export.
void FrmStoneID::txtStoneID_KeyDown(int& KeyCode, int /*Shift*/) {
    if (txtStoneID.Text().empty()) {
        entryMarkers[1].setFillColor(kLightRed);
        step([&] { txtStoneID.SetFocus(); });
        return;
    }
    entryMarkers[1].setFillColor(kGrey);
    // Must stay the last action: the export may unload the window.
    if (KeyCode == kEnter) exportStone();
}

void FrmStoneID::CBOFORMAT_LostFocus() {
    step([&] { txtRealWgt.SetFocus(); });
}

void FrmStoneID::enterAsTab(int& KeyCode, int /*Shift*/) {
    if (KeyCode == kEnter) focusNext();
}

}  // namespace facetrix
