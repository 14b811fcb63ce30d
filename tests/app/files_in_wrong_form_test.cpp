// A pipe or a folder where the program reads or writes one of its files: the run is
// refused at once with a message naming the file and a non-zero exit, and the reports
// database is left as it was (the refusal comes before anything holds or writes it).
#include "graded_home.h"
#include "installed_folder.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "support/database_dump.h"
#include "support/other_user.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;
using facetrix::TempFolder;
using facetrix::testing::dumpDatabase;
using facetrix::testing::installedFolder;
using facetrix::testing::InstalledFolder;

namespace {

constexpr int kRefusedRun = 3;

// The root page of a table of a database file other bytes, its header left sound.
void damageRootPage(const fs::path& file, const std::string& table) {
    std::size_t root = 0;
    {
        facetrix::db::Connection con;
        con.openForReading(file);
        facetrix::db::Recordset rs;
        rs.open(con, "Select rootpage from sqlite_master where name=?", {table});
        root = static_cast<std::size_t>(rs.field(0).toNumber());
    }
    std::string bytes = facetrix::testing::fileBytes(file);
    const std::size_t pageSize = static_cast<unsigned char>(bytes[16]) * 256u + static_cast<unsigned char>(bytes[17]);
    ASSERT_GT(root, 1u);
    bytes.replace((root - 1) * pageSize, pageSize, std::string(pageSize, '\x5a'));
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

TEST(FilesInWrongForm, AreRefusedAtOnceNamingTheFile) {
    const InstalledFolder& installed = installedFolder();
    ASSERT_EQ(installed.goodExit, 0);
    enum class Form { Pipe, Folder, DeviceLink };
    struct Case {
        const char* where;  // under the test's folder: home/... or beside the settings file
        Form form;
    };
    const std::vector<Case> cases = {
        {"home/winpos.txt", Form::Pipe},
        {"home/DMC_Original.txt", Form::Pipe},
        {"home/Shapes.txt", Form::Pipe},
        {"settings.ini", Form::Pipe},
        {"settings.ini", Form::Folder},
        {"home/winpos.txt", Form::Folder},
        {"home/DMC_Original.txt", Form::Folder},
        {"home/Report/Brilliant_Full.rpt", Form::Pipe},
        {"home/Report/Brilliant_Full.rpt", Form::DeviceLink},
        {"home/Reports.mdb.ended", Form::Pipe},
        {"home/icons/Open.xpm", Form::Pipe},
        {"home/Template_GIA.xls", Form::Folder},
        {"home/Combinations.enc", Form::Folder},
    };
    for (const Case& c : cases) {
        const char* kind = c.form == Form::Pipe ? "a pipe" : c.form == Form::Folder ? "a folder" : "a device";
        SCOPED_TRACE(std::string(c.where) + " as " + kind);
        TempFolder at;
        installed.copyTo(at.path());
        const fs::path odd = at.path() / c.where;
        fs::remove(odd);
        if (c.form == Form::Pipe)
            ASSERT_EQ(::mkfifo(odd.c_str(), 0600), 0);
        else if (c.form == Form::Folder)
            fs::create_directory(odd);
        else
            fs::create_symlink("/dev/zero", odd);
        const auto before = dumpDatabase(at.path() / "home" / "Reports.mdb");

        const auto result = InstalledFolder::run(at.path(), false);
        EXPECT_FALSE(result.timedOut);
        EXPECT_EQ(result.exitCode, kRefusedRun) << result.err;
        EXPECT_NE(result.err.find(odd.string()), std::string::npos) << result.err;
        EXPECT_NE(result.err.find(kind), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(dumpDatabase(at.path() / "home" / "Reports.mdb").rows, before.rows);
    }
}

// A folder or pipe in the place of the combinations' plain copy is the grader's: it is
// neither read nor removed, the run names it and grades from the combination file itself,
// and so does the next run.
TEST(FilesInWrongForm, AnEntryInThePlaceOfTheCombinationsCopyIsNamedAndTheRunGrades) {
    const InstalledFolder& installed = installedFolder();
    ASSERT_EQ(installed.goodExit, 0);
    TempFolder clean;
    installed.copyTo(clean.path());
    const std::string cleanOut = InstalledFolder::run(clean.path(), false).out;
    for (const bool pipe : {true, false}) {
        const char* kind = pipe ? "a pipe" : "a folder";
        SCOPED_TRACE(kind);
        TempFolder at;
        installed.copyTo(at.path());
        const fs::path copy = at.path() / "Combinations.ini";
        fs::remove(copy);
        if (pipe)
            ASSERT_EQ(::mkfifo(copy.c_str(), 0600), 0);
        else
            fs::create_directory(copy);
        const std::string told = "Cannot write " + copy.string() + " (it is " + kind +
                                 ", not a plain file): the run took the laboratory combinations from " +
                                 (at.path() / "home" / "Combinations.enc").string() + " itself.";
        for (int run = 0; run < 2; ++run) {
            const auto result = InstalledFolder::run(at.path(), false);
            EXPECT_FALSE(result.timedOut);
            EXPECT_EQ(result.exitCode, 0) << result.err;
            EXPECT_NE(result.err.find(told), std::string::npos) << result.err;
            EXPECT_EQ(result.out, cleanOut);
            EXPECT_EQ(fs::symlink_status(copy).type(), pipe ? fs::file_type::fifo : fs::file_type::directory);
        }
    }
}

// In the window a road that meets such a file goes on without it, and the grader is told
// which file and what it is, once; "Export" writes nothing without its folder.
TEST(FilesInWrongForm, AWindowRoadNamesWhatItCouldNotRead) {
    facetrix::testing::GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    const fs::path preset = t.home() / "Funcs 3.txt", exportPath = t.home() / "export_path.txt";
    ASSERT_EQ(::mkfifo(preset.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(exportPath.c_str(), 0600), 0);
    struct Road {
        const char* name;
        fs::path file;
        std::function<void()> press;
        const char* after;  // what the message says after the refusal
    };
    const std::vector<Road> roads = {
        {"a preset key", preset, [&] { w.cmdF[3].MouseDown(1, 0, 0, 0); }, "\r\nThe step went on without it."},
        {"Export", exportPath, [&] { w.Command_exp.click(); }, " The report was not exported."},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        t.dialogs.clearCalls();
        t.program.forms.runUserRoad(road.press);
        const std::string refusal =
            "The file " + road.file.string() + " cannot be read: it is a pipe, not a plain file.";
        EXPECT_EQ(t.dialogs.prompts(), std::vector<std::string>{refusal + road.after});
    }
}

// Every file the road needs, missing, empty, cut short, of other bytes, read-only or larger
// than such a file may be, run as a user who is not root: the run ends with the exit code
// of what it could do, and standard error names the file by its own name with what is
// wrong with it and what the run did. A file only the window reads changes nothing here.
TEST(FilesInWrongForm, DamagedFilesAreNamedWithWhatTheRunDid) {
    const InstalledFolder& installed = installedFolder();
    ASSERT_EQ(installed.goodExit, 0);
    const auto user = facetrix::testing::nonRootUser();
    // Scrambled: the second 4 KiB of the file other bytes, its header sound.
    enum class Form { Missing, Empty, Truncated, Random, Scrambled, ReadOnly, Oversize };
    struct Case {
        const char* where;  // under the test's folder, as above
        Form form;
        int code;
        const char* told;  // after the file's path on standard error; "" for a clean run
    };
    const std::vector<Case> cases = {
        {"home/AGS2006.mdb", Form::Missing, 5, " was not found: AGS is not graded."},
        {"home/AGS2006.mdb", Form::Empty, 5, " is damaged: it is empty: AGS is not graded."},
        {"home/AGSGOLD.mdb", Form::Random, 5, " is damaged: it is no database"},
        {"home/GIA2006.mdb", Form::Truncated, 5, " is damaged: it is cut short ("},
        {"home/HA2008.mdb", Form::Truncated, 5, " is damaged: it is cut short ("},
        {"home/hrd_2020.enc", Form::Missing, 5, " was not found: HRD 2009 is not graded."},
        {"home/hrd_2020.enc", Form::Random, 5, " is damaged: it is no database"},
        {"home/hrd_2020.enc", Form::Scrambled, 5, " is damaged: a part of it cannot be read (its table "},
        {"home/IIDGR2016.mdb", Form::Empty, 5, " is damaged: it is empty: IIDGR is not graded."},
        {"home/Class_name.mdb", Form::Truncated, 5, " is damaged: it is cut short ("},
        {"home/Class_name.mdb", Form::Scrambled, 5,
         " is damaged: a part of it cannot be read: the grades it names are not given."},
        {"home/Class.mdb", Form::Missing, 5, " was not found: the grades that rest on it are not given."},
        {"home/Class.mdb", Form::Random, 5,
         " is damaged: it is no database (it does not begin as one): the grades that rest on it are not given."},
        {"home/Class.mdb", Form::Truncated, 5, " is damaged: it is cut short ("},
        {"home/GIAGrade.mdb", Form::Empty, 5, " is empty: the program ends without grading the stone."},
        {"home/GIAGrade.mdb", Form::Truncated, 5, " is damaged: it is cut short ("},
        {"home/GIAGrid.dat", Form::Empty, 5, " is empty: the program ends without grading the stone."},
        {"home/GIAGrid.dat", Form::Missing, 5, " was not found: the program ends without grading the stone."},
        {"home/GIAGrade.mdb", Form::Missing, 5, " was not found: the program ends without grading the stone."},
        {"home/Report/Brilliant_Full.rpt", Form::Missing, 4, " was not found."},
        {"home/Report/Brilliant_Full.rpt", Form::Empty, 4, " is damaged (Report file line"},
        {"home/Report/Brilliant_Full.rpt", Form::Truncated, 4, " is damaged (Report file line"},
        {"home/Report/Brilliant_Full.rpt", Form::Random, 4, " is damaged (Report file line"},
        {"home/Report/Brilliant_Full.rpt", Form::Oversize, 3, " cannot be read: it holds 1048577 bytes"},
        {"home/Shapes.txt", Form::Oversize, 3, " cannot be read: it holds 1048577 bytes"},
        {"home/Shapes.txt", Form::Missing, 5, " was not found: the laboratory pairs of the stone are not graded."},
        {"home/Shapes.txt", Form::Empty, 5, " is empty: the laboratory pairs of the stone are not graded."},
        {"home/Shapes.txt", Form::Random, 5,
         " names no result table for the shape Brilliant: the laboratory pairs of the stone are not graded."},
        {"home/YKExportParam.txt", Form::Oversize, 3, " cannot be read: it holds 1048577 bytes"},
        {"home/DMC_Original.txt", Form::ReadOnly, 4,
         " was not written (permission denied: the system does not let this user write it): it still holds what it "
         "held before this stone."},
        // The combination file's header is checked against the key, its data by their
        // records. The road has the plain copy of its first run, noted with the file's
        // header: where the header is left it takes the copy; else IIDGR, whose grade they
        // decide, is not graded.
        {"home/Combinations.enc", Form::Missing, 5, " was not found: IIDGR is not graded."},
        {"home/Combinations.enc", Form::Empty, 5, " cannot be read: it is empty: IIDGR is not graded."},
        {"home/Combinations.enc", Form::Random, 5,
         " cannot be read: its first four bytes are not those of an enciphered file: IIDGR is not graded."},
        {"home/Combinations.enc", Form::Truncated, 0,
         " cannot be read: its record C82 is no combination: it has 7 of its 9 fields: the run took the "
         "combinations from its copy "},
        {"home/Combinations.enc", Form::Scrambled, 0,
         " cannot be read: its record C104 is no combination: it has 3 of its 9 fields: the run took the "
         "combinations from its copy "},
        // The plain copy, the program's own, is made again from the combination file
        // whenever it is not its data, whatever it holds.
        {"Combinations.ini", Form::Truncated, 0, ""},
        {"Combinations.ini", Form::Missing, 0, ""},
        {"Combinations.ini", Form::Empty, 0, ""},
        {"Combinations.ini", Form::Random, 0, ""},
        {"Combinations.ini", Form::Scrambled, 0, ""},
        {"Combinations.ini", Form::ReadOnly, 0, ""},
        {"Combinations.ini", Form::Oversize, 0, ""},
        // Settings that would pass for the defaults (the user laboratory chosen among them).
        {"settings.ini", Form::Random, 3, " was not read: it is no text (a control byte at offset "},
        {"home/winpos.txt", Form::Random, 0, ""},
        {"home/Reportimages.txt", Form::Empty, 0, ""},
    };
    // The printout of the installed folder's stone, run as that user.
    const auto runAsUser = [&](const fs::path& at) {
        facetrix::testing::handTo(at, user);
        return InstalledFolder::run(at, false, {}, [&] { return facetrix::testing::becomeUser(user); });
    };
    TempFolder clean;
    installed.copyTo(clean.path());
    const std::string cleanOut = runAsUser(clean.path()).out;
    std::mt19937 bytes(57);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.where) + " in form " + std::to_string(static_cast<int>(c.form)));
        TempFolder at;
        installed.copyTo(at.path());
        const fs::path file = at.path() / c.where;
        const auto size = fs::file_size(file);
        const std::string before = facetrix::testing::fileBytes(file);
        switch (c.form) {
            case Form::Missing:
                fs::remove(file);
                break;
            case Form::Empty:
                fs::resize_file(file, 0);
                break;
            case Form::Truncated:
                fs::resize_file(file, size / 2);
                break;
            case Form::Random: {
                std::string other(std::max<std::uintmax_t>(size, 64), '\0');
                for (char& b : other) b = static_cast<char>(bytes());
                std::ofstream(file, std::ios::binary | std::ios::trunc) << other;
                break;
            }
            case Form::Scrambled: {
                std::string other = before;
                for (std::size_t i = 4096; i < std::min<std::size_t>(other.size(), 8192); ++i)
                    other[i] = static_cast<char>(bytes());
                std::ofstream(file, std::ios::binary | std::ios::trunc) << other;
                break;
            }
            case Form::ReadOnly:
            case Form::Oversize:
                if (c.form == Form::Oversize) fs::resize_file(file, (1 << 20) + 1);
                break;
        }
        if (c.form == Form::ReadOnly) {
            ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
        }

        const auto result = runAsUser(at.path());
        EXPECT_FALSE(result.timedOut);
        EXPECT_EQ(result.exitCode, c.code) << result.err;
        if (*c.told) {
            EXPECT_NE(result.err.find(file.string() + c.told), std::string::npos) << result.err;
        } else {
            EXPECT_EQ(result.out, cleanOut) << result.err;
        }
        if (c.form == Form::ReadOnly) {
            EXPECT_EQ(facetrix::testing::fileBytes(file), before) << "kept as it was";
        }
    }
}

// A grading database whose header is sound over a damaged page (a table's root page other
// bytes): the run names the file once, with what rests on it, gives no grade that rests on
// the damaged table and ends with exit code 5, what it could not give named missing.
TEST(FilesInWrongForm, ADatabaseWithADamagedPageIsNamedAndNothingThatRestsOnItIsGiven) {
    const InstalledFolder& installed = installedFolder();
    ASSERT_EQ(installed.goodExit, 0);
    struct Case {
        const char* file;
        const char* table;  // whose root page is damaged
        const char* consequence;
        const char* missing;  // the run's list on standard error
    };
    const char* const classes = "the grades that rest on it are not given";
    const std::vector<Case> cases = {
        // The laboratory pairs: none is graded, none is counted missing by itself.
        {"Class.mdb", "MultiData", classes, "the grades resting on Class.mdb"},
        // The lists of the cut laboratories, which the pairs' choice reads first.
        {"Class.mdb", "Cutlab", classes, "the grades resting on Class.mdb"},
        // IGI's and the user laboratory's ranges, which would give a better class when left out.
        {"Class.mdb", "CutData", classes,
         "IGI/IGI, USERLAB/OPT.SYM, IGI, User laboratory USERLAB, the grades resting on Class.mdb"},
        {"Class.mdb", "SymData", classes,
         "IGI/IGI symmetry, USERLAB/OPT.SYM symmetry, HRD HA/OPT.SYM symmetry, HRD-2009/IGI symmetry, the grades "
         "resting on Class.mdb"},
        // A description table, which grades no band of its own.
        {"hrd_2020.enc", "GIRDLE_DESCRIPTION", "HRD 2009 is not graded",
         "HRD-2009/IGI, HRD 2009, the grades resting on hrd_2020.enc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ", table " + c.table);
        TempFolder at;
        installed.copyTo(at.path());
        const fs::path file = at.path() / "home" / c.file;
        damageRootPage(file, c.table);

        const auto result = InstalledFolder::run(at.path(), false);
        EXPECT_EQ(result.exitCode, 5) << result.err;
        const std::string told = "The database " + file.string() + " is damaged: a part of it cannot be read: ";
        EXPECT_NE(result.err.find(told + c.consequence + "."), std::string::npos) << result.err;
        EXPECT_EQ(result.err.find(file.string()), result.err.rfind(file.string())) << "named once";
        EXPECT_NE(result.err.find(std::string("; missing: ") + c.missing + "\n"), std::string::npos) << result.err;
    }
}

// In the window the command whose road meets the damaged page names the file as the other
// database messages are shown, once however often it is pressed.
TEST(FilesInWrongForm, AWindowRoadNamesADatabaseWithADamagedPageOnce) {
    facetrix::testing::GradedHome t("older_generation.txt");
    t.road();
    auto& w = t.window();
    const fs::path file = t.home() / "Class.mdb";
    damageRootPage(file, "MultiData");
    t.dialogs.clearCalls();
    for (int press = 0; press < 2; ++press) t.program.forms.runUserRoad([&] { w.multiGradeButton.click(); });
    EXPECT_EQ(t.dialogs.prompts(),
              std::vector<std::string>{"The database " + file.string() +
                                       " is damaged: a part of it cannot be read: the grades that rest on it are "
                                       "not given."});
}

// A damaged combination file or plain copy never breaks the run after it: the copy is
// made again by the damaged run itself, and once the combination file is put back the
// next run prints what a clean run prints and names nothing.
TEST(FilesInWrongForm, TheRunAfterADamagedCombinationFileIsWhole) {
    const InstalledFolder& installed = installedFolder();
    ASSERT_EQ(installed.goodExit, 0);
    TempFolder clean;
    installed.copyTo(clean.path());
    const std::string cleanOut = InstalledFolder::run(clean.path(), false).out;
    // The star of a record no number: read from the copy, it failed the IIDGR row.
    const auto garbled = [](std::string bytes) {
        bytes.replace(bytes.find(",50,"), 4, ",x,");
        return bytes;
    };
    const auto emptied = [](const std::string&) { return std::string(); };
    const auto oneByteChanged = [](std::string bytes) {
        bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x10);
        return bytes;
    };
    struct Case {
        const char* where;
        std::function<std::string(std::string)> damage;
        int code;       // of the damaged run
        bool readOnly;  // the damaged file made read-only
    };
    const std::vector<Case> cases = {
        {"home/Combinations.enc", emptied, 5, false},   {"home/Combinations.enc", oneByteChanged, 0, false},
        {"Combinations.ini", garbled, 0, false},        {"Combinations.ini", garbled, 0, true},
        {"Combinations.ini", oneByteChanged, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.where) + (c.readOnly ? ", read-only" : ""));
        TempFolder at;
        installed.copyTo(at.path());
        const fs::path file = at.path() / c.where;
        const std::string before = facetrix::testing::fileBytes(file);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.damage(before);
        if (c.readOnly) {
            ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
        }

        const auto damaged = InstalledFolder::run(at.path(), false);
        EXPECT_EQ(damaged.exitCode, c.code) << damaged.err;
        if (fs::path(c.where).extension() == ".enc") {
            EXPECT_NE(damaged.err.find("The combination file " + file.string()), std::string::npos) << damaged.err;
        } else {
            EXPECT_EQ(damaged.out, cleanOut) << damaged.err;
        }

        if (c.readOnly) ::chmod(file.c_str(), 0600);
        std::ofstream(at.path() / "home" / "Combinations.enc", std::ios::binary | std::ios::trunc)
            << facetrix::testing::fileBytes(clean.path() / "home" / "Combinations.enc");
        const auto next = InstalledFolder::run(at.path(), false);
        EXPECT_EQ(next.exitCode, 0) << next.err;
        EXPECT_EQ(next.out, cleanOut);
        EXPECT_EQ(next.err.find("Combinations"), std::string::npos) << next.err;
    }
}

