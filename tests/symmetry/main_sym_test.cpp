// The database symmetry classifier: parameter values from the export and the azimuth
// maxima, range lookup and flags, the overall class, the LGM_DEV row it leaves to the
// stone's load, and the details window.

#include "symmetry/main_sym.h"

#include "app/frmgrading.h"
#include "common/symmetry_state.h"
#include "forms/forms.h"
#include "platform/db/connection.h"
#include "platform/settings.h"
#include "support/temp_program.h"
#include "symmetry/frm_sym_data.h"
#include "symmetry/gia_symmetry_step.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace facetrix {
namespace {

// A program folder with a small class database, the main window loaded on it: lab
// "SYMX" grades the parameters OFFSET, TWIST and CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV on
// four ranges each.
struct SymClassFixture {
    TempProgram t;

    explicit SymClassFixture(const std::string& flagsOffset = "-1, -1", const std::string& flagsTwist = "-1, -1") {
        t.program.settings.set("SOFTWARE\\Brillora\\Settings", "GIAPath", t.home().string());
        db::Connection c;
        c.create(t.home() / "Class.mdb");
        c.execute("BEGIN");
        c.execute("CREATE TABLE SYMPARA (Shape TEXT COLLATE NOCASE, ID INTEGER, Parameters TEXT COLLATE NOCASE)");
        c.execute(
            "CREATE TABLE SymData (Lab TEXT COLLATE NOCASE, cfPara TEXT COLLATE NOCASE, shape TEXT COLLATE NOCASE,"
            " Serial INTEGER, cName TEXT, cMin TEXT, cMax TEXT, include INTEGER, Show INTEGER)");
        c.execute("CREATE TABLE Sym (lab TEXT COLLATE NOCASE, Serial INTEGER, shape TEXT COLLATE NOCASE, Class TEXT)");
        c.execute(
            "INSERT INTO SYMPARA VALUES ('Brilliant', 2, 'twist'), ('Brilliant', 1, 'Offset'),"
            " ('Brilliant', 3, 'CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV'), ('Oval', 1, 'OVAL_ONLY')");
        const std::pair<const char*, std::string> parameters[] = {
            {"OFFSET", flagsOffset}, {"TWIST", flagsTwist}, {"CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV", "-1, -1"}};
        for (const auto& p : parameters)
            for (const char* range :
                 {"1, 'EX', '0', '0.5'", "2, 'VG', '0.5', '1.0'", "3, 'GD', '0.8', '2'", "4, 'FR', '2', '99'"})
                c.execute(std::string("INSERT INTO SymData VALUES ('SYMX', '") + p.first + "', 'Brilliant', " + range +
                          ", " + p.second + ")");
        c.execute(
            "INSERT INTO Sym VALUES ('SYMX', 0, 'Brilliant', 'EXCELLENT'), ('SYMX', 1, 'Brilliant', 'VERY GOOD'),"
            " ('SYMX', 2, 'Brilliant', 'GOOD'), ('SYMX', 3, 'Brilliant', 'FAIR')");
        c.execute("COMMIT");
        c.close();
        t.loadedWindow();
    }

