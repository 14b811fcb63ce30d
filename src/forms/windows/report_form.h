// The report window "Vuvide Polish Reports": the report road of a stone of any cutting
// type but "Brilliant" (its load imports, grades, shows the default report and arms the
// direct print), its report buttons, keys, list, print and export. It also holds what the
// window's own rule-table graders use: its connections, shape context, recordsets and
// grade export stream.
//
// Where the window is implemented:
//   reports/report_form.cpp                 constructor, Form_Load, Form_Unload (loadWindow,
//                                           unloadWindow), LoadGraphCaptions,
//                                           LoadLabLists, ExportCutSymRows, setwindowsize1, Timer4_Timer
//   reports/report_window_controls.cpp      cmdsd_Click and _MouseMove, Form_KeyDown (keyDown),
//                                           Form_Activate (activateWindow),
//                                           Command3_Click, Command_exp_Click, FillReportList,
//                                           chkpolish_Click, cboReportName_Click, CMDYK_Click,
//                                           startPrint, Timer2_Timer
//   classifier/report_window_classifier.cpp GetCutClass, RecutGetCutClass, GetCutClass_Velt,
//                                           GetForCutSymDef, RecutGetForCutSymDef
//   multigrade/lab_pair_grading.cpp         GetCutSymGradeIvro
//   multigrade/multi_grading.cpp            MULTIGRADE, Command9_Click
//   multigrade/recut_grading.cpp            btnRecut_Click
//   multigrade/multiple_symmetry.cpp        CutSym
//   multigrade/report_shape_context.cpp     loadShapeContext
//   multigrade/report_optical_symmetry.cpp  OpticalSym, MAX, MIN, AVG
//   multigrade/report_window_cut_rows.cpp   GradeCutAGS ... GradeCutHRD2009
#pragma once

#include "forms/controls.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace facetrix {

struct Program;
namespace db {
class TableColumns;
}
namespace reports {
class ReportViewer;
}

class ReportForm : public forms::Form {
public:
    explicit ReportForm(Program& program);

    // The clock label that the start-up road's progress refreshes.
    forms::Label Label_Time{*this, "Label_Time"};

    // The window's own connections to "Class.mdb" and "Reports.mdb", opened by its load.
    db::Connection OwnClassConnection;
    db::Connection OwnReportConnection;
    // Shape context: the shape of the window's import or of "UserData", the result
    // table the map names ("PrinceCutSym" when none), and the shape's data tables.
    std::string GradeShape;
    std::string ResultTable;
    std::vector<std::string> ShapeTables;
    // The parameter rows of a grading run, and the window's working recordset.
    db::Recordset ParaRec;
    db::Recordset WorkRec;
    // "Grade.txt", created by the window's load when the grade export is asked for.
    std::ofstream GradeFileStream;
    // What the window's import of the scanner's files leaves open for the rest of its
    // road (src/reportdb): the UserData row and the result row that its stone tables
    // loaders made, and the fancy proportion record. Closed by the window's unload.
    db::Recordset ReportFormUserData;
    db::Recordset ReportFormResultSet;
    db::Recordset FancyQRSet;

    Program& program() const { return program_; }

    // The window's rule-table graders (classifier/report_window_classifier.cpp); each
    // returns an empty text.
    std::string GetCutClass(const std::string& pClassType, const std::string& eLab, int16_t eCnt);
    std::string RecutGetCutClass(const std::string& pClassType, const std::string& eLab, int16_t eCnt);
    std::string GetCutClass_Velt(const std::string& pClassType, const std::string& eLab, int16_t eCnt);
    // A rule parameter's value by name, as text; "" when none is found. A run passes
    // the column lists it keeps (classifier/shape_context.h).
    std::string GetForCutSymDef(const std::string& CutSymFieldName, db::TableColumns* columns = nullptr);
    std::string RecutGetForCutSymDef(const std::string& CutSymFieldName, db::TableColumns* columns = nullptr);

    // The window's laboratory-pair gradings (multigrade/): the cut and symmetry
    // laboratory lists, the MULTIGRADE, RECUT and reports buttons, the recut flag, the
    // recordset through which the gradings add rows, the shape's laboratory pairs and the
    // recordset of the class lookups and the optical-symmetry tables.
    forms::ComboBox cboCutLab{*this, "cboCutLab"};
    forms::ComboBox cboSymLab{*this, "cboSymLab"};
    forms::CommandButton multiGradeButton{*this, "Command9"};
    forms::CommandButton btnRecut{*this, "btnRecut"};
    forms::CommandButton loadReportsButton{*this, "Command3"};
    bool RecutMode = false;
    db::Recordset PairRec;
    db::Recordset LabPairRecordset;
    db::Recordset LookupRec;

