// Three small windows of the main window's shell: the About window, the DiamCalc viewer
// and the picture window of the report pictures.
#pragma once

#include "forms/controls.h"
#include "platform/clock.h"

#include <filesystem>
#include <optional>
#include <string>

namespace facetrix {

struct Program;

// "Application Version : 1.2.3".
std::string versionLine(int major, int minor, int revision);
// "               Modified : " and the date and time of the change; the time of day is
// left out at midnight.
std::string modifiedLine(const platform::DateTime& changed);
// The local date and time of a file's last change; none when it cannot be read.
std::optional<platform::DateTime> lastChangeOf(const std::filesystem::path& file);

class FrmAbout : public forms::Form {
public:
    explicit FrmAbout(Program& program);

    forms::Label Exe{*this, "Exe"};
    forms::Label AppMod{*this, "AppMod"};
    forms::Label Product{*this, "Product"};
    forms::Label Credits{*this, "Credits"};
    forms::Image Logo{*this, "Logo"};
    forms::CommandButton OK{*this, "OK"};

    void Form_Load() override;
    void Form_KeyPress(int& KeyAscii) override;
    void Form_MouseDown(int, int, double, double) override;
};

class FrmDiamViewer : public forms::Form {
public:
    explicit FrmDiamViewer(Program& program);

    forms::PictureBox DCL{*this, "DCL"};
    forms::CommandButton BtnActDCL{*this, "BtnActDCL"};
    forms::CommandButton BtnRctDCL{*this, "BtnRctDCL"};
    forms::CommandButton BtnRefresh{*this, "BtnRefresh"};
    forms::CommandButton BtnHideDCL{*this, "BtnHideDCL"};

    void BtnRctDCL_Click();
    void BtnRefresh_Click() { BtnRctDCL_Click(); }

private:
    Program& program_;
};

class frmImage : public forms::Form {
public:
    frmImage();

    forms::Image picture{*this, "Image1"};
};

// "&DiamCalc" (menu and tool button "DMview"): the DiamCalc data file, then the viewer.
void showDiamCalcViewer(Program& program);

}  // namespace facetrix
