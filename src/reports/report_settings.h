// The report settings store: the rows of NewReportSetting per shape key (a shape name,
// with "-Semi" for a semi-polished stone) and the options file "YKExportParam.txt".
// Shape keys and names always reach SQL as bound values.
#pragma once

#include "platform/db/connection.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace facetrix {

struct Program;

// One row of NewReportSetting as the settings window writes it.
struct ReportSettingRow {
    std::string Shape, ReportName;
    int FID = 0;
    std::string RZoom, RDef, RDirect;
    int16_t RExport = 0, RUserData = 0, RDirectReport = 0, RMultigrade = 0, ExitPrint = 0, InProgress = 0;
    std::string CutLab, SymLab;
    int16_t Previous = 0;
};

// The key of a shape's rows: the shape, with "-Semi" when semi is not 0.
std::string settingsKey(const std::string& shape, int semi);

// The first row's laboratories of the key; none without rows.
std::optional<std::pair<std::string, std::string>> settingsLabs(const db::Connection& c, const std::string& key);

// FID (as text), ReportName and RMultigrade of the key's rows in FID order.
struct ReportButtonRow {
    std::string fid, name;
    bool multigrade = false;
};
std::vector<ReportButtonRow> settingsButtons(const db::Connection& c, const std::string& key);

// The key's default row (the first with RDef 'Yes'). A value that cannot be read (a
// missing column, a Null zoom) is left out: its optional stays empty.
struct DefaultReportRow {
    std::optional<int16_t> zoom;
    std::string reportName;
    std::optional<int> fid;
    std::optional<bool> userData;   // RUserData not 0
    std::optional<bool> exitPrint;  // ExitPrint = 1
    bool direct = false;            // RDirect = "Yes"
};
std::optional<DefaultReportRow> defaultSettingsRow(const db::Connection& c, const std::string& key);

// The row of the key and the function key fid: zoom, report and direct print.
struct KeyReportRow {
    std::optional<int16_t> zoom;
    std::string reportName;
    bool direct = false;
};
std::optional<KeyReportRow> settingsRowForKey(const db::Connection& c, const std::string& key, int fid);

// The key's rows in FID order, as the settings window shows them.
std::vector<ReportSettingRow> loadSettingRows(const db::Connection& c, const std::string& key);
// Replaces the key's rows by these, in one transaction: all or nothing.
void replaceSettingRows(db::Connection& c, const std::string& key, const std::vector<ReportSettingRow>& rows);

// The options as the options file holds them (Program's held options).
enum class OptionsForm { Save, Exit };
// Writes "YKExportParam.txt" whole: the section head and the eighteen options in their
// order, nothing else (a line or section the file held besides them is gone). The file is
// replaced at once (a copy beside it renamed over it), so a failed write leaves the old one.
void writeOptionsFile(Program& program, OptionsForm form);
// The nineteen lines the options file gets, in order.
std::vector<std::pair<std::string, std::string>> optionLines(const Program& program, OptionsForm form);

}  // namespace facetrix
