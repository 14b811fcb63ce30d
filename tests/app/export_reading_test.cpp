// One reading of the scan export through the built program: blanks, tabs, quotes, letter
// case and comment lines change nothing that is graded, printed or stored, and an export
// without its extreme diameters is graded on its mean diameter, never on a diameter of 0.
#include "installed_folder.h"
#include "support/database_dump.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using facetrix::TempFolder;
using facetrix::testing::DatabaseDump;
using facetrix::testing::dumpDatabase;
using facetrix::testing::installedFolder;
using facetrix::testing::InstalledFolder;
using facetrix::testing::ProcessResult;

namespace {

// Each "KEY=value" line of the export (CR LF ended) rewritten by write(key, value).
std::string eachKeyLine(const std::string& text, const std::function<std::string(std::string, std::string)>& write) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find("\r\n", pos);
        end = end == std::string::npos ? text.size() : end;
        const std::string line = text.substr(pos, end - pos);
        const auto eq = line.find('=');
        out += eq == std::string::npos ? line : write(line.substr(0, eq), line.substr(eq + 1));
        if (end < text.size()) out += "\r\n";
        pos = end + 2;
    }
    return out;
}

// One line of the export replaced.
std::string replaced(std::string text, const std::string& line, const std::string& by) {
    const auto at = text.find("\n" + line + "\r");
    if (at != std::string::npos) text.replace(at + 1, line.size(), by);
    return text;
}

struct GradedRun {
    ProcessResult result;
    DatabaseDump after;
};

// The export graded by the program on a copy of the installed folder after the sample's run.
GradedRun graded(const std::string& exportText) {
    TempFolder at;
    installedFolder().copyTo(at.path());
    std::ofstream(at.path() / "home" / "Test.txt", std::ios::binary | std::ios::trunc) << exportText;
    GradedRun run{InstalledFolder::run(at.path(), false), {}};
    run.after = dumpDatabase(at.path() / "home" / "Reports.mdb");
    return run;
}

// The export without the lines of these keys.
std::string withoutKeys(const std::string& text, const std::vector<std::string>& keys) {
    return eachKeyLine(text, [&](std::string k, std::string v) {
        return std::find(keys.begin(), keys.end(), k) != keys.end() ? std::string("; no value") : k + "=" + v;
    });
}

// The grade the printout gives a laboratory in a line beginning with `start` and running
// to `end` ("" when there is none).
std::string gradeIn(const std::string& out, const std::string& start, const std::string& end) {
    const auto at = out.find(start);
    if (at == std::string::npos) return "";
    const auto from = at + start.size();
    return out.substr(from, out.find(end, from) - from);
}

}  // namespace

TEST(ExportReading, BlanksQuotesLetterCaseAndCommentsGradeAsTheCleanExport) {
    const std::string& sample = installedFolder().sample;
    const GradedRun clean = graded(sample);
    ASSERT_EQ(clean.result.exitCode, 0) << clean.result.err;
    ASSERT_NE(clean.result.out.find("AGS (American Gem Society): cut 0 Ideal"), std::string::npos);

    struct Case {
        const char* name;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"a blank before =", replaced(sample, "TABLE_PC=56.30", "TABLE_PC =56.30")},
        {"a tab after =", replaced(sample, "TABLE_PC=56.30", "TABLE_PC=\t56.30")},
        {"the value in double quotes", replaced(sample, "TABLE_PC=56.30", "TABLE_PC=\"56.30\"")},
        {"every key line with blanks, tabs and quotes",
         eachKeyLine(sample, [](std::string k, std::string v) { return " " + k + " \t=\t \"" + v + "\"  "; })},
        {"every key in small letters", eachKeyLine(sample,
                                                   [](std::string k, std::string v) {
                                                       for (char& c : k)
                                                           c = static_cast<char>(
                                                               std::tolower(static_cast<unsigned char>(c)));
                                                       return k + "=" + v;
                                                   })},
        {"comment lines among the keys and after the last",
         replaced(sample, "TABLE_PC=56.30", "; the table\r\nTABLE_PC=56.30\r\n;TABLE_PC=73\r\n  ; indented") +
             "; end of the export\r\n;\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.text, sample);
        const GradedRun run = graded(c.text);
        EXPECT_EQ(run.result.exitCode, 0) << run.result.err;
        EXPECT_EQ(run.result.out, clean.result.out);
        EXPECT_TRUE(run.after.rows == clean.after.rows) << "the records are the clean export's";
    }
}

