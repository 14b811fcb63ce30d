// The program folder of the laboratory-pair grading tests.

#include "multigrade/multigrade_fixture.h"

#include "app/frmgrading.h"
#include "common/app_state.h"
#include "common/classifier_state.h"
#include "engines/gia/gia_grid.h"
#include "forms/forms.h"
#include "input/gia_rounded_sets.h"
#include "input/graded_export_keys.h"
#include "input/input_state.h"
#include "reports/report_files.h"
#include "support/imported_tables.h"
#include "support/sample_stone_values.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace facetrix::testing {

// Gives each multi-grading test a program folder of its own, a loaded main window and a sample
// stone, along with helpers that choose pairs and read tables back. The files are prepared once
// per process: joinedGiaFiles makes a temporary folder, templateHome builds the installation files
// and a reports database inside it, and SetUp copies that template into the test's home. Tests
// therefore change only their own copies, while the GIA grid is shared through a link.
const std::vector<std::string> kGradeDataColumns = gradeDataKeys();
// Value i belongs to column i of kGradeDataColumns, and makeGradeData reads this list at the
// indexes of that one, so the two must keep the same order and length. Index 9, for example, pairs
// DEPTH_GIRDLE_FACET with 77.6, and index 10 pairs STAR_RATIO_PC with 50.1.
const std::vector<std::string> kStoneGradeData = {
    "6.45", "56.3",  "40.8", "34.5", "3.28", "3.52",  "1.15", "1.75", "0.013", "77.6",  "50.1",  "3.24", "3.48",
    "0.2",  "-1.59", "78",   "0.2",  "0.3",  "61.49", "3.4",  "1.45", "3.36",  "43.07", "15.02", "0.5",  "1.5"};

namespace {

// The GIA grid and grade database copied once for the whole test program; every
// program folder links to them.
const fs::path& joinedGiaFiles() {
    // The lambda runs on the first call only, and later calls return the same path. The process
    // number in the name keeps test programs that run at the same time in separate folders.
    static const fs::path dir = [] {
        const fs::path d = fs::temp_directory_path() / ("facetrix-multigrade-" + std::to_string(::getpid()));
        // A folder of this name is what an ended test program of the same process number
        // left behind (one that was killed runs no clean-up): no running program owns it.
        fs::remove_all(d);
        fs::create_directories(d);
        for (const char* name : {kGiaGridFileName, kGiaGradeDatabaseName})
            fs::copy_file(fs::path(FACETRIX_BUILT_HOME) / name, d / name, fs::copy_options::overwrite_existing);
        return d;
    }();
    // Removes the folder at program exit, and with it the template home, which lies inside.
    struct Cleanup {
        ~Cleanup() {
            // The overload with an error code does not throw; an exception leaving this destructor
            // would end the program.
            std::error_code ignored;
            fs::remove_all(dir, ignored);
        }
    };
    // Constructed after dir and so destroyed before it, which keeps the path valid while the
    // destructor uses it.
    static Cleanup cleanup;
    return dir;
}

// Each name becomes a TEXT column after RID. The numbered copy tables are derived from the result
// tables, so a column added here reaches them too.
const char* const kResultColumns[] = {
    "CUT_LAB", "SYM_LAB", "CUT_OVER", "SYM_OVER", "CUT_TABLE_PC", "CUT_CROWN_ANGLE_DEG", "CUT_CROWN_HEIGHT_PC",
    "CUT_PAVILION_ANGLE_DEG", "CUT_PAVILION_DEPTH_PC", "CUT_LENGTH_GIRDLE_FACET", "CUT_DEPTH_GIRDLE_FACET",
    "CUT_STAR_RATIO_PC", "CUT_STAR_ANGLE_DEG", "CUT_GIRDLE_WIDE_BEZEL", "CUT_GIRDLE_WIDE_BONE", "CUT_GIRDLE_NARROW",
    "CUT_GIRDLE_TYPE", "CUT_TOTAL_DEPTH_PC", "CUT_CULET_PC", "CUT_CULET_MM", "CUT_CULET_MM_DESC", "CUT_SPREAD_PC",
    "GIRDLE_TYPE_DEV", "CUT_GIRDLE_WIDE_BEZEL_DESC", "CUT_GIRDLE_WIDE_BEZEL_DESC_MAX", "CUT_GIRDLE_WIDE_BONE_DESC",
    "CUT_GIRDLE_WIDE_BONE_DESC_MAX", "CUT_GIRDLE_NARROW_DESC", "CUT_GIRDLE_NARROW_DESC_MAX", "CUT_FINALGIRDLE_DESC",
    "CUT_FINALGIRDLEGRADE", "CUT_FW_TOTALHEIGHT_VALUE", "CUT_FW_TOTALHEIGHT", "CUT_FW_GIRDLE_VALUE", "CUT_FW_GIRDLE",
    "DIG_PAINT_CRN", "DIG_PAINT_CRNClass", "DIG_PAINT_PAV", "DIG_PAINT_PAVClass", "DIG_PAINT_SUM", "DIG_PAINT_SUMClass",
    // The classes of the shipped symmetry rules.
    "Sym_DIAMETER_DEV_PC", "Sym_TABLE_PC_DEV", "Sym_CROWN_ANGLE_DEG_DEV", "Sym_PAVILION_ANGLE_DEG_DEV",
    "Sym_CROWN_HEIGHT_PC_DEV", "Sym_PAVILION_DEPTH_PC_DEV", "Sym_GIRDLE_WIDE_BEZEL_DEV", "Sym_OFFSET_GIRDLE_TABLE_PC",
    "Sym_OFFSET_GIRDLE_CULET_PC", "Sym_OFFSET_TABLE_CULET_PC", "Sym_LGM_DEV", "Sym_CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV",
    "Sym_PAVILION_AZIMUTH_DEV_IDEAL_DEG_DEV", "Sym_HALVES_AZIMUTH_DEV_IDEAL_DEG_DEV",
    "Sym_UPPER_AZIMUTH_DEV_IDEAL_DEG_DEV", "Sym_STAR_AZIMUTH_DEV_IDEAL_DEG_DEV", "Sym_GIRDLE_TYPE_DEV"};

}  // namespace

