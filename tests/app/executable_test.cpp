// The built executable as a user starts it: its help and version, its exit codes, and
// which of its texts go to standard output and which to standard error.
#include "support/sql_script.h"
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

using facetrix::TempFolder;

namespace {

struct Outcome {
    int code;
    std::string out, err;
};

// Runs the executable with the arguments (already quoted) in a scratch folder of its own.
Outcome runFacetrix(const TempFolder& scratch, const std::string& args,
                    const std::filesystem::path& executable = FACETRIX_PROGRAM, const std::string& environment = "") {
    const auto out = scratch.path() / "stdout.txt", err = scratch.path() / "stderr.txt";
    const std::string command = "FACETRIX_SETTINGS='" + (scratch.path() / "settings.ini").string() +
                                "' QT_QPA_PLATFORM=offscreen " + environment + " '" + executable.string() + "' " +
                                args + " >'" + out.string() + "' 2>'" + err.string() + "' </dev/null";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, scratch.read("stdout.txt"), scratch.read("stderr.txt")};
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST(Executable, HelpVersionAndBadArgumentsEndAtOnce) {
    struct Case {
        const char* args;
        int code;
        const char* out;  // a part of standard output, "" for none at all
        const char* err;  // a part of standard error, "" for none at all
    };
    const Case cases[] = {
        {"--help", 0, "usage: facetrix [--home DIR] [--gui]", ""},
        {"-h", 0, "Exit codes:", ""},
        {"--version", 0, "facetrix 1.", ""},
        {"--fast", 2, "", "unknown argument: --fast"},
        {"--home", 2, "", "--home needs a folder"},
    };
    for (const Case& c : cases) {
        TempFolder scratch;
        const Outcome run = runFacetrix(scratch, c.args);
        EXPECT_EQ(run.code, c.code) << c.args;
        if (*c.out)
            EXPECT_TRUE(has(run.out, c.out)) << c.args << ": " << run.out;
        else
            EXPECT_EQ(run.out, "") << c.args;
        if (*c.err)
            EXPECT_TRUE(has(run.err, c.err)) << c.args << ": " << run.err;
        else
            EXPECT_EQ(run.err, "") << c.args;
    }
}

TEST(Executable, NoStoneEndsWithAnErrorOnStandardError) {
    struct Case {
        const char* scan;  // nullptr: no "Test.txt" at all
        int code;
        const char* err;
    };
    const Case cases[] = {
        {nullptr, 1, "No scan export \"Test.txt\""},
        {"", 3, "has no [NumericalParameters] section"},
        {"[NumericalParameters]\r\nCUTTING_TYPE=Brilliant\r\n", 3, "has no readable DIAMETER_MM"},
    };
    for (const Case& c : cases) {
        TempFolder scratch;
        if (c.scan)
            scratch.write("home/Test.txt", c.scan);
        else
            std::filesystem::create_directories(scratch.path() / "home");
        const Outcome run = runFacetrix(scratch, "--home '" + (scratch.path() / "home").string() + "'");
        EXPECT_EQ(run.code, c.code) << run.err;
        EXPECT_TRUE(has(run.err, c.err)) << run.err;
        EXPECT_FALSE(has(run.out, c.err)) << run.out;
    }
}

// The sample stone in a whole installation: the run ends with the grade each of the eight
// laboratories got on the road, as stored. A grading database that is gone, is no
// database, or lacks a table the grade is looked up in never grades: the printout says
// which grades are missing, the run exits with code 5, and the operator is told once.
TEST(Executable, PrintsTheStoredGradesAndFailsOnAMissingOne) {
    struct Case {
        const char* database;  // a grading database of the program folder, "" for none
        const char* damage;    // "remove", "garbage", or SQL run on it
        int code;
        std::vector<const char*> lines;  // whole lines of standard output
        const char* err;                 // a part of standard error, "" for none
        const char* toldOnce;            // the message to the operator, shown once; "" for none
    };
    const Case cases[] = {
        {"",
         "",
         0,
         {"AGS: 0 Ideal", "AGS Gold: 0 Ideal", "GIA: GIA-E", "HRD Hearts & Arrows: Excellent", "HRD 2009: Excellent",
          "IGI: Ideal", "User laboratory USERLAB: Excellent", "IIDGR: Excellent"},
         "",
         ""},
        {"HA2008.mdb",
         "remove",
         5,
         {"HRD Hearts & Arrows: missing (no grade stored in YK08_HA)", "AGS: 0 Ideal"},
         "missing: HRD HA/OPT.SYM, HRD Hearts & Arrows\n",
         "HA2008.mdb was not found: HRD Hearts & Arrows is not graded."},  // its laboratory pair too
        {"Class.mdb",
         "remove",
         5,
         {"IGI: missing (no grade stored in YK08_IGI)",
          "User laboratory USERLAB: missing (no grade stored in YK08_USERLAB)", "GIA: GIA-E"},
         "IGI, User laboratory USERLAB",
         ""},
        {"hrd_2020.enc",
         "remove",
         5,
         {"HRD 2009: missing (no grade stored in YK08_HRD09)", "HRD Hearts & Arrows: Excellent"},
         "missing: HRD-2009/IGI, HRD 2009\n",
         "hrd_2020.enc was not found: HRD 2009 is not graded."},  // its laboratory pair too
        {"hrd_2020.enc",
         "drop table TABLE_SIZE",
         5,
         {"HRD 2009: missing (no grade stored in YK08_HRD09)"},
         "missing: HRD-2009/IGI, HRD 2009, the grades resting on hrd_2020.enc\n",
         "hrd_2020.enc is damaged: it lacks its table TABLE_SIZE: HRD 2009 is not graded."},
        {"IIDGR2016.mdb",
         "drop table STAR",
         5,
         {"IIDGR: missing (no grade stored in YK08_IIDGR)", "GIA: GIA-E"},
         "missing: IIDGR/GIA, IIDGR, the grades resting on IIDGR2016.mdb\n",
         "IIDGR2016.mdb is damaged: it lacks its table STAR: IIDGR is not graded."},  // its laboratory pair too
        {"AGSGOLD.mdb",
         "drop table AGSGOLD",
         5,
         {"AGS Gold: missing (no grade stored in YK08_AGSGOLD)", "AGS: 0 Ideal"},
         "missing: AGS GOLD/GIA, AGS Gold, the grades resting on AGSGOLD.mdb\n",
         "AGSGOLD.mdb is damaged: it lacks its table AGSGOLD: AGS Gold is not graded."},
        {"GIA2006.mdb",
         "garbage",
         5,
         {"GIA: missing (no grade stored in YK08_GIA)", "AGS: 0 Ideal"},
         "missing: GIA/GIA, GIA, the grades resting on GIA2006.mdb\n",
         "GIA2006.mdb is damaged: it is no database (it does not begin as one): GIA is not graded."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.database) + " " + c.damage);
        TempFolder scratch;
        const auto home = scratch.path() / "home";
        std::filesystem::create_directories(home);
        for (const auto& e : std::filesystem::directory_iterator(FACETRIX_BUILT_HOME))
            std::filesystem::copy(e.path(), home / e.path().filename(), std::filesystem::copy_options::recursive);
        if (*c.database) {
            const auto file = home / c.database;
            if (std::string(c.damage) == "remove")
                std::filesystem::remove(file);
            else if (std::string(c.damage) == "garbage")
                std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(4096, 'x');
            else
                facetrix::sqlScript(file, c.damage);
        }
        const Outcome run = runFacetrix(scratch, "--home '" + home.string() + "'");
        EXPECT_EQ(run.code, c.code) << run.err;
        for (const char* line : c.lines)
            EXPECT_TRUE(has(run.out, std::string("\n") + line + "\n")) << line << "\n" << run.out;
        // The eight laboratories close the printout, the user laboratory's last but one.
        EXPECT_TRUE(run.out.rfind("\nIIDGR: ") > run.out.rfind("\nUser laboratory USERLAB: ")) << run.out;
        if (*c.err)
            EXPECT_TRUE(has(run.err, c.err)) << run.err;
        else
            EXPECT_FALSE(has(run.err, "missing")) << run.err;
        if (*c.toldOnce) {
            const auto first = run.err.find(c.toldOnce);
            EXPECT_NE(first, std::string::npos) << run.err;
            EXPECT_EQ(run.err.find(c.toldOnce, first + 1), std::string::npos) << run.err;
        }
    }
}