// A key a laboratory can grade without: each laboratory's cut grade is the same in the
// laboratory line, the result table and its own table of the printout (what the tiles,
// the tables and the reports show), or the run says it is missing and exits 5. A key one
// laboratory alone grades from (HRD 2009's fish-eye and kozibe, the GIA girdle type's
// crown height at the bones) or a record reads (the spread, the weight) is no such key: the
// run is refused naming it.
TEST(ExportReading, WithoutAnOptionalKeyEachLaboratoryHasOneGradeEverywhere) {
    struct Lab {
        const char* line;  // the laboratory line's start, up to the cut grade
        const char* row;   // the result table's row, up to the cut grade
        const char* table;
    };
    const Lab labs[] = {
        {"  AGS (American Gem Society): cut ", " AGS/GIA: cut ", "\nAGS: "},
        {"  AGS Gold: cut ", " AGS GOLD/GIA: cut ", "\nAGS Gold: "},
        {"  GIA (Gemological Institute of America, with FacetWare): cut ", " GIA/GIA: cut ", "\nGIA: "},
        {"  HRD Hearts & Arrows: cut ", " HRD HA/OPT.SYM: cut ", "\nHRD Hearts & Arrows: "},
        {"  HRD 2009 (HRD Antwerp): cut ", " HRD-2009/IGI: cut ", "\nHRD 2009: "},
        {"  IGI (International Gemological Institute): cut ", " IGI/IGI: cut ", "\nIGI: "},
        {"  User laboratory (USERLAB): cut ", " USERLAB/OPT.SYM: cut ", "\nUser laboratory USERLAB: "},
        {"  IIDGR (International Institute of Diamond Grading and Research): cut ", " IIDGR/GIA: cut ", "\nIIDGR: "},
    };
    const std::vector<std::vector<std::string>> missing = {
        {"HALVES_ANGLE_DEG"},
        {"CORRECTED_MASS"},
        {"STAR_ANGLE_DEG_MAX"},
        {"TOTAL_DEPTH_PC_DEV", "CULET_SIZE_PC_DEV", "STAR_RATIO_PC_DEV"},
    };
    const std::vector<std::vector<std::string>> required = {
        {"AGS_SPREAD_PC"},
        {"CROWN_HEIGHT_BONE_PC_DEV"},
        {"FISH_EYE_DEG", "KOZIBE_DEG"},
        {"WEIGHT_4_CT", "CORRECTED_MASS"},
    };
    for (const auto& keys : required) {
        SCOPED_TRACE(keys.front());
        const GradedRun run = graded(withoutKeys(installedFolder().sample, keys));
        EXPECT_EQ(run.result.exitCode, 3) << run.result.out;
        EXPECT_NE(run.result.err.find("has no readable " + keys.front()), std::string::npos) << run.result.err;
    }
    for (const auto& keys : missing) {
        SCOPED_TRACE(keys.front());
        const GradedRun run = graded(withoutKeys(installedFolder().sample, keys));
        const std::string& out = run.result.out;
        ASSERT_TRUE(run.result.exitCode == 0 || run.result.exitCode == 5) << run.result.err;
        for (const Lab& lab : labs) {
            SCOPED_TRACE(lab.table);
            const std::string line = gradeIn(out, lab.line, ", symmetry");
            if (line.empty() || line == "-") {
                EXPECT_EQ(run.result.exitCode, 5) << "a laboratory without a grade\n" << out;
                continue;
            }
            EXPECT_EQ(gradeIn(out, lab.row, ", symmetry"), line) << out;
            EXPECT_EQ(gradeIn(out, lab.table, "\n"), line) << out;
        }
    }
}

// A key given again before [NumericalParameters] is read from its section, as every reader
// reads it: with the section's value the export is graded as without the line; with another
// value it is refused, naming both lines and where they lie.
TEST(ExportReading, AKeyBeforeItsSectionIsReadFromTheSection) {
    const std::string oval =
        facetrix::testing::fileBytes(fs::path(FACETRIX_SOURCE_DIR) / "data" / "samples" / "oval.txt");
    const GradedRun clean = graded(oval);
    ASSERT_EQ(clean.result.exitCode, 0) << clean.result.err;
    ASSERT_NE(clean.result.out.find("CUTTING_TYPE: Oval"), std::string::npos) << clean.result.out;
    struct Case {
        const char* firstLine;
        int exitCode;
        const char* said;  // on standard error
    };
    const Case cases[] = {
        {"CUTTING_TYPE=Oval", 0, ""},
        {"CUTTING_TYPE=Brilliant", 3,
         "gives the key CUTTING_TYPE more than once, with different values: Brilliant (before "
         "[NumericalParameters]) and Oval."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstLine);
        const GradedRun run = graded(std::string(c.firstLine) + "\r\n" + oval);
        EXPECT_EQ(run.result.exitCode, c.exitCode) << run.result.err;
        EXPECT_NE(run.result.err.find(c.said), std::string::npos) << run.result.err;
        if (c.exitCode == 0) {
            EXPECT_EQ(run.result.out, clean.result.out);
            EXPECT_TRUE(run.after.rows == clean.after.rows) << "the records are the clean export's";
        }
    }
}
