// The report of a run without windows: what the start-up road showed and stored. It
// grades nothing itself; a grade the road did not store is printed as missing.
#include "app/run_report.h"

#include "app/frmgrading.h"
#include "common/app_state.h"
#include "common/classifier_state.h"
#include "common/common_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/profile_readers.h"
#include "common/shape_names.h"
#include "engines/engine_state.h"
#include "forms/forms.h"
#include "forms/windows/report_form.h"
#include "input/input_state.h"
#include "input/stone_summary.h"
#include "multigrade/multigrade_state.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/fs.h"
#include "platform/hooks.h"
#include "program.h"
#include "vb/failure_trace.h"
#include "vb/number.h"
#include "vb/text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iomanip>
#include <optional>
#include <string>
#include <vector>

namespace facetrix {

namespace {

using Row = std::vector<std::pair<std::string, std::string>>;  // column name, text

// The tables of the reports database as the road stored them, read through one
// connection (an opening reads the database's large schema).
class StoredTables {
public:
    explicit StoredTables(const Program& program) : program_(program) {}

    // The rows of a table, each column as text ("" for Null); none when the table or
    // the database cannot be read. Given the columns the printout uses, only those are
    // read (a wide table's every column costs its reading); a table that lacks one of
    // them is read whole, so that the missing one prints as an empty value.
    std::vector<Row> rows(const std::string& table, const std::vector<const char*>& columns = {}) {
        // The result table's name comes from the map file beside the program: a plain name only.
        const bool plain = !table.empty() && std::all_of(table.begin(), table.end(),
                                                         [](unsigned char c) { return std::isalnum(c) || c == '_'; });
        if (!plain) return {};
        if (!columns.empty())
            if (const auto named = db::bracketNames({columns.begin(), columns.end()}))
                if (auto rows = read("Select " + *named + " from " + table)) return std::move(*rows);
        return read("Select * from " + table).value_or(std::vector<Row>{});
    }

private:
    std::optional<std::vector<Row>> read(const std::string& query) {
        try {
            std::vector<Row> rows;
            db::Recordset rs;
            rs.open(connection(), query);
            for (; !rs.isEOF(); rs.moveNext()) {
                Row row;
                for (int i = 0; i < rs.fieldCount(); ++i) {
                    const vb::Variant v = rs.field(i);
                    row.emplace_back(rs.fieldName(i), v.isNull() ? "" : v.toText());
                }
                rows.push_back(std::move(row));
            }
            return rows;
        } catch (const std::exception& failure) {
            vb::noteCaught(failure);
            return std::nullopt;
        }
    }

    // The road's own connection when it reads what is on the disk (no transaction open on
    // it), so the database's schema is not read again; else one of the printout's own.
    const db::Connection& connection() {
        const db::Connection& road = program_.common.ReportConnection;
        if (road.isOpen() && !road.inTransaction()) return road;
        if (!con_.isOpen()) con_.open(program_.folder.find("Reports.mdb"));
        return con_;
    }

    const Program& program_;
    db::Connection con_;
};

std::string column(const Row& row, const std::string& name) {
    for (const auto& [n, text] : row)
        if (vb::equalsNoCase(n, name)) return text;
    return "";
}

// An overall class the road produced: "" and the missing value "-" are none.
bool graded(const std::string& grade) { return !grade.empty() && grade != "-"; }

void gradeLine(std::ostream& out, const std::string& what, const std::string& value) {
    out << "  " << what << ": " << value << "\n";
}

// A view's rows in the order of its column "Ord".
std::vector<Row> ordered(std::vector<Row> rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return vb::Val(column(a, "Ord")) < vb::Val(column(b, "Ord")); });
    return rows;
}

// The class after the line break of a laboratory tab's text.
std::string tabClass(const Program& program, int tab) {
    const std::string& text = program.grading.tabTexts[static_cast<size_t>(tab)];
    const auto cut = text.find('\r');
    return cut == std::string::npos ? "" : text.substr(cut + 1);
}

