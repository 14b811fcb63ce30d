// Reading and replacing the report settings rows, and writing the options file.

#include "reports/report_settings.h"

#include "common/app_state.h"
#include "platform/db/recordset.h"
#include "platform/file_stamp.h"
#include "platform/fs.h"
#include "platform/plain_file.h"
#include "program.h"
#include "vb/failure.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace facetrix {

namespace {

// A field as a 16-bit number; none when it is Null, not a number or missing.
std::optional<int16_t> smallNumber(const db::Recordset& rs, const char* name) {
    std::optional<int16_t> value;
    vb::step([&] {
        const auto v = rs.field(name);
        if (!v.isNull() && !v.isEmpty()) value = vb::CInt(v.toNumber());
    });
    return value;
}

std::string textOf(const db::Recordset& rs, const char* name) {
    std::string text;
    vb::step([&] {
        const auto v = rs.field(name);
        if (!v.isNull()) text = v.toText();
    });
    return text;
}

int16_t stateOf(const db::Recordset& rs, const char* name) { return smallNumber(rs, name).value_or(0); }

}  // namespace

std::string settingsKey(const std::string& shape, int semi) { return semi != 0 ? shape + "-Semi" : shape; }

std::optional<std::pair<std::string, std::string>> settingsLabs(const db::Connection& c, const std::string& key) {
    db::Recordset rs;
    rs.open(c, "Select CUTLAB,SYMLAB from NewReportSetting where shape=?", {key});
    if (rs.isEOF()) return std::nullopt;
    return std::make_pair(rs.field(0).isNull() ? std::string() : rs.field(0).toText(),
                          rs.field(1).isNull() ? std::string() : rs.field(1).toText());
}

std::vector<ReportButtonRow> settingsButtons(const db::Connection& c, const std::string& key) {
    db::Recordset rs;
    rs.open(c, "Select FID,ReportName,RMultigrade from NewReportSetting where shape=? order by FID", {key});
    std::vector<ReportButtonRow> rows;
    for (; !rs.isEOF(); rs.moveNext())
        rows.push_back({textOf(rs, "FID"), textOf(rs, "ReportName"), smallNumber(rs, "RMultigrade") == 1});
    return rows;
}

std::optional<DefaultReportRow> defaultSettingsRow(const db::Connection& c, const std::string& key) {
    db::Recordset rs;
    rs.open(c, "Select * from NewReportSetting where shape=? and RDef='Yes'", {key});
    if (rs.isEOF()) return std::nullopt;
    DefaultReportRow row;
    row.zoom = smallNumber(rs, "RZoom");
    row.reportName = textOf(rs, "ReportName");
    if (const auto fid = smallNumber(rs, "FID")) row.fid = *fid;
    vb::step([&] {
        const auto v = rs.field("RUserData");
        // A Null state opens the frame, as any value but 0 does.
        row.userData = v.isNull() || v.isEmpty() || v.toNumber() != 0;
    });
    if (const auto exitPrint = smallNumber(rs, "ExitPrint")) row.exitPrint = *exitPrint == 1;
    row.direct = textOf(rs, "RDirect") == "Yes";
    return row;
}

std::optional<KeyReportRow> settingsRowForKey(const db::Connection& c, const std::string& key, int fid) {
    db::Recordset rs;
    rs.open(c, "select * from NewReportSetting where shape=? and FID=?", {key, fid});
    if (rs.isEOF()) return std::nullopt;
    return KeyReportRow{smallNumber(rs, "RZoom"), textOf(rs, "ReportName"), textOf(rs, "RDirect") == "Yes"};
}

std::vector<ReportSettingRow> loadSettingRows(const db::Connection& c, const std::string& key) {
    db::Recordset rs;
    rs.open(c, "select * from NewReportSetting where Shape=? order by FID", {key});
    std::vector<ReportSettingRow> rows;
    for (; !rs.isEOF(); rs.moveNext()) {
        ReportSettingRow r;
        r.Shape = textOf(rs, "Shape");
        r.ReportName = textOf(rs, "ReportName");
        r.FID = stateOf(rs, "FID");
        r.RZoom = textOf(rs, "RZoom");
        r.RDef = textOf(rs, "RDef");
        r.RDirect = textOf(rs, "RDirect");
        r.RExport = stateOf(rs, "RExport");
        r.RUserData = stateOf(rs, "RUserData");
        r.RDirectReport = stateOf(rs, "RDirectReport");
        r.RMultigrade = stateOf(rs, "RMultigrade");
        r.ExitPrint = stateOf(rs, "ExitPrint");
        r.InProgress = stateOf(rs, "InProgress");
        r.CutLab = textOf(rs, "CutLab");
        r.SymLab = textOf(rs, "SymLab");
        r.Previous = stateOf(rs, "Previous");
        rows.push_back(std::move(r));
    }
    return rows;
}