// The executable alone, without the module of its windowed side beside it: the windowless
// road needs no window library and grades as ever; a windowed run says why it cannot start.
TEST(Executable, TheWindowlessRoadNeedsNoWindowModule) {
    TempFolder scratch;
    std::filesystem::create_directories(scratch.path() / "bin");
    std::filesystem::copy_file(FACETRIX_PROGRAM, scratch.path() / "bin" / "facetrix");
    std::filesystem::copy(FACETRIX_BUILT_HOME, scratch.path() / "home", std::filesystem::copy_options::recursive);
    const std::string home = "--home '" + (scratch.path() / "home").string() + "'";
    const Outcome windowless = runFacetrix(scratch, home, scratch.path() / "bin" / "facetrix");
    EXPECT_EQ(windowless.code, 0) << windowless.err;
    EXPECT_TRUE(has(windowless.out, "GIA/GIA: cut GIA-E")) << windowless.out;
    // Its clean end is noted beside the reports database: the next start skips the page check.
    EXPECT_TRUE(std::filesystem::exists(scratch.path() / "home" / "Reports.mdb.ended"));
    const Outcome windowed = runFacetrix(scratch, home + " --gui", scratch.path() / "bin" / "facetrix");
    EXPECT_EQ(windowed.code, 1);
    EXPECT_TRUE(has(windowed.err, "facetrix cannot show its windows: ")) << windowed.err;
    EXPECT_EQ(windowed.out, "");
}

