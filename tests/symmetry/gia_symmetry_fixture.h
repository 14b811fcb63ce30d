// A program folder for the GIA symmetry window: a GIA grading database with its class
// colours, the class-name database naming the GIA symmetry classes, a loaded stone
// with GIA as the chosen laboratories, and a scan export whose keys a test can change.
#pragma once

#include "app/frmgrading.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/symmetry_state.h"
#include "forms/forms.h"
#include "input/input_state.h"
#include "platform/db/connection.h"
#include "platform/settings.h"
#include "support/temp_program.h"
#include "symmetry/gia_symmetry_step.h"
#include "symmetry/gia_symmetry_window.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace facetrix::testing {

// Sets up a program folder in which the GIA symmetry table can be loaded and graded. makeDatabase
// runs its statements in one transaction, and the fixture's constructor uses it for the two
// databases before it opens the main window, marks a stone as loaded and writes the export. The
// map of keys is the source of that export: change edits the map and rewrites Test.txt, and load
// then grades what the file says. Assigning to the map alone has no effect on the file until
// change or writeExport runs.
inline void makeDatabase(const std::filesystem::path& file, const std::vector<std::string>& statements) {
    db::Connection c;
    c.create(file);
    c.execute("BEGIN");
    for (const auto& s : statements) c.execute(s);
    c.execute("COMMIT");
    c.close();
}

// A stone whose every symmetry row grades 0 (GIA-E).
inline std::map<std::string, std::string> evenStone() {
    // The spreads are small against the diameter sum 6.45 + 6.47 = 12.92: the diameters differ by
    // 0.02, and 0.02 / 12.92 * 200 = 0.31 percent, the value given for DIAMETER_DEV_PC.
    std::map<std::string, std::string> keys = {
        {"DIAMETER_MM", "6.46"},
        {"DIAMETER_MM_MIN", "6.45"},
        {"DIAMETER_MM_MAX", "6.47"},
        {"DIAMETER_DEV_PC", "0.31"},
        {"TABLE_MM_MIN", "3.62"},
        {"TABLE_MM_MAX", "3.65"},
        {"TABLE_PC_DEV", "0.46"},
        {"TABLE_PC_MIN", "56.10"},
        {"CROWN_ANGLE_DEG_DEV", "0.2"},
        {"CROWN_ANGLE_DEG_MIN", "34.4"},
        {"PAVILION_ANGLE_DEG_DEV", "0.1"},
        {"PAVILION_ANGLE_DEG_MIN", "40.8"},
        {"GIRDLE_WIDE_BEZEL_MM_MIN", "0.21"},
        {"GIRDLE_WIDE_BEZEL_MM_MAX", "0.22"},
        {"CROWN_HEIGHT_MM_MIN", "0.96"},
        {"CROWN_HEIGHT_MM_MAX", "0.98"},
        {"CROWN_HEIGHT_PC_MIN", "14.9"},
        {"PAVILION_DEPTH_MM_MIN", "2.76"},
        {"PAVILION_DEPTH_MM_MAX", "2.79"},
        {"OFFSET_GIRDLE_TABLE_MM", "0.015"},
        {"OFFSET_GIRDLE_TABLE_PC", "0.23"},
        {"OFFSET_GIRDLE_CULET_MM", "0.021"},
        {"OFFSET_GIRDLE_CULET_PC", "0.33"},
        {"OFFSET_TABLE_CULET_MM", "0.026"},
        {"OFFSET_TABLE_CULET_PC", "0.40"},
        {"JUNCTION_BEZEL_TWIST_DEG_MIN", "-0.42"},
        {"JUNCTION_BEZEL_TWIST_DEG_MAX", "0.57"},
        {"JUNCTION_BONE_TWIST_DEG_MIN", "-0.61"},
        {"JUNCTION_BONE_TWIST_DEG_MAX", "0.38"},
        {"TEV_TABLE_EDGE_MM_DEV", "0.031"},
    };
    for (int i = 1; i <= 8; ++i) {
        const std::string n = std::to_string(i);
        // Facet 3 is the highest and facet 6 the lowest, which agrees with the minimum of 34.4 and
        // the deviation of 0.2 above. Change them together.
        keys["CROWN_ANGLE_DEG_" + n] = i == 3 ? "34.6" : i == 6 ? "34.4" : "34.5";
        keys["PAVILION_ANGLE_DEG_" + n] = i % 2 ? "40.8" : "40.9";
        keys["STAR_ANGLE_DEG_" + n] = i % 2 ? "21.7" : "22.0";
        keys["STAR_RATIO_PC_" + n] = "50.0";
        keys["TABLE_PC_" + n] = i % 2 ? "56.1" : "56.3";
        keys["GIRDLE_WIDE_BEZEL_" + n] = "3.3";
        keys["GIRDLE_WIDE_BONE_" + n] = "3.2";
        keys["CROWN_HEIGHT_PC_" + n] = i % 2 ? "14.9" : "15.1";
        keys["PAVILION_DEPTH_PC_" + n] = "43.1";
    }
    for (int i = 1; i <= 16; ++i) {
        const std::string n = std::to_string(i);
        keys["UPPER_ANGLE_DEG_" + n] = i % 2 ? "41.3" : "41.5";
        // Equal values let a test set a deviation with one key: facet 2 at 43.3 deviates by 43.3 -
        // 41.9 = 1.4.
        keys["HALVES_ANGLE_DEG_" + n] = "41.9";
        keys["LENGTH_GIRDLE_FACET_" + n] = "78.0";
        keys["GIRDLE_NARROW_" + n] = "1.2";
    }
    return keys;
}