    void exportWith(const std::string& lines) {
        t.write("Test.txt", "[NumericalParameters]\r\nTOTAL_DEPTH_PC=60.0\r\n" + lines);
    }
    std::string classify(const std::string& lab = "SYMX") { return GetSymClass(t.program, lab); }
    const std::string& detail(int row, int column) {
        return t.program.symmetry.SymmetryDetails[symmetryDetailIndex(row, column)];
    }
};

TEST(MainSym, NamesTheClassBelowTheWorstCountedSerial) {
    struct Case {
        const char* exportLines;
        const char* result;
        const char* offsetClass;
        const char* twistClass;
    };
    const Case cases[] = {
        {"OFFSET=0.3\r\nTWIST=0.4\r\n", "EXCELLENT", "EX", "EX"},  // worst serial 1 names serial 0
        {"OFFSET=0.5\r\nTWIST=1.5\r\n", "GOOD", "EX", "GD"},       // a bound belongs to its range
        {"OFFSET=0.9\r\nTWIST=0.3\r\n", "VERY GOOD", "VG", "EX"},  // overlapping ranges: lower serial
        {"OFFSET=150\r\nTWIST=0.3\r\n", "EXCELLENT", "-", "EX"},   // outside every range
        {"OFFSET=0\r\nTWIST=0\r\n", "-", "-", "-"},                // 0 is never classed
        {"OFFSET=3.5mm\r\nTWIST=-1\r\n", "FAIR", "FR", "-"},       // leading number; negative unclassed
    };
    for (const auto& c : cases) {
        SymClassFixture f;
        f.exportWith(c.exportLines);
        EXPECT_EQ(f.classify(), c.result) << c.exportLines;
        EXPECT_EQ(f.detail(0, 0), "OFFSET");
        EXPECT_EQ(f.detail(1, 0), "TWIST");
        EXPECT_EQ(f.detail(0, 4), c.offsetClass) << c.exportLines;
        EXPECT_EQ(f.detail(1, 4), c.twistClass) << c.exportLines;
    }
}

// Both ends of a range are inside it and one hundredth beyond either end is not: the
// twist on two ranges with a gap between them.
TEST(MainSym, RangeEndsAreInsideAndAHundredthBeyondIsNot) {
    SymClassFixture f;
    db::Connection c;
    c.open(f.t.home() / "Class.mdb");
    c.execute("DELETE FROM SymData WHERE cfPara = 'TWIST'");
    c.execute(
        "INSERT INTO SymData VALUES ('SYMX', 'TWIST', 'Brilliant', 1, 'ONE', '1', '2', -1, -1),"
        " ('SYMX', 'TWIST', 'Brilliant', 2, 'TWO', '2.1', '3', -1, -1)");
    c.close();
    struct Case {
        const char* twist;
        const char* twistClass;
    };
    const Case cases[] = {
        {"0.99", "-"}, {"1", "ONE"},   {"2", "ONE"}, {"2.01", "-"},
        {"2.09", "-"}, {"2.1", "TWO"}, {"3", "TWO"}, {"3.01", "-"},
    };
    for (const auto& k : cases) {
        f.exportWith(std::string("OFFSET=0.3\r\nTWIST=") + k.twist + "\r\n");
        f.classify();
        EXPECT_EQ(f.detail(1, 4), k.twistClass) << k.twist;
    }
}

TEST(MainSym, FlagsDecideWhatIsShownAndWhatCounts) {
    struct Case {
        const char* flags;
        const char* shown;
        const char* result;
    };
    const Case cases[] = {
        {"-1, -1", "FR", "FAIR"},
        {"-1, 0", "-", "FAIR"},
        {"0, -1", "FR", "EXCELLENT"},
        {"0, 0", "-", "EXCELLENT"},
        {"NULL, NULL", "-", "EXCELLENT"},
        {"1, -1", "earlier", "FAIR"},  // other flag values count and leave the cell alone
    };
    for (const auto& c : cases) {
        SymClassFixture f(c.flags);
        f.exportWith("OFFSET=5\r\nTWIST=0.2\r\n");
        f.t.program.symmetry.SymmetryDetails[symmetryDetailIndex(0, 4)] = "earlier";
        EXPECT_EQ(f.classify(), c.result) << c.flags;
        EXPECT_EQ(f.detail(0, 4), c.shown) << c.flags;
    }
    SymClassFixture f("0, -1");
    f.exportWith("OFFSET=5\r\nTWIST=0.2\r\n");
    f.classify();
    EXPECT_EQ(f.detail(0, 2), "0");
    EXPECT_EQ(f.detail(0, 3), "-1");
}

TEST(MainSym, EveryParameterUncountedGivesADash) {
    SymClassFixture f("0, -1", "0, 0");
    f.exportWith("OFFSET=5\r\nTWIST=5\r\n");
    EXPECT_EQ(f.classify(), "-");
    EXPECT_EQ(f.detail(0, 4), "FR");
    EXPECT_EQ(f.detail(1, 4), "-");
}

TEST(MainSym, AzimuthMaximumIsAValueTheExportOverrides) {
    SymClassFixture f;
    f.exportWith(
        "CROWN_AZIMUTH_DEV_IDEAL_DEG_1=0.12\r\nCROWN_AZIMUTH_DEV_IDEAL_DEG_2=-2.5\r\n"
        "PAVILION_AZIMUTH_DEV_IDEAL_DEG_1=0.3\r\n");
    EXPECT_EQ(f.classify(), "FAIR");
    EXPECT_EQ(f.detail(2, 1), "2.5");
    EXPECT_EQ(f.t.program.symmetry.SymEngine(f.t.program).CrownMax, 2.5);
    EXPECT_EQ(f.t.program.symmetry.SymEngine(f.t.program).PavilionMax, 0.3);

    f.exportWith("CROWN_AZIMUTH_DEV_IDEAL_DEG_1=0.12\r\nCROWN_AZIMUTH_DEV_IDEAL_DEG_DEV=0.7\r\n");
    EXPECT_EQ(f.classify(), "VERY GOOD");
    EXPECT_EQ(f.detail(2, 1), "0.7");
}

// The LGM_DEV row is the stone's, taken when it loaded: the classifier's run, on whatever
// export, leaves it as the load left it.
TEST(MainSym, LeavesTheStonesLgmSpreadAsItsLoadTookIt) {
    SymClassFixture f;
    std::string lines;
    const char* depths[] = {"43.0", "43.1", "43.2", "43.3", "43.4", "43.5", "43.6", "43.3"};
    for (int i = 0; i < 8; ++i) lines += "PAVILION_DEPTH_PC_" + std::to_string(i + 1) + "=" + depths[i] + "\r\n";
    f.exportWith(lines);
    f.t.program.symmetry.SymmetryDetails[symmetryDetailIndex(kLgmDevRow, 0)] = "LGM_DEV";
    f.t.program.symmetry.SymmetryDetails[55] = "5";
    f.classify();
    EXPECT_EQ(f.detail(27, 0), "LGM_DEV");
    EXPECT_EQ(f.detail(27, 1), "5");
}

TEST(MainSym, LowestSerialBoundsTheClassNamed) {
    SymClassFixture f;
    db::Connection c;
    c.open(f.t.home() / "Class.mdb");
    c.execute("DELETE FROM Sym WHERE Serial = 0");
    c.execute("INSERT INTO Sym VALUES ('LONE', 5, 'Oval', 'ELSEWHERE')");
    c.execute(
        "INSERT INTO SymData SELECT 'LONE', cfPara, shape, Serial, cName, cMin, cMax, include, Show FROM SymData");
    c.close();
    f.exportWith("OFFSET=0.3\r\nTWIST=0.3\r\n");
    EXPECT_EQ(f.classify(), "VERY GOOD");  // worst 1, lowest 1: serial 1, not 0
    EXPECT_EQ(f.classify("LONE"), "");     // no class names for the shape
}

TEST(MainSym, MissingClassDatabaseGivesADashAndKeepsTheStonesLgmSpread) {
    TempProgram t;
    t.program.settings.set("SOFTWARE\\Brillora\\Settings", "GIAPath", t.home().string());
    t.write("Test.txt", "[NumericalParameters]\r\nTOTAL_DEPTH_PC=61\r\nPAVILION_DEPTH_PC_1=43\r\n");
    t.program.symmetry.SymmetryDetails[55] = "43";  // 61 - 18, as the stone's load took it
    EXPECT_EQ(GetSymClass(t.program, "SYMX"), "-");
    EXPECT_EQ(t.program.symmetry.SymmetryDetails[55], "43");
}

TEST(MainSym, WithoutAnExportNoStoneIsGradedAndNoExportAppears) {
    SymClassFixture f;
    // A stray sample export in the installation is neither graded nor copied into place.
    f.t.write("support/default_test.txt", "[NumericalParameters]\r\nOFFSET=1.5\r\n");
    EXPECT_EQ(f.classify(), "-");
    EXPECT_EQ(f.detail(0, 1), "");  // OFFSET: no value read
    EXPECT_FALSE(std::filesystem::exists(f.t.home() / "test.txt"));
    EXPECT_FALSE(std::filesystem::exists(f.t.home() / "Test.txt"));
}

TEST(MainSym, TheSampleStoneOnTheInstalledClassDatabase) {
    TempProgram t;
    for (const char* file : {"Test.txt", "Class.mdb"}) t.install(file);
    t.program.settings.set("SOFTWARE\\Brillora\\Settings", "GIAPath", t.home().string());
    const auto& d = t.program.symmetry.SymmetryDetails;
    EXPECT_EQ(GetSymClass(t.program, "OPT.SYM"), "Excellent");
    EXPECT_EQ(d[symmetryDetailIndex(11, 0)], "CROWN_AZIMUTH_DEV_IDEAL_DEG_DEV");
    EXPECT_EQ(d[symmetryDetailIndex(11, 1)], "0.34");  // the largest crown azimuth deviation
    EXPECT_EQ(d[symmetryDetailIndex(11, 4)], "Excellent");
    EXPECT_EQ(d[symmetryDetailIndex(0, 4)], "-");  // not an optical-symmetry parameter
    EXPECT_EQ(d[55], "");                          // the stone's spread is its load's (none here)

    // The export's value as every reader takes it: blanks and quotes removed, and of a key
    // given twice the first.
    std::string text = t.read("Test.txt");
    const auto at = text.find("DIAMETER_DEV_PC=0.31");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string("DIAMETER_DEV_PC=0.31").size(), "diameter_dev_pc = \"2.0\" ");
    t.write("Test.txt", text + "DIAMETER_DEV_PC=0.31\r\n");
    EXPECT_EQ(GetSymClass(t.program, "IGI"), "Good");
    EXPECT_EQ(d[symmetryDetailIndex(0, 1)], "2.0");
    EXPECT_EQ(d[symmetryDetailIndex(0, 4)], "Good");
}