    // The selected pair into its cut laboratory's row, every pair of the shape into rows
    // 101, 102, ..., the recut values into the recut result table, and the
    // multiple-symmetry grading.
    void GetCutSymGradeIvro();
    void MULTIGRADE();
    void Command9_Click();
    void btnRecut_Click();
    void CutSym();
    // The shape context; it ends at its first failure, which reaches the caller.
    void loadShapeContext();
    // The optical-symmetry deviations of "Round5"; the first failure ends it.
    void OpticalSym();
    static double MAX(const std::vector<double>& arr, int16_t idx);
    static double MIN(const std::vector<double>& arr, int16_t idx, int16_t start);
    static double AVG(const std::vector<double>& arr, int16_t idx, int16_t start);
    // The window's cut-row writers, on the grade data of the reports database.
    void GradeCutAGS(const double& RID);
    void GradeCutAGSGold(const double& RID);
    void GradeCutGIA(const double& RID);
    void GradeCutIIDGR(const double& RID);
    void GradeCutHRDHA(const double& RID);
    void GradeCutHRD2009(const double& RID);

    // ==== Report road and controls (src/reports) ====================================
    forms::ReportView cViewer{*this, "cViewer"};
    forms::ComboBox cboReportName{*this, "cboReportName"};
    forms::Frame FramePolish{*this, "FramePolish"};
    forms::ControlArray<forms::OptionButton> chkpolish{*this, "chkpolish", 0, 1};
    forms::Timer printTimer{*this, "Timer2"};
    forms::Timer clockTimer{*this, "Timer4"};
    forms::ControlArray<forms::CommandButton> graphButtons{*this, "Command4", 0, 6};
    forms::CommandButton Commandx{*this, "Commandx"};
    forms::ControlArray<forms::CommandButton> cmdsd{*this, "cmdsd", 0, 9};
    forms::CommandButton command_exp{*this, "command_exp"};
    forms::CommandButton setDefaultButton{*this, "Command2"};
    forms::CommandButton CMDYK{*this, "CMDYK"};
    forms::CommandButton exitButton{*this, "Command1"};
    forms::CommandButton resizeWindowButton{*this, "Command14"};
    forms::CommandButton printReportButton{*this, "Command7"};
    forms::CommandButton exportDataButton{*this, "Command6"};
    forms::CommandButton reportsButton{*this, "Command5"};
    forms::CommandButton selectReportButton{*this, "Command8"};
    forms::PictureBox RptPictureForm{*this, "RptPictureForm"};
    forms::Frame frmToolTip{*this, "frmToolTip"};
    forms::TextBox txtToolTip{*this, "txtToolTip"};
    forms::Label frm_wait{*this, "frm_wait"};
    forms::Menu fileMenu{*this, "fil1"};

    // The window's events. None of its members defined out of line is virtual, so every
    // folder that uses the window has its type information (a sanitized build checks it
    // at each use), while the events' code stays in src/reports.
    void Form_Load() override { loadWindow(); }
    void Form_QueryUnload(int& cancel, int unloadMode) override { queryUnload(cancel, unloadMode); }
    void Form_Unload(int& cancel) override { unloadWindow(cancel); }
    void Form_KeyDown(int& KeyCode, int Shift) override { keyDown(KeyCode, Shift); }
    void Form_Activate() override { activateWindow(); }
    void loadWindow();
    void queryUnload(int& cancel, int unloadMode);
    void unloadWindow(int& cancel);
    // Closing the window ends the program and deletes its working export: a stone of
    // another cutting type than "Brilliant", unless the main window closes it or its
    // "Facetrix" button goes back to the main window.
    bool closeEndsProgram() const;
    void keyDown(int& KeyCode, int Shift);
    void activateWindow();
    void cmdsd_Click(int Index);
    void cmdsd_MouseMove(int Index);
    void Command3_Click();
    void Command_exp_Click();
    void cboReportName_Click();
    void chkpolish_Click(int Index);
    void CMDYK_Click();
    void Timer2_Timer();
    // "&PRINT REPORT" and the key P: the print timer, the operator told at once that a
    // print is being prepared.
    void startPrint();
    void Timer4_Timer();
    void setwindowsize1();
    void LoadLabLists();
    void LoadGraphCaptions();
    void ExportCutSymRows();
    void FillReportList(int semi);

    // The shape of the settings rows and report files (CuttingType at load), the report
    // buttons' hover texts, and the report shown last by the default row or a button.
    std::string ReportShape;
    std::array<std::string, 14> ReportButtonFids{}, ReportButtonNames{};
    std::string LastReportName;
    // The display, made on first use (reports/show_report.cpp).
    std::shared_ptr<reports::ReportViewer> reportViewer;

private:
    Program& program_;
    // "Facetrix" closes the window to show the main window.
    bool backToMainWindow_ = false;
};

}  // namespace facetrix