void replaceSettingRows(db::Connection& c, const std::string& key, const std::vector<ReportSettingRow>& rows) {
    // Inside a batch (a window road's) a savepoint keeps the rows together.
    const bool own = !c.inTransaction();
    c.execute(own ? "BEGIN IMMEDIATE" : "SAVEPOINT setting_rows");
    try {
        c.execute("delete from NewReportSetting where shape=?", {key});
        for (const auto& r : rows) {
            c.execute(
                "insert into NewReportSetting (Shape, ReportName, FID, RZoom, RDef, RDirect, RExport, RUserData, "
                "RDirectReport, RMultigrade, ExitPrint, InProgress, CutLab, SymLab, Previous) "
                "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {r.Shape, r.ReportName, r.FID, r.RZoom, r.RDef, r.RDirect, r.RExport, r.RUserData, r.RDirectReport,
                 r.RMultigrade, r.ExitPrint, r.InProgress, r.CutLab, r.SymLab, r.Previous});
        }
        c.execute(own ? "COMMIT" : "RELEASE setting_rows");
    } catch (...) {
        vb::step([&] { c.execute(own ? "ROLLBACK" : "ROLLBACK TO setting_rows"); });
        if (!own) vb::step([&] { c.execute("RELEASE setting_rows"); });
        throw;
    }
}

std::vector<std::pair<std::string, std::string>> optionLines(const Program& program, OptionsForm form) {
    const auto& a = program.app;
    const bool save = form == OptionsForm::Save;
    return {{"AutoID", a.OptAutoID},
            {"ExCutSym", std::to_string(a.OptExCutSym)},
            {"AutoRecut", a.OptAutoRecut},
            {"AutoRecut_Polish", a.OptAutoRecutPolish},
            {"AutoRemove_Border", a.OptAutoRemoveBorder},
            {"Print Dialogue", a.OptPrintDialogue},
            {save ? "Extensive Borderline Checking" : "Extensive BorderLine Checking", a.OptExtensiveBorderline},
            {save ? "Borderline Checking" : "BorderLine Checking", a.OptBorderlineChecking},
            {"Fast", a.OptFast},
            {"Double", std::to_string(a.OptDouble)},
            {"Lab", a.OptLab},
            {"Int", a.OptInt},
            {"Str", a.OptStr},
            {"Upr", a.OptUpr},
            {"Stn", a.OptStn},
            {"Lmt", a.OptLmt},
            {"Table Border", a.OptTableBorder},
            {"Semi", a.OptSemi}};
}

void writeOptionsFile(Program& program, OptionsForm form) {
    const auto path = program.folder.find("YKExportParam.txt");
    std::vector<std::string> lines;
    {
        // A file that cannot be read is not replaced by one that lost its other lines.
        std::istringstream in(platform::readPlainFileIfPresent(path, platform::kLargestTextFile).value_or(""));
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
    }
    const auto options = optionLines(program, form);
    std::vector<bool> written(options.size(), false);
    const auto isSection = [](const std::string& l) { return !vb::Trim(l).empty() && vb::Trim(l)[0] == '['; };
    const auto ourSection = [](const std::string& l) { return vb::equalsNoCase(vb::Trim(l), "[NumericalParameters]"); };

    int sectionStart = -1, sectionEnd = -1;  // the head's line and the line after the section
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        if (sectionStart < 0) {
            if (ourSection(lines[i])) sectionStart = i;
            continue;
        }
        if (isSection(lines[i])) {
            sectionEnd = i;
            break;
        }
        const auto eq = lines[i].find('=');
        if (eq == std::string::npos) continue;
        const std::string key = vb::Trim(lines[i].substr(0, eq));
        for (std::size_t k = 0; k < options.size(); ++k) {
            if (!written[k] && vb::equalsNoCase(key, options[k].first)) {
                lines[i] = options[k].first + "=" + options[k].second;
                written[k] = true;
                break;
            }
        }
    }
    if (sectionStart < 0) {
        lines.insert(lines.begin(), "[NumericalParameters]");
        sectionStart = 0;
        sectionEnd = -1;
        if (lines.size() > 1) sectionEnd = 1;
    }
    // Missing keys go after the section's last non-empty line, in their order.
    int at = sectionEnd < 0 ? static_cast<int>(lines.size()) : sectionEnd;
    while (at - 1 > sectionStart && vb::Trim(lines[at - 1]).empty()) --at;
    for (std::size_t k = 0; k < options.size(); ++k)
        if (!written[k]) lines.insert(lines.begin() + at++, options[k].first + "=" + options[k].second);

    std::string text;
    for (const auto& l : lines) text += l + "\r\n";
    auto temp = path;
    temp += ".new";
    platform::forgetStamps();
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) throw vb::Failure("Cannot write " + path.string());
    }
    std::error_code error;
    std::filesystem::rename(temp, path, error);
    if (error) {
        std::filesystem::remove(temp, error);
        throw vb::Failure("Cannot write " + path.string());
    }
}

}  // namespace facetrix