// The executable exports of its own code only what its modules (the window module and
// the workbook module) take from it (a module leaves it undefined, or shares it as a weak
// or unique definition). The linker adds what the shared libraries it links take from it,
// none of it the program's code.
TEST(Executable, ExportsOnlyWhatItsModulesTake) {
    const auto folder = std::filesystem::path(FACETRIX_PROGRAM).parent_path();
    ASSERT_TRUE(std::filesystem::exists(folder / "facetrix-workbooks.so"));
    TempFolder scratch;
    const auto names = [&](const std::filesystem::path& file, const char* options, const char* types) {
        const auto listing = scratch.path() / "nm.txt";
        const std::string command =
            std::string("nm -D --format=posix ") + options + " '" + file.string() + "' >'" + listing.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        std::set<std::string> found;
        std::istringstream lines(scratch.read("nm.txt"));
        for (std::string name, type, rest; lines >> name >> type && std::getline(lines, rest);)
            if (std::string(types).find(type) != std::string::npos) found.insert(name.substr(0, name.find('@')));
        return found;
    };
    const auto exported = names(FACETRIX_PROGRAM, "--defined-only", "TtDdBbRrWwVvu");
    std::set<std::string> taken;
    for (const char* module : {"facetrix-windows.so", "facetrix-workbooks.so"})
        if (std::filesystem::exists(folder / module)) taken.merge(names(folder / module, "", "UwWVvu"));
    std::vector<std::string> ours, extra;
    for (const auto& name : exported) {
        if (name.find("8facetrix") == std::string::npos) continue;  // the program's namespace
        ours.push_back(name);
        if (!taken.count(name)) extra.push_back(name);
    }
    EXPECT_TRUE(extra.empty()) << extra.size() << " more, the first: " << extra.front();
    EXPECT_FALSE(ours.empty()) << "the core the modules use is exported";
}

// The windowless road opens and writes no workbook: it loads neither the workbook module
// nor the spreadsheet and zip libraries that come with it (the loader's list of
// the files it loads, LD_DEBUG=files, names none of them).
TEST(Executable, TheWindowlessRoadLoadsNoWorkbookLibrary) {
    TempFolder scratch;
    std::filesystem::copy(FACETRIX_BUILT_HOME, scratch.path() / "home", std::filesystem::copy_options::recursive);
    const Outcome run =
        runFacetrix(scratch, "--home '" + (scratch.path() / "home").string() + "'", FACETRIX_PROGRAM, "LD_DEBUG=files");
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(has(run.out, "GIA/GIA: cut GIA-E")) << run.out;
    EXPECT_TRUE(has(run.err, "file=libstdc++.so")) << "the loader lists the files it loads:\n" << run.err;
    for (const char* file : {"facetrix-workbooks.so", "libxlsxwriter", "libminizip"})
        EXPECT_FALSE(has(run.err, file)) << file;
}