// Reports.mdb missing or damaged with no whole backup "1.bak" to take its place: the run is
// refused before anything is graded, the reason told in the window (a message box, which a
// windowless run writes as "[Facetrix] ..."), nothing printed and no database made.
TEST(FilesInWrongForm, AReportsDatabaseNoBackupCanReplaceRefusesTheRunInTheWindow) {
    const InstalledFolder& installed = installedFolder();
    ASSERT_EQ(installed.goodExit, 0);
    struct Case {
        const char* form;
        std::function<void(const fs::path&)> damage;
        const char* told;
    };
    const std::vector<Case> cases = {
        {"missing", [](const fs::path& file) { fs::remove(file); },
         "[Facetrix] Reports.mdb was not found and no whole backup \"1.bak\" can take its place: nothing of this "
         "stone could be recorded, and nothing was graded."},
        {"of other bytes", [](const fs::path& file) { std::ofstream(file, std::ios::trunc) << std::string(8192, 'x'); },
         "[Facetrix] Reports.mdb is damaged and no whole backup \"1.bak\" can replace it; it was left as it is."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        TempFolder at;
        installed.copyTo(at.path());
        const fs::path database = at.path() / "home" / "Reports.mdb";
        fs::remove(at.path() / "home" / "1.bak");
        c.damage(database);
        const bool wasThere = fs::exists(database);

        const auto result = InstalledFolder::run(at.path(), false);
        EXPECT_FALSE(result.timedOut);
        EXPECT_EQ(result.exitCode, kRefusedRun) << result.err;
        EXPECT_NE(result.err.find(c.told), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(fs::exists(database), wasThere);
    }
}
