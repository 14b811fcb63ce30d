// The stone-data export window ("Vuvide Data Export"): one scanned stone at a time,
// its photos copied into an export folder, its report exported as PDF, and its data
// (the grade lines appended to the scan export, then a workbook row or further lines
// of the scan export). Its settings live in "QMExportParam.txt" beside the program.
#pragma once

#include "forms/controls.h"
#include "platform/db/connection.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace facetrix {

struct Program;
class AgsEngineCore;

// Removes the copies of the scan export that the data export of runs cut short left in
// the temporary folder (those of processes that no longer run).
void removeScanCopiesOfEndedRuns();
// Removes the copy under way that a save of the export workbook ("VuvideExport.xls", written
// whole) cut short left beside it, in the folder QMExportParam.txt names.
void removeKilledStoneDataCopies(const Program& program);

class FrmStoneID : public forms::Form {
public:
    explicit FrmStoneID(Program& program);

    forms::Frame exportFrame{*this, "Frame1"};
    forms::TextBox TxtExport{*this, "TxtExport"};
    forms::CommandButton BtnBrowse{*this, "BtnBrowse"};
    forms::TextBox txtPDFExport{*this, "txtPDFExport"};
    forms::CommandButton btnPDF{*this, "btnPDF"};
    forms::CheckBox chkbookmark{*this, "chkbookmark"};
    forms::CheckBox chkPDF{*this, "chkPDF"};
    forms::CheckBox chkDataEx{*this, "chkDataEx"};
    forms::Label symbolCaption{*this, "Label1"};
    forms::TextBox TXTSYMBOL{*this, "TXTSYMBOL"};
    forms::Label formatCaption{*this, "Label2"};
    forms::ComboBox CBOFORMAT{*this, "CBOFORMAT"};
    forms::Label serialNumberCaption{*this, "Label3"};
    forms::TextBox txtSysnumber{*this, "txtSysnumber"};
    forms::Frame stoneDataFrame{*this, "Frame3"};
    forms::Label realWeightCaption{*this, "Label4"};
    forms::TextBox txtRealWgt{*this, "txtRealWgt"};
    forms::Label stoneIdCaption{*this, "Label5"};
    forms::TextBox txtStoneID{*this, "txtStoneID"};
    forms::ControlArray<forms::Shape> entryMarkers{*this, "Shape1", 0, 1};
    forms::ProgressBar exportProgress{*this, "ProgressBar1"};

    // Number formats by the decimals code of a template row less 1.
    std::array<std::string, 6> DecimalFormats{};
    // The scan values of "Test.txt", by key; 0 for a key the export lacks.
    std::map<std::string, double> ScanValues;

    void Form_Load() override;

    // The folder picker: sDefault when cancelled, "" for a drive's root.
    std::string BrowseForFolder(const std::string& sCaption, const std::string& sDefault);
    // One key of an INI-style file; "-" for a missing key or an empty value.
    std::string GetString(const std::string& Bookmark, const std::string& KeyName,
                          const std::filesystem::path& fileName);
    // The window's scan values from the scan export.
    void GetPolishData();
    // The photos named in "images.txt", copied from the report-photo folder.
    void ExportImage();
    // Removes an earlier export file, noting it in "OvLog.txt".
    void OverRiteFile(const std::filesystem::path& xPath);
    // The data export: grade lines, then the workbook row or the scan-export lines.
    void ExportData();

    // The grade lines appended to "Test.txt" through the window's text stream.
    void SetCutSymData();
    void OpticalSym();
    void DataAGS();
    void DataAGSGOLD();
    void DataGIA();
    void DataHRDHA();
    void DataHRD09();
    void GetCutClass(const std::string& pClassType, const std::string& eLab);

    // Events.
    void BtnBrowse_Click();
    void btnPDF_Click();
    void chkDataEx_Click();
    void chkPDF_Click();
    void TxtExport_Change();
    void txtRealWgt_KeyDown(int& KeyCode, int Shift);
    void txtRealWgt_LostFocus();
    void txtStoneID_KeyDown(int& KeyCode, int Shift);
    void CBOFORMAT_LostFocus();
    void enterAsTab(int& KeyCode, int Shift);

    // Rewrites "QMExportParam.txt" as its ten lines when it exists.
    void saveSettings();

private:
    // The stone's PDF in the PDF folder; vb::Failure naming the box when it is left empty or
    // the file cannot be written there.
    std::filesystem::path pdfFile() const;
    void ExportPdf(const std::filesystem::path& file);
    // The Enter road of the stone-id box.
    void exportStone();
    double scan(const std::string& key) const;
    std::filesystem::path scanExport() const;
    // The AGS and AGS Gold blocks after their shape check: the engine graded from the
    // scan values, its lines written under the prefix.
    void agsBlock(AgsEngineCore& engine, const std::string& prefix);

    Program& program_;
    bool loading_ = false;
    // The lines for the scan export, appended to it once the workbook is written.
    std::ostringstream textStream_;
    // The deviation lines' values as this export worked them out, by key in capitals: its rule-table
    // blocks grade them, which the scan export does not hold before the lines are appended.
    std::map<std::string, std::string> deviations_;
    db::Connection classDb_;
};

}  // namespace facetrix