// The stone as the main window's boxes show it, units included. After the automatic recut
// or the border removal they show the proposal, not the stone of the actual record.
void printStone(const std::vector<Row>& actual, const frmgrading& w, std::ostream& out) {
    ParamArray shown = newParamArray();
    for (int i = 0; i < kStoneParamCount; ++i) shown[i] = w.TeBox[i].Text();
    if (!actual.empty()) {
        const std::pair<int, const char*> compared[] = {
            {1, "ACT_DIAMETER_1"}, {2, "ACT_TABLE_PC"}, {4, "ACT_PAVILION_ANGLE"}, {7, "ACT_CROWN_ANGLE"}};
        for (const auto& [box, name] : compared)
            if (std::fabs(vb::Val(shown[box]) - vb::Val(column(actual.front(), name))) > 0.0005) {
                out << "The main window shows a proposal, not the stone as loaded (the actual record):\n";
                break;
            }
    }
    for (const auto& line : stoneSummary(shown, {})) out << writtenValue(line) << "\n";
}

// The eight laboratories of a "Brilliant" stone, in the order of the main window's tabs:
// each one's stored overall class, then its sub-grades as the reports name them (the view
// "LabSubgrades" over the laboratories' tables). Returns the laboratories whose overall
// class the road did not store.
std::vector<std::string> printLaboratories(Program& program, StoredTables& stored, std::ostream& out) {
    struct Lab {
        std::string title;
        const char* table;
        const char* subgrades;  // the laboratory's column of "LabSubgrades"
    };
    const std::string user = program.app.usLabName;
    const Lab labs[] = {
        {"AGS", "YK08_AGS", "AGS"},
        {"AGS Gold", "YK08_AGSGOLD", "GOLD"},
        {"GIA", "YK08_GIA", "GIA"},
        {"HRD Hearts & Arrows", "YK08_HA", "HA"},
        {"HRD 2009", "YK08_HRD09", "HRD"},
        {"IGI", "YK08_IGI", "IGI"},
        {"User laboratory " + (user.empty() ? std::string("(none chosen)") : user), "YK08_USERLAB", "USR"},
        {"IIDGR", "YK08_IIDGR", "IIDGR"}};
    const auto subgrades = ordered(stored.rows("LabSubgrades"));
    std::vector<std::string> missing;
    // With the option "Fast" the road grades the user laboratory alone.
    const bool fast = program.app.OptFast == "1";
    for (int tab = 0; tab < kLabCount; ++tab) {
        const Lab& lab = labs[tab];
        if (fast && tab != lab::UserLab) {
            out << lab.title << ": not graded (the option \"Fast\" grades the user laboratory alone)\n";
            continue;
        }
        const auto rows = stored.rows(lab.table, {"A_OVERALL"});
        const std::string overall = rows.empty() ? "" : column(rows.front(), "A_OVERALL");
        if (!graded(overall)) {
            out << lab.title << ": missing (no grade stored in " << lab.table << ")\n";
            missing.push_back(lab.title);
            continue;
        }
        out << lab.title << ": " << overall;
        if (const std::string shown = tabClass(program, tab); shown != overall)
            out << " (the main window shows \"" << shown << "\")";
        out << "\n";
        for (const Row& row : subgrades)
            if (const std::string grade = column(row, lab.subgrades); graded(grade))
                gradeLine(out, column(row, "NAME"), grade);
    }
    return missing;
}

// The eight laboratories' places in the view "LabGrades" ("Ord"); the user laboratory's.
constexpr int kLastFixedLab = 8, kUserLab = 7;

// One line per laboratory the road graded for the shape's result table, as the reports
// show them (the view "LabGrades"): its name, cut grade and symmetry grade. With the
// option "Fast" the road grades the user laboratory alone: of the eight, only its line.
void printGradeSummary(StoredTables& stored, const std::string& resultTable, bool fast, std::ostream& out) {
    std::vector<Row> labs;
    for (Row& row : ordered(stored.rows("LabGrades"))) {
        const int place = static_cast<int>(vb::Val(column(row, "Ord")));
        if (fast && place >= 1 && place <= kLastFixedLab && place != kUserLab) continue;
        if (column(row, "Tbl") == resultTable) labs.push_back(std::move(row));
    }
    if (labs.empty()) return;
    out << "Cut and symmetry grade by laboratory:\n";
    for (const Row& row : labs) {
        std::string symmetry = column(row, "SYM");
        if (symmetry == "-")
            symmetry = "none graded with it";
        else
            symmetry += " by " + column(row, "SYM_CODE");
        out << "  " << column(row, "LAB") << ": cut " << column(row, "CUT") << ", symmetry " << symmetry << "\n";
    }
    out << "\n";
}

