// The report settings window "Report Setting": per shape key the report of each function
// key, its zoom, the default and the direct-print rows and the shape-wide switches, and
// the program-wide options of "YKExportParam.txt".
#pragma once

#include "forms/controls.h"
#include "forms/windows/report_form.h"
#include "platform/db/connection.h"

namespace facetrix {

struct Program;

class frmPrinterSetting : public forms::Form {
public:
    explicit frmPrinterSetting(Program& program);

    forms::Label cuttingNameCaption{*this, "Label1"}, cutLabCaption{*this, "Label2"}, symLabCaption{*this, "Label3"};
    forms::ComboBox cboCutting{*this, "cboCutting"};
    forms::ComboBox cboCutLab{*this, "cboCutLab"};
    forms::ComboBox cboSymLab{*this, "cboSymLab"};
    forms::CheckBox chk_Previous{*this, "chk_Previous"};
    forms::ControlArray<forms::Label> Heads{*this, "Heads", 0, 4};
    forms::ControlArray<forms::CommandButton> cmd{*this, "cmd", 0, 11};
    forms::ControlArray<forms::ComboBox> cboReportName{*this, "cboReportName", 0, 11};
    forms::ControlArray<forms::ComboBox> cboZoom{*this, "cboZoom", 0, 11};
    forms::ControlArray<forms::ComboBox> CboDirect{*this, "CboDirect", 0, 11};
    forms::ControlArray<forms::ComboBox> CboDirectPrint{*this, "CboDirectPrint", 0, 11};
    forms::Label loadingLabel{*this, "Label5"};
    forms::ControlArray<forms::CheckBox> chkopt{*this, "chkopt", 0, 14};
    forms::Label LabelStar{*this, "LabelStar"}, LabelUpper{*this, "LabelUpper"}, LabelLmt{*this, "LabelLmt"};
    forms::TextBox starLimitBox{*this, "Text1"}, upperLimitBox{*this, "Text2"}, stoneLimitBox{*this, "Text3"};
    forms::ControlArray<forms::CommandButton> saveButton{*this, "Command1", 8, 8};
    forms::CommandButton cmdExit{*this, "cmdExit"};

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void cboCutting_Click();
    void LoadLabLists();
    void LoadReportSettings();
    void CboDirect_Click(int Index);
    void CboDirect_KeyDown(int Index);
    void Command1_Click(int Index);
    void cmdExit_Click();

    // The window's own connection to "Reports.mdb", held while it is loaded.
    db::Connection SettingsConnection;

private:
    void listShapeReports();
    void takeOptions();
    Program& program_;
};

// "CUTTING_TYPE" -> the shape box's entry (without the "-Semi" step).
int shapeEntryOf(const std::string& cuttingType);

}  // namespace facetrix
