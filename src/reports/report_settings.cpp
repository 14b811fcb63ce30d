// Reading and replacing the report settings rows, and writing the options file.

#include "reports/report_settings.h"

#include "common/app_state.h"
#include "platform/db/recordset.h"
#include "platform/fs.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

#include <string>
#include <vector>

namespace facetrix {

namespace {

// A field as a 16-bit number; none when it is Null, not a number or missing.
std::optional<int16_t> smallNumber(const db::Recordset& rs, const char* name) {
    // The optional is filled only by the last action inside the step, so a column that is missing
    // or a value that does not convert leaves it empty, just as Null does. Callers cannot tell
    // these cases apart.
    std::optional<int16_t> value;
    vb::step([&] {
        const auto v = rs.field(name);
        if (!v.isNull() && !v.isEmpty()) value = vb::CInt(v.toNumber());
    });
    return value;
}

// A field as text. Null, a missing column and a stored empty text all come out as "".
std::string textOf(const db::Recordset& rs, const char* name) {
    std::string text;
    vb::step([&] {
        const auto v = rs.field(name);
        if (!v.isNull()) text = v.toText();
    });
    return text;
}

// A state as a plain number: Null and unreadable values become 0, so rows that are loaded and then
// replaced store 0 where Null stood.
int16_t stateOf(const db::Recordset& rs, const char* name) { return smallNumber(rs, name).value_or(0); }

}  // namespace

// Any semi other than 0 counts: "Round" with 1 gives "Round-Semi", with 0 it stays "Round".
std::string settingsKey(const std::string& shape, int semi) { return semi != 0 ? shape + "-Semi" : shape; }

std::optional<std::pair<std::string, std::string>> settingsLabs(const db::Connection& c, const std::string& key) {
    db::Recordset rs;
    rs.open(c, "Select CUTLAB,SYMLAB from NewReportSetting where shape=?", {key});
    if (rs.isEOF()) return std::nullopt;
    // Null laboratories become empty texts, so a pair of two empty texts still means that the key
    // has a row; only a key without rows gives none.
    return std::make_pair(rs.field(0).isNull() ? std::string() : rs.field(0).toText(),
                          rs.field(1).isNull() ? std::string() : rs.field(1).toText());
}

std::vector<ReportButtonRow> settingsButtons(const db::Connection& c, const std::string& key) {
    db::Recordset rs;
    rs.open(c, "Select FID,ReportName,RMultigrade from NewReportSetting where shape=? order by FID", {key});
    std::vector<ReportButtonRow> rows;
    // An empty optional never equals 1, so a Null or unreadable RMultigrade counts as not
    // multigrade.
    for (; !rs.isEOF(); rs.moveNext())
        rows.push_back({textOf(rs, "FID"), textOf(rs, "ReportName"), smallNumber(rs, "RMultigrade") == 1});
    return rows;
}

std::optional<DefaultReportRow> defaultSettingsRow(const db::Connection& c, const std::string& key) {
    db::Recordset rs;
    // Selecting * rather than naming the columns lets the query succeed on a table that lacks one
    // of them; only the read of that field then fails, and its member keeps its default.
    rs.open(c, "Select * from NewReportSetting where shape=? and RDef='Yes'", {key});
    if (rs.isEOF()) return std::nullopt;
    DefaultReportRow row;
    row.zoom = smallNumber(rs, "RZoom");
    row.reportName = textOf(rs, "ReportName");
    if (const auto fid = smallNumber(rs, "FID")) row.fid = *fid;
    // Null is tested before the conversion to a number. Null or 2 gives true, 0 gives false, and a
    // missing column or a text that is no number leaves userData empty.
    vb::step([&] {
        const auto v = rs.field("RUserData");
        // A Null state opens the frame, as any value but 0 does.
        row.userData = v.isNull() || v.isEmpty() || v.toNumber() != 0;
    });
    // Set only when the value was read: 1 gives true, 0 or 2 gives false, and Null leaves it
    // empty, so the caller can tell "off" from "not known".
    if (const auto exitPrint = smallNumber(rs, "ExitPrint")) row.exitPrint = *exitPrint == 1;
    row.direct = textOf(rs, "RDirect") == "Yes";
    return row;
}

// Both shape and fid must match; a function key without a row gives none, while a row with a Null
// zoom is still returned, its zoom empty.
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
    // RZoom, RDef and RDirect stay the texts they are stored as, while the states go through
    // stateOf, so one unreadable field does not lose the row or those after it.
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

// The delete goes by key but each insert by the row's own Shape, so the caller must give rows
// whose Shape equals key; others would land under another key, beside the rows already there. An
// empty list just removes the key's rows.
void replaceSettingRows(db::Connection& c, const std::string& key, const std::vector<ReportSettingRow>& rows) {
    // Inside a batch (a window road's) a savepoint keeps the rows together.
    const bool own = !c.inTransaction();
    // A BEGIN inside an open transaction fails in SQLite, hence the savepoint there. IMMEDIATE
    // takes the write lock before the delete, so a competing writer is met before any row is
    // touched.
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
        // RELEASE only merges the rows into the surrounding transaction; they become lasting when
        // its owner commits.
        c.execute(own ? "COMMIT" : "RELEASE setting_rows");
    } catch (...) {
        // The undoing runs in a step so that a failure of its own does not replace the one being
        // handled, which is rethrown below.
        vb::step([&] { c.execute(own ? "ROLLBACK" : "ROLLBACK TO setting_rows"); });
        // ROLLBACK TO undoes the changes but leaves the savepoint open; the RELEASE removes it, so
        // the caller's transaction continues as it was before the call.
        if (!own) vb::step([&] { c.execute("RELEASE setting_rows"); });
        throw;
    }
}

// Both forms give the same options in the same order; they differ only in the capital L of
// "BorderLine" in two keys, which Save writes as "Borderline".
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
    // The file is the window's own: written whole, its nineteen lines and nothing else.
    std::vector<std::string> lines{"[NumericalParameters]"};
    // Each option becomes one key=value line, for example "Double=2" when OptDouble is 2; an empty
    // value leaves the line ending at the equals sign.
    for (const auto& [key, value] : optionLines(program, form)) lines.push_back(key + "=" + value);
    platform::replaceWithLines(program.folder.find("YKExportParam.txt"), lines);
}

}  // namespace facetrix