// The actual record's lines: its column and what it holds.
constexpr std::pair<const char*, const char*> kActualLines[] = {
    {"ACT_DIAMETER_1", "Diameter (mm)"},
    {"ACT_TABLE_PC", "Table (%)"},
    {"ACT_CROWN_ANGLE", "Crown angle (degrees)"},
    {"ACT_PAVILION_ANGLE", "Pavilion angle (degrees)"},
    {"ACT_Weight", "Weight (ct)"},
    {"ACT_AGS_OVERALL_GRADE", "AGS cut grade"},
    {"ACT_GIA_OVERALL_GRADE", "GIA cut grade"},
    {"ACT_GIA_PAT_GRADE", "Pattern (GIA and AGS proportions together)"},
    {"ACT_GIA_BORDER_LINE", "Cut border line"},
    {"ACT_GIA_BORDER_LINE_SYM", "Symmetry border line"}};

// The actual record's rows, read once for the stone's lines and the record's (its
// columns that the stone's lines compare are among the record's).
std::vector<Row> actualRecord(StoredTables& stored) {
    std::vector<const char*> columns;
    for (const auto& line : kActualLines) columns.push_back(line.first);
    return stored.rows("YK08_ACTUAL", columns);
}

// The actual record's overall grades and border marks.
void printActualRecord(const std::vector<Row>& rows, std::ostream& out) {
    if (rows.empty()) {
        out << "Actual record: missing (no row in YK08_ACTUAL)\n";
        return;
    }
    out << "Actual record:\n";
    for (const auto& [name, meaning] : kActualLines) gradeLine(out, meaning, writtenValue(column(rows.front(), name)));
}

// The laboratory pairs graded into the shape's result table, one row each. Returns the
// pairs without a stored cut or symmetry grade. With the option "Fast" the road leaves the
// GIA symmetry out: a pair graded with it has none, and says so.
std::vector<std::string> printResultTable(StoredTables& stored, const std::string& table, bool fast, std::ostream& out,
                                          const std::string& mapFault = std::string()) {
    const auto rows = stored.rows(table, {"RID", "CUT_LAB", "SYM_LAB", "CUT_OVER", "SYM_OVER"});
    if (rows.empty()) {
        if (!mapFault.empty())
            out << "Grades: missing (" << mapFault << ")\n";
        else
            out << "Grades: missing (no row in the shape's result table " << (table.empty() ? "(none)" : table)
                << ")\n";
        return {"the shape's result table"};
    }
    std::vector<std::string> missing;
    for (const Row& row : rows) {
        const std::string cutLab = column(row, "CUT_LAB"), symLab = column(row, "SYM_LAB");
        const std::string pair = cutLab.empty() && symLab.empty() ? "(no laboratory pair)" : cutLab + "/" + symLab;
        const std::string cut = column(row, "CUT_OVER"), symmetry = column(row, "SYM_OVER");
        const bool leftOut = fast && !graded(symmetry) && vb::UCase(symLab) == "GIA";
        out << table << " " << column(row, "RID") << " " << pair << ": cut " << (graded(cut) ? cut : "missing")
            << ", symmetry "
            << (graded(symmetry) ? symmetry
                : leftOut        ? "not graded (the option \"Fast\" leaves the GIA symmetry out)"
                                 : "missing")
            << "\n";
        if (!graded(cut)) missing.push_back(pair);
        if (!graded(symmetry) && !leftOut) missing.push_back(pair + " symmetry");
    }
    return missing;
}

// The pairs whose grading wrote no row at all: missing as well, with why.
std::vector<std::string> printFailedPairs(const Program& program, const std::string& table, std::ostream& out) {
    std::vector<std::string> missing;
    for (const auto& pair : program.multigrade.FailedPairs) {
        out << table << " " << pair << "\n";
        missing.push_back(pair.substr(0, pair.find(':')));
    }
    return missing;
}

// The production details typed into the User Information, as the reports show them (the
// view "UserInformation"): one line each, "-" for an empty one; nothing while none is typed.
void printUserInformation(StoredTables& stored, std::ostream& out) {
    const auto rows = ordered(stored.rows("UserInformation"));
    if (std::none_of(rows.begin(), rows.end(), [](const Row& row) { return column(row, "Typed") == "1"; })) return;
    out << "User information:\n";
    for (const Row& row : rows) gradeLine(out, column(row, "NAME"), column(row, "VALUE"));
}

}  // namespace