namespace {

// The program folder every test starts from, made once for the test program: the
// installation data it needs and the test's reports database.
const fs::path& templateHome() {
    static const fs::path home = [] {
        const fs::path d = joinedGiaFiles() / "home";
        fs::create_directories(d);
        // copy_file without an overwrite option throws if the target exists, which holds here
        // because joinedGiaFiles has just emptied the parent folder. A file missing from the built
        // home also throws.
        for (const char* name : {"AGS2006.mdb", "AGSGOLD.mdb", "HA2008.mdb", "hrd_2020.enc", "GIA2006.mdb",
                                 "IIDGR2016.mdb", "Class_name.mdb", "Class.mdb", "Shapes.txt", "Test.txt"})
            fs::copy_file(fs::path(FACETRIX_BUILT_HOME) / name, d / name);
        // The grade database becomes part of the template and is copied into each test's home; the
        // grid is left out, since SetUp links it.
        fs::copy_file(joinedGiaFiles() / kGiaGradeDatabaseName, d / kGiaGradeDatabaseName);
        db::Connection reports;
        reports.create(d / "Reports.mdb");
        // One transaction spans all the table building below, so the statements are not committed
        // one by one.
        reports.execute("BEGIN");
        for (const char* table : {"RoundCutSym", "FancyRoundCutSym", "PrinceCutSym", "RecutRoundCutSym"})
            makeResultTable(reports, table);
        // WHERE 0 selects no rows, so the copies take the columns and start empty. CREATE TABLE AS
        // does not carry over the primary key, so a copy table would accept the same RID twice.
        for (int n = 1; n <= 6; ++n) {
            const std::string k = std::to_string(n);
            reports.execute("CREATE TABLE Roundcutsym_" + k + " AS SELECT * FROM RoundCutSym WHERE 0");
            reports.execute("CREATE TABLE FancyRoundcutsym_" + k + " AS SELECT * FROM FancyRoundCutSym WHERE 0");
        }
        reports.execute(
            "CREATE TABLE UserData (RID INTEGER, SHAPE TEXT, CUT_LAB TEXT, SYM_LAB TEXT, SpSymLab TEXT, Sym1 TEXT,"
            " Sym2 TEXT)");
        // The report window takes the stone's shape from this row; the main window's shape is set
        // in SetUp instead.
        reports.execute("INSERT INTO UserData (RID, SHAPE) VALUES (100, 'Brilliant')");
        makeGradeData(reports, "GradeData", {}, {});
        makeGradeData(reports, "RecutGradeData", {}, {});
        // The values the rule tables grade, as the import stores them.
        reports.execute(
            "CREATE TABLE Round1 (RID INTEGER, TABLE_PC TEXT, CROWN_ANGLE_DEG TEXT, CROWN_HEIGHT_PC TEXT,"
            " PAVILION_ANGLE_DEG TEXT, PAVILION_DEPTH_PC TEXT, TOTAL_DEPTH_PC TEXT, CULET_PC TEXT, STAR_RATIO_PC TEXT,"
            " LENGTH_GIRDLE_FACET TEXT)");
        // RID 101 marks the stone in the data tables. The same figures stand in kStoneGradeData,
        // such as 56.3 for the table and 34.5 for the crown angle, so a change of stone has to be
        // made in both places.
        reports.execute(
            "INSERT INTO Round1 VALUES (101, '56.3', '34.5', '15.02', '40.8', '43.07', '61.49', '0.2', '50.1', '78')");
        reports.execute("CREATE TABLE Round2 (RID INTEGER, GIRDLE_WIDE_BEZEL TEXT, GIRDLE_WIDE_BONE TEXT)");
        reports.execute("INSERT INTO Round2 VALUES (101, '3.4', '3.1')");
        reports.execute("CREATE TABLE Round3 (RID INTEGER, CROWN_AZIMUTH_DEV_IDEAL_DEG_1 TEXT)");
        // The stone's crown azimuth deviation: the OPT.SYM step turns this -0.4 into the 0.4 that
        // tests look for in Round5.
        reports.execute("INSERT INTO Round3 VALUES (101, '-0.4')");
        std::string round5 = "CREATE TABLE Round5 (RID INTEGER";
        for (const char* c : {"CROWN", "PAVILION", "HALVES", "UPPER", "STAR"})
            round5 += std::string(", ") + c + "_AZIMUTH_DEV_IDEAL_DEG_DEV TEXT";
        reports.execute(round5 + ", GIRDLE_TYPE_DEV TEXT)");
        // Only the RID is set, so the deviations start as NULL and a value found later was written
        // by a grading.
        reports.execute("INSERT INTO Round5 (RID) VALUES (101)");
        addImportedTables(reports);
        reports.execute("COMMIT");
        // Closed before the path is returned, because SetUp copies the database as a plain file
        // and needs its contents complete.
        reports.close();
        return d;
    }();
    return home;
}

}  // namespace

