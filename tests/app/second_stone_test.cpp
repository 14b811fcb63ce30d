// A second stone opened in the same run is checked for its cut border lines as the
// first stone of a run would be: no mark of the earlier stone stays behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "app/program_end.h"
#include "app/startup_road.h"
#include "app_home.h"
#include "input/scan_export_open.h"
#include "platform/db/recordset.h"

using namespace facetrix;
using facetrix::testing::AppHome;

namespace {

const std::filesystem::path kSamples = std::filesystem::path(FACETRIX_SOURCE_DIR) / "data" / "samples";

// The installed program folder with the cut border check switched on, GIA selected and
// allowances on the graded rows, the sample given as its scan export.
struct BorderHome : AppHome {
    explicit BorderHome(const char* sample) : AppHome(false) {
        for (const auto& entry : std::filesystem::directory_iterator(FACETRIX_BUILT_HOME))
            install(entry.path().filename());
        std::filesystem::copy_file(kSamples / sample, home() / "Test.txt",
                                   std::filesystem::copy_options::overwrite_existing);
        std::ifstream in(home() / "YKExportParam.txt");
        std::stringstream options;
        options << in.rdbuf();
        std::string text = options.str();
        const std::string off = "\nBorderline Checking=0";
        text.replace(text.find(off), off.size(), "\nBorderline Checking=1");
        write("YKExportParam.txt", text);
        setSetting("SOFTWARE\\Brillora\\Settings", "LastSelLab", "2");
        for (const char* name : {"PAVILION", "CROWN", "STAR", "LOWER HALVES", "GIRDLE BEZEL MAX", "GIRDLE NARROW MIN"})
            setSetting("SOFTWARE\\Brillora\\Limits\\", name, "0.5");
        try {
            SetR7ProcessStatus::Main(program);
        } catch (const ProgramEnd&) {
        }
    }
    std::map<std::string, std::string> borderLine() {
        db::Connection con;
        con.open(home() / "Reports.mdb");
        db::Recordset rs;
        rs.open(con, "Select * from BorderLine");
        std::map<std::string, std::string> row;
        if (!rs.isEOF())
            for (int i = 0; i < rs.fieldCount(); ++i) {
                const vb::Variant v = rs.field(i);
                row[rs.fieldName(i)] = v.isNull() ? "" : v.toText();
            }
        return row;
    }
};

}  // namespace

TEST(SecondStone, IsBorderCheckedAsTheFirstStoneOfARunWouldBe) {
    // The sample has a pavilion on a GIA border with these allowances, the poor stone
    // none: each order shows one of the faults (no check at all, marks left behind).
    const std::pair<const char*, const char*> orders[] = {{"older_generation.txt", "poor_stone.txt"},
                                                          {"poor_stone.txt", "older_generation.txt"}};
    for (const auto& [first, second] : orders) {
        BorderHome alone(second);
        ASSERT_EQ(alone.program.borderline.BorderChecked, 1);
        const auto expected = alone.borderLine();
        ASSERT_FALSE(expected.empty());

        BorderHome run(first);
        ASSERT_EQ(run.program.borderline.BorderChecked, 1);
        ASSERT_NE(run.borderLine(), expected) << "the two stones must mark differently for this test";

        run.dialogs.answerOpenFile((kSamples / second).string());
        MnuLoadHPData_Click(run.program);
        EXPECT_EQ(run.program.borderline.BorderChecked, 1) << second;
        EXPECT_EQ(run.borderLine(), expected) << second;
        EXPECT_EQ(run.program.borderline.BorderMarksMinus, alone.program.borderline.BorderMarksMinus) << second;
        EXPECT_EQ(run.program.borderline.BorderMarksPlus, alone.program.borderline.BorderMarksPlus) << second;
    }
}
