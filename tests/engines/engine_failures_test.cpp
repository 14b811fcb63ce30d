// What the table-lookup engines do when their data fails them: a database gone or a
// band table missing grades nothing and leaves no result of an earlier stone; class
// names come by the database file's own name; the built-in bands follow the cutting
// type the road read; grading never writes the installation databases.
#include "common/app_state.h"
#include "engine_fixture.h"
#include "engines/engine_state.h"
#include "engines/main_fnc.h"
#include "input/input_state.h"
#include "result_checks.h"
#include "sample_stones.h"
#include "support/temp_program.h"
#include "vb/number.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>

namespace facetrix {
namespace {

// One engine as these tests drive it: its database, a grading, and a few of its results.
struct Engine {
    const char* name;
    const char* file;
    const char* message;  // the database's name in messages
    // Returns the grade's text, which is empty when nothing was graded. The state is passed in
    // because the list of engines is shared by the tests while each test has engines of its own.
    std::function<std::string(EngineState&, const SampleStone&)> grade;
    // Reads what the last grading left in the engine, so it has to be called after grade on the
    // same state.
    std::function<std::vector<std::string>(EngineState&)> results;
};

// Every result of an AGS engine and the inputs it stored.
std::vector<std::string> agsResults(const AgsEngineCore& e) {
    std::vector<std::string> texts = resultTexts(e.result);
    // The two facet values are turned into a word when set and an empty text when not, so that
    // allEmpty can judge them together with the other texts.
    texts.insert(texts.end(), {e.Diameter, e.LowerFacetValue ? "lower" : "", e.StarFacetValue ? "star" : ""});
    return texts;
}

const std::vector<Engine>& engines() {
    // The order counts: the missing-table test picks engines by position, 0 AGS, 1 AGS Gold, 2
    // Hearts & Arrows, 3 HRD 2009.
    static const std::vector<Engine> all = {
        {"AGS", "AGS2006.mdb", "AGS2006", [](EngineState& s, const SampleStone& x) { return grade(s.AGSEngine(), x); },
         [](EngineState& s) { return agsResults(s.AGSEngine()); }},
        {"AGS Gold", "AGSGOLD.mdb", "AGSGOLD",
         [](EngineState& s, const SampleStone& x) { return grade(s.AGSGoldEngine(), x); },
         [](EngineState& s) { return agsResults(s.AGSGoldEngine()); }},
        {"Hearts & Arrows", "HA2008.mdb", "HA2008",
         [](EngineState& s, const SampleStone& x) { return grade(s.HAEngine(), x); },
         [](EngineState& s) {
             const LabResult& r = s.HAEngine().result;
             return std::vector<std::string>{r.serial,
                                             r[gradeItem::Proportions].serial,
                                             r[gradeItem::GirdleBezel].serial,
                                             r[gradeItem::Culet].name,
                                             r[gradeItem::GirdleNarrow].word,
                                             r[gradeItem::Proportions].name};
         }},
        {"HRD 2009", "hrd_2020.enc", "HRD2008",
         [](EngineState& s, const SampleStone& x) { return grade(s.HRD2009Engine(), x); },
         [](EngineState& s) {
             const LabResult& r = s.HRD2009Engine().result;
             return std::vector<std::string>{r.serial, r[gradeItem::Table].serial, r[gradeItem::CrownAngle].name,
                                             r[gradeItem::GirdleBezel].word, r[gradeItem::Kozibe].colour};
         }},
    };
    return all;
}

bool allEmpty(const std::vector<std::string>& fields) {
    for (const auto& f : fields)
        if (!f.empty()) return false;
    return true;
}

TEST(EngineFailures, ADatabaseGoneLeavesNoResultOfTheStoneBefore) {
    for (const Engine& e : engines()) {
        EngineFixture f;
        f.installAll();
        // A first stone has to fill the results, or finding them empty after the second would
        // prove nothing.
        EXPECT_NE(e.grade(f.state, kPoor), "") << e.name;
        EXPECT_FALSE(allEmpty(e.results(f.state))) << e.name;
        std::filesystem::remove(f.home.path() / e.file);
        EXPECT_EQ(e.grade(f.state, kWellCut), "") << e.name;
        EXPECT_TRUE(allEmpty(e.results(f.state))) << e.name;
    }
}

TEST(EngineFailures, AMissingBandTableGradesNothingAndSaysWhich) {
    struct Case {
        size_t engine;
        const char* table;
    };
    const Case cases[] = {{0, "GIRDLE_BONE"}, {0, "CULET"}, {1, "SPREAD"}, {2, "LOWERFACET"}, {3, "TABLE_SIZE"}};
    for (const Case& c : cases) {
        const Engine& e = engines()[c.engine];
        EngineFixture f;
        f.installAll();
        EXPECT_NE(e.grade(f.state, kPoor), "") << e.name;
        {
            db::Connection con;
            con.open(f.home.path() / e.file);
            con.execute(std::string("DROP TABLE ") + c.table);
        }
        // The same stone is graded again, so the dropped table is the only difference between the
        // two gradings.
        EXPECT_EQ(e.grade(f.state, kPoor), "") << e.name << " without " << c.table;
        EXPECT_TRUE(allEmpty(e.results(f.state))) << e.name << " without " << c.table;
        // Ends the test if the count is wrong, since the next check reads the first message. A
        // count of one also means that the grading with its tables complete reported nothing.
        ASSERT_EQ(f.host->messages.size(), 1u) << e.name;
        // rfind with position 0 returns 0 only when the message starts with this text, so whatever
        // follows the last colon is left open.
        EXPECT_EQ(f.host->messages[0].rfind("The database " + (f.home.path() / e.file).string() +
                                                " is damaged: it lacks its table " + c.table + ": ",
                                            0),
                  0u)
            << f.host->messages[0];
    }
}

TEST(EngineFailures, ClassNamesComeByTheFileNameWhateverTheFoldersAreCalled) {
    // The folder names end like database files, the last one at two levels, so a class lookup that
    // matched some other part of the path than the file name could pick the wrong database.
    for (const char* folder : {"stones.mdb", "old.enc", "a.mdb/b.enc"}) {
        EngineFixture f;
        f.host->folder = f.home.path() / folder;
        std::filesystem::create_directories(f.host->folder);
        for (const char* name : {"AGS2006.mdb", "HA2008.mdb", "hrd_2020.enc", "Class_name.mdb"})
            std::filesystem::copy_file(std::filesystem::path(FACETRIX_BUILT_HOME) / name, f.host->folder / name);
        EXPECT_EQ(grade(f.state.AGSEngine(), kWellCut), "0 Ideal") << folder;
        EXPECT_EQ(f.state.AGSEngine().result[gradeItem::Proportions].name, "0 Ideal") << folder;
        EXPECT_NE(grade(f.state.HAEngine(), kWellCut), "") << folder;
        EXPECT_NE(grade(f.state.HRD2009Engine(), kWellCut), "") << folder;
        EXPECT_NE(f.state.HRD2009Engine().result[gradeItem::Table].name, "") << folder;
    }
}

TEST(EngineFailures, BuiltInBandsFollowTheCuttingTypeTheRoadRead) {
    struct Case {
        const char* roadType;
        const char* exportType;
        int16_t crownPainting;
    };
    // Crown painting 5.0 is built-in class 2; the table-less lookup otherwise fails to 0.
    const Case cases[] = {{"Brilliant", "", 2}, {"Brilliant", "Brilliant", 2}, {"Rough", "Brilliant", 0}};
    for (const Case& c : cases) {
        TempProgram t;
        // The road's type and the export's are set apart. With "Rough" here and "Brilliant" in the
        // export the expected class is 0, so the export's type must not decide; an empty export
        // type still gives 2.
        t.program.app.CuttingType = c.roadType;
        auto& params = t.program.input.StoneParams;
        // Has to come first, since assign overwrites the whole list and would undo the three
        // entries set below.
        params.assign(54, "-");
        params[stone::CuttingType] = c.exportType;
        params[stone::CrownPainting] = "5.0";
        params[stone::PavilionPainting] = "0";
        // Stays unopened, so a class other than 0 can only come from the built-in bands.
        db::Connection none;
        EXPECT_EQ(t.program.engines.GradeTables().eGetData(0, "DIG_PAINT_CRN", none), c.crownPainting)
            << c.roadType << " / " << c.exportType;
    }
}

std::string bytesOf(const std::filesystem::path& file) {
    // Binary mode keeps line-end bytes from being converted. A file that cannot be opened reads as
    // an empty string.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(EngineFailures, GradingLeavesTheInstallationDatabasesByteForByte) {
    EngineFixture f;
    f.installAll();
    const char* files[] = {"AGS2006.mdb", "AGSGOLD.mdb", "HA2008.mdb", "hrd_2020.enc", "Class_name.mdb"};
    std::vector<std::string> before;
    for (const char* name : files) before.push_back(bytesOf(f.home.path() / name));

    // 56.3 comes back after other tables, so a value graded before is met again once the engines
    // have moved on.
    for (const char* table : {"55.0", "56.3", "58.6", "61", "56.3"}) {
        SampleStone s = kWellCut;
        s.table = table;
        for (const Engine& e : engines()) e.grade(f.state, s);
        // The searches read the work table as the grading left it.
        auto& ha = f.state.HAEngine();
        ha.eGetSuggestion(vb::Val(s.table), 40.8, 34.5, 6.45, 50, 5, 3, 1);
    }
    // Comes before the comparison, so this grading is covered by it too, and shows that the varied
    // stones did not change the answer for the plain one.
    EXPECT_EQ(grade(f.state.AGSEngine(), kWellCut), "0 Ideal");
    // Compares with == inside EXPECT_TRUE so that a failure names the file without printing its
    // whole contents.
    for (size_t i = 0; i < std::size(files); ++i)
        EXPECT_TRUE(bytesOf(f.home.path() / files[i]) == before[i]) << files[i] << " was written";
}

}  // namespace
}  // namespace facetrix