// The files must be in place before loadedWindow, whose load opens the databases among them. The
// shape, tables and stone are set after it, so they stand whatever the load left behind.
void MultigradeTest::SetUp() {
    for (const auto& entry : fs::directory_iterator(templateHome()))
        fs::copy_file(entry.path(), t.home() / entry.path().filename());
    fs::create_symlink(joinedGiaFiles() / kGiaGridFileName, t.home() / kGiaGridFileName);
    t.loadedWindow();                           // its load opens the class and reports databases
    reports.execute("PRAGMA synchronous=OFF");  // the test's files need no flush to disk
    // A second connection to the class database, so a test can change the pairs without using the
    // program's own connection, or close that one.
    classWriter.open(t.home() / "Class.mdb");

    program.app.ctype = "Brilliant";
    program.classifier.GradeShape = "Brilliant";
    program.classifier.ResultTable = "RoundCutSym";
    program.classifier.ShapeTables = {"Round1", "Round2", "Round3", "Round4", "Round5", "Round6", "Round7"};
    loadStoneParams();
}

// RID is the primary key, so a table holds one row per number, and a grading that reuses 101 must
// replace or update the row already there.
void makeResultTable(db::Connection& reports, const std::string& table) {
    std::string sql = "CREATE TABLE " + table + " (RID INTEGER PRIMARY KEY";
    for (const char* column : kResultColumns) sql += std::string(", ") + column + " TEXT";
    reports.execute(sql + ")");
}

// Replaces the table with a single row of the sample stone's values, changed by the overrides in
// values and without the columns named in drop.
void makeGradeData(db::Connection& reports, const std::string& table,
                   const std::vector<std::pair<std::string, std::string>>& values,
                   const std::vector<std::string>& drop) {
    std::string columns, marks;
    std::vector<vb::Variant> row;
    for (size_t i = 0; i < kGradeDataColumns.size(); ++i) {
        const std::string& name = kGradeDataColumns[i];
        // Skips name and value together; i still counts the column, so the values after it stay
        // aligned.
        if (std::find(drop.begin(), drop.end(), name) != drop.end()) continue;
        std::string value = kStoneGradeData[i];
        // The loop does not stop at a match, so the last override of a column wins.
        for (const auto& v : values)
            if (v.first == name) value = v.second;
        columns += (columns.empty() ? "" : ", ") + name;
        marks += marks.empty() ? "?" : ", ?";
        // The text NULL in an override stands for a database null, which lets a test tell an
        // absent value from an empty or zero one.
        row.push_back(value == "NULL" ? vb::Variant(vb::NullValue{}) : vb::Variant(value));
    }
    reports.execute("DROP TABLE IF EXISTS " + table);
    reports.execute("CREATE TABLE " + table + " (" + columns + ")");
    reports.execute("INSERT INTO " + table + " (" + columns + ") VALUES (" + marks + ")", row);
}