// Holds the program together with the keys its export was written from, starting from the even
// stone.
struct GiaSymmetryFixture {
    TempProgram t;
    std::map<std::string, std::string> keys = evenStone();

    GiaSymmetryFixture() {
        // One colour per grade, 0 to 4, as red, green and blue. The table test derives its
        // expected colour from the row of grade 0.
        makeDatabase(t.home() / "GIA2006.mdb",
                     {"CREATE TABLE Class (Serial INTEGER, R INTEGER, G INTEGER, B INTEGER)",
                      "INSERT INTO Class VALUES (0, 0, 176, 80), (1, 146, 208, 80), (2, 255, 255, 0),"
                      " (3, 255, 192, 0), (4, 255, 0, 0)"});
        // NOCASE lets the laboratory and shape match in any letter case. Serial 99 bears the same
        // name as grade 4.
        makeDatabase(
            t.home() / "Class_name.mdb",
            {"CREATE TABLE cut (Serial INTEGER, lab TEXT COLLATE NOCASE, shape TEXT COLLATE NOCASE, Class TEXT)",
             "CREATE TABLE CLASS (SERIAL INTEGER)", "INSERT INTO CLASS VALUES (99)",
             "INSERT INTO cut VALUES (0, 'GIA2006', 'Brilliant', 'GIA-E'), (1, 'GIA2006', 'Brilliant', 'GIA-V'),"
             " (2, 'GIA2006', 'Brilliant', 'GIA-G'), (3, 'GIA2006', 'Brilliant', 'GIA-F'),"
             " (4, 'GIA2006', 'Brilliant', 'GIA-P'), (99, 'GIA2006', 'Brilliant', 'GIA-P')"});
        t.loadedWindow();
        // Without a loaded stone a load leaves the table alone, so this flag must be set before
        // the first one.
        t.program.input.StoneLoaded = true;
        t.program.grading.CutLabIndex = lab::GIA;
        // This choice is separate from the cut laboratory above: with another name here the table
        // is still graded, but the main window's symmetry box is left as it was.
        main().AGSLabs.setText("GIA");
        writeExport();
    }

    frmgrading& main() { return t.program.forms.get<frmgrading>(t.program); }
    FrmSymData_GIA& window() { return t.program.forms.get<FrmSymData_GIA>(t.program); }
    // A reference to the program's own table, which the next load changes. Copy it to compare two
    // loads.
    SymmetryTable& table() { return t.program.symmetry.SymDetailTable; }
    SymmetryTable& recut() { return t.program.symmetry.RecutSymDetailTable; }
    // An ungraded stone has an empty SymGrade, which an int cannot express; ask SymGrade itself
    // for that.
    int symGrade() { return static_cast<int>(t.program.symmetry.SymGrade.toNumber()); }

    // Keys set (a value) or removed (nullopt), then the export written anew.
    void change(const std::vector<std::pair<std::string, std::optional<std::string>>>& changes) {
        // Changes add up over calls, since they edit the same map. Removing a key that is not
        // there does nothing.
        for (const auto& [key, value] : changes) {
            if (value)
                keys[key] = *value;
            else
                keys.erase(key);
        }
        writeExport();
    }
    void writeExport() {
        std::string text = "[NumericalParameters]\r\n";
        // The whole map is written, in the alphabetical order of its keys, so a removed key is
        // absent from the text.
        for (const auto& [key, value] : keys) text += key + "=" + value + "\r\n";
        t.write("Test.txt", text);
    }
    // A symmetry allowance of the GIA laboratory, by row name.
    void allow(const std::string& row, const std::string& limit) {
        // The limit lives in the settings, not in the export, so it outlasts later calls of
        // change. Set it before the load it should affect.
        t.program.settings.set("SOFTWARE\\Brillora\\Limits_sym", row, limit);
    }
    void load() { refreshGiaSymmetry(t.program); }
};

}  // namespace facetrix::testing
