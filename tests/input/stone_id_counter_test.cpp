// Archive copies, the re-measure limit, the log and what a hostile stone id cannot do.
#include "input/stone_id_counter.h"

#include "common/app_state.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "platform/program_end.h"
#include "test_program.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

using testing::TestProgram;

// Sets up what Stnid reads: an export with the stone id, the limit, and a rule file that sends
// Test.txt to an empty archive folder. A test changes one of these before it makes the call.
struct Counter {
    TestProgram t;
    // Built from the home folder of the member above, so the two must stay in this order.
    std::filesystem::path archive = t.home / "archive";
    Counter(const std::string& stoneId = "AB12", const std::string& limit = "99") {
        std::filesystem::create_directories(archive);
        t.home.writeExport("test.txt", {{"STONE_ID", stoneId}});
        t.program.app.OptLmt = limit;
        rules({{".txt", "Test.txt"}});
    }
    // Writes one quoted record per pair and replaces the earlier rule file. The "_" and "-" fields
    // go around the number: id AB12 with suffix .txt gives AB12_1-.txt.
    void rules(const std::vector<std::pair<std::string, std::string>>& suffixAndSource) {
        std::string text;
        for (const auto& [suffix, source] : suffixAndSource)
            text += "\"" + suffix + "\",\"" + source + "\",\"" + archive.string() + "\",\"_\",\"-\"\r\n";
        t.home.write("Stone_Export.txt", text);
    }
    // Only the presence of these names matters, not their content. They hold the default id AB12,
    // and a range such as 1 to 0 writes none.
    void archived(int from, int to, const std::string& suffix = ".txt") {
        for (int n = from; n <= to; ++n) t.home.write("archive/AB12_" + std::to_string(n) + "-" + suffix, "x");
    }
};

// With 1 and 3 taken the copy gets 2: the gap is filled, rather than counting on from the highest
// number.
TEST(Stnid, ArchivesUnderTheFirstFreeNumberAndLogs) {
    Counter c;
    c.archived(1, 1);
    c.archived(3, 3);
    Stnid(c.t.program);
    EXPECT_TRUE(std::filesystem::exists(c.archive / "AB12_2-.txt"));
    EXPECT_EQ(c.t.program.input.StoneIdWithCounter, "AB12_2-.txt");
    EXPECT_EQ(c.t.program.input.StoneIdCounter, "2");
    EXPECT_EQ(c.t.program.input.StoneId, "AB12");
    EXPECT_EQ(c.t.home.read("Stone_last.txt"), "AB12_2-.txt\r\n");
    EXPECT_EQ(c.t.home.read("Stone_Name.txt"), "2024-03-15 10:30:00 AB12_2-.txt\r\n");
    EXPECT_EQ(mainwin::stoneIdCaption(c.t.program), "Stone_ID= AB12_2-.txt");
}

TEST(Stnid, TheLimitEndsTheProgramOnlyPastIt) {
    struct Case {
        const char* limit;
        int present;
        bool ends;
    };
    // With a limit of 99, 98 copies leave number 99 allowed, while 99 copies would need 100 and
    // end the program. A limit of 0 still lets the first copy through, and the limit "x", which is
    // no number, ends it once one copy is present.
    const Case cases[] = {{"99", 98, false}, {"99", 99, true}, {"0", 0, false}, {"0", 1, true}, {"x", 1, true}};
    for (const auto& c : cases) {
        Counter k("AB12", c.limit);
        k.archived(1, c.present);
        if (c.ends) {
            EXPECT_THROW(Stnid(k.t.program), ProgramEnd) << c.limit << " " << c.present;
            ASSERT_EQ(k.t.dialogs.prompts().size(), 1u);
            // The message repeats the limit as the text that was set, so "x" appears in it
            // unchanged.
            EXPECT_EQ(k.t.dialogs.prompts()[0], std::string("You are not allowed to measure it more then ") + c.limit +
                                                    " Times...Ending the session");
        } else {
            EXPECT_NO_THROW(Stnid(k.t.program)) << c.limit << " " << c.present;
            EXPECT_EQ(k.t.program.input.StoneIdCounter, std::to_string(c.present + 1));
        }
    }
}

// An absent rule file ends the program after one message; an empty one, tested further down, does
// not.
TEST(Stnid, MissingRuleFileEndsTheProgram) {
    Counter c;
    std::filesystem::remove(c.t.home / "Stone_Export.txt");
    EXPECT_THROW(Stnid(c.t.program), ProgramEnd);
    const auto messages = c.t.dialogs.messages();
    ASSERT_EQ(messages.size(), 1u);
    const std::string path = (c.t.home / "Stone_Export.txt").string();
    EXPECT_EQ(messages[0].prompt, path + " does not exist  ");
    EXPECT_EQ(messages[0].title.value_or(""), path + " NOT FOUND");
}

// Numbers are counted per suffix: .txt has no copy yet and takes 1, while .dat has two and takes
// 3. The name kept for the scan is that of the last record, AB12_3-.dat.
TEST(Stnid, EachRecordCountsItselfAndTheLastOneNamesTheScan) {
    Counter c;
    c.t.home.write("Side.dat", "side");
    c.rules({{".txt", "Test.txt"}, {".dat", "Side.dat"}});
    c.archived(1, 2, ".dat");
    Stnid(c.t.program);
    EXPECT_TRUE(std::filesystem::exists(c.archive / "AB12_1-.txt"));
    EXPECT_TRUE(std::filesystem::exists(c.archive / "AB12_3-.dat"));
    EXPECT_EQ(c.t.program.input.StoneIdWithCounter, "AB12_3-.dat");
}

// With no record to carry out, the missing stone id raises nothing; the name becomes "-" and the
// counter stays empty.
TEST(Stnid, NoRecordOrNoStoneId) {
    Counter c("");
    c.t.home.writeExport("test.txt", {});
    c.t.home.write("Stone_Export.txt", "");
    Stnid(c.t.program);
    EXPECT_EQ(c.t.program.input.StoneIdWithCounter, "-");
    EXPECT_EQ(c.t.program.input.StoneIdCounter, "");
}

// The id becomes part of a file name, so a slash in it could place the copy outside the archive
// folder. An empty id is refused as well.
TEST(Stnid, AStoneIdThatIsAPathStopsItWithoutCopying) {
    for (const char* hostile : {"../../escape", "a/b", ""}) {
        Counter c(hostile);
        // A marker value: it must survive, which shows that the id is refused before any state is
        // changed.
        c.t.program.input.StoneIdWithCounter = "previous";
        EXPECT_ANY_THROW(Stnid(c.t.program)) << hostile;
        EXPECT_EQ(c.t.program.input.StoneIdWithCounter, "previous") << hostile;
        EXPECT_TRUE(std::filesystem::is_empty(c.archive)) << hostile;
        EXPECT_FALSE(std::filesystem::exists(c.t.home / "Stone_last.txt")) << hostile;
    }
}

}  // namespace
}  // namespace facetrix