// Fills in the main window's lists; tests then call GetCutSymGradeIvro to grade. The text is taken
// as given, so a key such as ags or O'Brien can be tried.
void MultigradeTest::choosePair(const std::string& cutLab, const std::string& symLab) {
    frmgrading& w = program.forms.get<frmgrading>(program);
    w.cboCutLab.setText(cutLab);
    w.cboSymLab.setText(symLab);
}

void MultigradeTest::loadStoneParams() {
    auto& p = program.input.StoneParams;
    // Clears the set to "0" without changing its size, so a parameter the sample does not name
    // reads as zero, and the sample's indexes must lie below that size.
    p.assign(p.size(), std::string("0"));
    for (const auto& v : facetrix::testing::kSampleStoneValues) p[static_cast<size_t>(v.first)] = std::string(v.second);
    program.input.StoneLoaded = true;
    // Its GIA-rounded and measured sets, as a load takes them: its own values.
    program.input.ActualParams = p;
    // Called last, once the stone's values, the measured set and the loaded flag are all in place.
    FindGIA_StoneFile(program.input);
}

// Opens the window's own connections on the files the main window uses, but only when they are
// closed, so repeated calls keep them. It does not run the form's Load; a test that needs that
// calls it.
ReportForm& MultigradeTest::reportWindow() {
    ReportForm& form = program.forms.get<ReportForm>(program);
    if (!form.OwnReportConnection.isOpen()) {
        form.OwnReportConnection.open(t.home() / "Reports.mdb");
        form.OwnReportConnection.execute("PRAGMA synchronous=OFF");
    }
    if (!form.OwnClassConnection.isOpen()) form.OwnClassConnection.open(t.home() / "Class.mdb");
    return form;
}

ReportForm& MultigradeTest::reportWindow(const std::string& cutLab, const std::string& symLab) {
    ReportForm& form = reportWindow();
    // Chosen without the lists' click, which would regrade at once.
    setTextQuietly(form.cboCutLab, cutLab);
    setTextQuietly(form.cboSymLab, symLab);
    return form;
}

// Returns one entry per row. The column name is joined into the SQL because a placeholder can only
// stand for a value.
std::vector<std::string> MultigradeTest::userData(const std::string& column) {
    db::Recordset rs;
    rs.open(reports, "SELECT " + column + " FROM UserData");
    std::vector<std::string> out;
    for (; !rs.isEOF(); rs.moveNext()) out.push_back(rs.field(0).isNull() ? "(null)" : rs.field(0).toText());
    return out;
}

// Keeps three outcomes apart: "(no row)" when the RID is absent, "(null)" for an empty field, and
// otherwise the field's text, which may be an empty string.
std::string MultigradeTest::cell(const std::string& column, int rid, const std::string& table) {
    db::Recordset rs;
    rs.open(reports, "SELECT " + column + " FROM " + table + " WHERE RID = ?", {rid});
    if (rs.isEOF()) return "(no row)";
    const vb::Variant v = rs.field(0);
    return v.isNull() ? "(null)" : v.toText();
}

// An empty table gives an empty list, which is how tests check that nothing was written.
std::vector<int> MultigradeTest::rids(const std::string& table) {
    db::Recordset rs;
    rs.open(reports, "SELECT RID FROM " + table);
    std::vector<int> out;
    for (; !rs.isEOF(); rs.moveNext()) out.push_back(static_cast<int>(rs.field(0).toNumber()));
    return out;
}

// Rows without a laboratory appear as "(null)" rather than being skipped, so the list is as long
// as the table.
std::vector<std::string> MultigradeTest::cutLabs(const std::string& table) {
    db::Recordset rs;
    rs.open(reports, "SELECT CUT_LAB FROM " + table);
    std::vector<std::string> out;
    for (; !rs.isEOF(); rs.moveNext()) out.push_back(rs.field(0).isNull() ? "(null)" : rs.field(0).toText());
    return out;
}

}  // namespace facetrix::testing