int printRunReport(Program& program, std::ostream& out, std::ostream& err) {
    if (!program.folder.present("Test.txt")) {
        err << "No scan export \"Test.txt\" in " << program.folder.path().string() << "\n";
        return 1;
    }
    const std::string diameter = GetString("NumericalParameters", "DIAMETER_MM", program.folder.find("Test.txt"));
    if (diameter == "-" || vb::Val(diameter) <= 0) {
        err << "The scan export " << program.folder.find("Test.txt").string()
            << " holds no stone: no DIAMETER_MM in its section [NumericalParameters]\n";
        return 1;
    }
    const std::string& type = program.app.CuttingType;
    const bool notGraded = program.app.roughRecutImport || isShape(type, "Rough") || isShape(type, "SemiPolish");
    StoredTables stored(program);
    // A round brilliant's grade of each laboratory, then the details. Another shape's
    // laboratories are its result table's rows, which the details give once.
    if (!notGraded && isBrilliant(type))
        printGradeSummary(stored, program.classifier.ResultTable, program.app.OptFast == "1", out);
    // The road's cutting type; the export's when the road ended before reading it.
    out << "CUTTING_TYPE: "
        << writtenValue(type.empty() ? xProfileString::ReadNumericalParameter(program, "CUTTING_TYPE") : type) << "\n";
    out << "STONE_ID: " << writtenValue(xProfileString::ReadNumericalParameter(program, "STONE_ID")) << "\n";

    // The installation's end hook ended the road after the export's import: what came
    // after it (the mode files' imports, the grading) did not run.
    const std::string endHook = platform::hookScriptName("Data_End.bat");
    if (program.app.endedAtDataEnd) out << "Ended by " << endHook << " after the import of Test.txt into Reports.mdb\n";
    if (program.app.roughRecutImport) {
        if (program.app.endedAtDataEnd)
            out << "Not graded: the rough recut ROUGH_RECUT.txt was not imported (" << endHook
                << " ended the run before it); it stays for the next run\n";
        else
            out << "Not graded: the scan files were imported for the rough recut\n";
        return 0;
    }
    if (isShape(type, "Rough") || isShape(type, "SemiPolish")) {
        out << "Not graded: the run ends for a " << type << " export\n";
        return 0;
    }
    printUserInformation(stored, out);
    std::vector<std::string> missing;
    if (type.empty()) {
        out << "Grades: missing (the start-up road did not read the export)\n";
        missing.push_back("every laboratory");
    } else if (isBrilliant(type)) {
        const frmgrading* w = program.forms.find<frmgrading>();
        if (!w || !program.input.StoneLoaded) {
            out << "Grades: missing (the stone was not loaded on the main window)\n";
            missing.push_back("every laboratory");
        } else {
            const auto actual = actualRecord(stored);
            printStone(actual, *w, out);
            printActualRecord(actual, out);
            missing = printResultTable(stored, program.classifier.ResultTable, program.app.OptFast == "1", out,
                                       program.classifier.ResultTableFault);
            for (const auto& pair : printFailedPairs(program, program.classifier.ResultTable, out))
                missing.push_back(pair);
            for (auto& lab : printLaboratories(program, stored, out)) missing.push_back(std::move(lab));
        }
    } else {
        // The report window's road graded on the window's own shape context.
        const ReportForm* report = program.forms.find<ReportForm>();
        missing = printResultTable(stored, report ? report->ResultTable : "", false, out);
        for (const auto& pair : printFailedPairs(program, report ? report->ResultTable : "", out))
            missing.push_back(pair);
    }
    // A grading database the road found damaged leaves what rests on it not whole.
    for (const auto& file : program.engines.databases().damagedTold()) {
        out << "Grades resting on " << file.string() << ": missing (the database is damaged)\n";
        missing.push_back("the grades resting on " + file.filename().string());
    }
    if (missing.empty()) return 0;
    err << "The stone was not graded under every laboratory; missing:";
    for (const auto& name : missing) err << " " << name << (&name == &missing.back() ? "" : ",");
    err << "\n";
    return kMissingGrade;
}

}  // namespace facetrix
