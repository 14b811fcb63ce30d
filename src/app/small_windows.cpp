// The About window, the DiamCalc viewer and the picture window.

#include "forms/windows/small_windows.h"

#include "common/progress_display.h"
#include "forms/forms.h"
#include "input/stone_files.h"
#include "platform/fs.h"
#include "program.h"
#include "vb/step.h"

#include <chrono>

namespace facetrix {

// The three numbers are joined with dots and without padding, so 2, 0 and 13 give "Application
// Version : 2.0.13".
std::string versionLine(int major, int minor, int revision) {
    return "Application Version : " + std::to_string(major) + "." + std::to_string(minor) + "." +
           std::to_string(revision);
}

std::string modifiedLine(const platform::DateTime& changed) {
    std::string text("               Modified : ");
    text += shortDateText(changed);
    // A change at exactly 00:00:00 shows the date alone; one second later the time follows it
    // after a space.
    if (changed.hour != 0 || changed.minute != 0 || changed.second != 0) {
        text += ' ';
        text += timeText(changed);
    }
    return text;
}

// Takes the file's time through the file clock, the system clock and local time in turn. A file
// whose time cannot be read gives nullopt rather than an exception, because the error_code form of
// the call is used.
std::optional<platform::DateTime> lastChangeOf(const std::filesystem::path& file) {
    std::error_code ec;
    const auto written = std::filesystem::last_write_time(file, ec);
    if (ec) return std::nullopt;
    // The file clock may count from another epoch than the system clock, so the time is converted
    // before to_time_t can take it.
    const auto system = std::chrono::file_clock::to_sys(written);
    const std::time_t seconds = std::chrono::system_clock::to_time_t(system);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return std::nullopt;
    // std::tm counts years from 1900 and months from 0: tm_year 124 with tm_mon 0 becomes year
    // 2024, month 1.
    return platform::DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                              local.tm_hour,        local.tm_min,     local.tm_sec};
}

// Made with the program as every window is; the about box reads nothing of it.
FrmAbout::FrmAbout(Program&) : Form("FrmAbout") {
    setCaption("About Tarvo Facetrix");
    setBorderStyle(forms::FormBorder::FixedDialog);
    setStartUpPosition(forms::StartUpPosition::CenterOwner);
    // With key preview the form gets a key press before the control that has the focus, which lets
    // Form_KeyPress close the window whichever control that is.
    setKeyPreview(true);
    Move(0, 0, 6000, 3600);
    Logo.Move(240, 240, 960, 960);
    Product.setCaption("Tarvo Facetrix");
    Product.setFontSize(14);
    Product.setFontBold(true);
    Product.Move(1440, 240, 4200, 420);
    Credits.setCaption("Cut grading of round brilliants from the scanner's numerical export.");
    Credits.setWordWrap(true);
    Credits.Move(1440, 720, 4200, 600);
    Exe.Move(240, 1800, 5400, 300);
    // The same label that modifiedLine begins with; it stays without a date when Form_Load gets no
    // time for the executable.
    AppMod.setCaption("               Modified : ");
    AppMod.Move(240, 2160, 5400, 300);
    OK.setCaption("OK");
    OK.setDefault(true);
    OK.Move(4560, 2580, 1080, 420);
    // The handlers keep this, so the form has to stay at its address for as long as its controls
    // can raise events.
    OK.Click = [this] { Unload(); };
    // A press anywhere on the window closes it, on its texts and picture as well.
    for (forms::Control* part : std::initializer_list<forms::Control*>{&Logo, &Product, &Credits, &Exe, &AppMod})
        part->MouseDown = [this](int button, int shift, double x, double y) { Form_MouseDown(button, shift, x, y); };
}

void FrmAbout::Form_Load() {
    vb::step(
        [&] { Exe.setCaption(versionLine(FACETRIX_VERSION_MAJOR, FACETRIX_VERSION_MINOR, FACETRIX_VERSION_PATCH)); });
    // The build's date: the last change of the running executable's own file, wherever the
    // program folder lies (--home may name a folder without the executable in it).
    vb::step([&] {
        if (const auto changed = lastChangeOf(platform::ProgramFolder::executableFile()))
            AppMod.setCaption(modifiedLine(*changed));
    });
}

void FrmAbout::Form_KeyPress(int& KeyAscii) {
    // 13 is Enter and 27 is Escape.
    if (KeyAscii == 13 || KeyAscii == 27) Unload();
}

void FrmAbout::Form_MouseDown(int, int, double, double) { Unload(); }

FrmDiamViewer::FrmDiamViewer(Program& program) : Form("FrmDiamViewer"), program_(program) {
    setCaption("Diam Viewer");
    Move(0, 0, 7200, 6600);
    DCL.Move(120, 120, 6840, 5400);
    // The order here is the order on the window, from left to right.
    const std::pair<forms::CommandButton*, const char*> buttons[] = {
        {&BtnActDCL, "ACTUAL"}, {&BtnRctDCL, "RECUT"}, {&BtnRefresh, "REFRESH"}, {&BtnHideDCL, "CLOSE"}};
    int left = 120;
    for (const auto& [button, caption] : buttons) {
        button->setCaption(caption);
        button->Move(left, 5640, 1560, 420);
        // The step is the width of 1560 plus a gap of 140: the buttons start at 120, 1820, 3520
        // and 5220, and the last ends at 6780, inside the window's 7200.
        left += 1700;
    }
    // "ACTUAL" is offered as the others are; pressing it changes nothing.
    BtnActDCL.Click = [] {};
    BtnRctDCL.Click = [this] { BtnRctDCL_Click(); };
    BtnRefresh.Click = [this] { BtnRefresh_Click(); };
    BtnHideDCL.Click = [this] { Unload(); };
}

void FrmDiamViewer::BtnRctDCL_Click() { SaveFixDmc(program_, "DMC_Recut"); }

frmImage::frmImage() : Form("frmImage") {
    setBorderStyle(forms::FormBorder::None);
    setStartUpPosition(forms::StartUpPosition::CenterOwner);
    setShowInTaskbar(false);
    Move(0, 0, 7500, 7500);
    // The picture covers the whole window, which has no border or title bar, so a click anywhere
    // on it reaches the handler below and closes the window.
    picture.Move(0, 0, 7500, 7500);
    picture.setStretch(true);
    picture.Click = [this] { Unload(); };
}

void showDiamCalcViewer(Program& program) {
    MnuDiamCalc_Click(program);
    program.forms.get<FrmDiamViewer>(program).Show();
}

}  // namespace facetrix