TEST(MainSym, StatisticsRunOverEveryEntry) {
    const std::array<double, 5> list = {3, -1, 7, 2, 0};
    EXPECT_EQ(MainSYM::Maximum(list), 7);
    EXPECT_EQ(MainSYM::Minimum(list), -1);
    EXPECT_EQ(MainSYM::Average(list), 11.0 / 4);  // the spare top entry is not counted
}

TEST(FrmSymDataWindow, ListsTheParametersWithAClassShown) {
    SymClassFixture f("-1, 0");
    f.exportWith("OFFSET=0.3\r\nTWIST=1.5\r\n");
    auto& main = f.t.program.forms.get<frmgrading>(f.t.program);
    main.AGSLabs.setText("SYMX");
    main.aSYM.setText(f.classify());
    auto& window = f.t.program.forms.get<FrmSymData>(f.t.program);
    window.Load();
    EXPECT_EQ(window.Caption(), " SYMMETRY FOR  SYMX =  GOOD");
    EXPECT_EQ(window.titleLabel.Caption(), window.Caption());
    ASSERT_EQ(window.MSF.Rows(), 2);
    EXPECT_EQ(window.MSF.TextMatrix(0, 2), "GRADE");
    EXPECT_EQ(window.MSF.TextMatrix(1, 0), "TWIST");
    EXPECT_EQ(window.MSF.TextMatrix(1, 1), "1.5");
    EXPECT_EQ(window.MSF.TextMatrix(1, 2), "GD");
    int key = forms::KeyCodes::Return;
    window.Form_KeyDown(key, 0);
    EXPECT_FALSE(window.isLoaded());
}

}  // namespace
}  // namespace facetrix
