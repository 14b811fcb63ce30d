// A scan export with empty values: what the program writes and shows carries no NUL
// characters, an empty value is written as the missing value "-".
#include "app/run_report.h"
#include "app/startup_road.h"
#include "app_home.h"
#include "input/input_state.h"
#include "input/stone_files.h"
#include "platform/db/recordset.h"
#include "platform/program_end.h"
#include "reportdb/record_writers.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>

using namespace facetrix;
using facetrix::testing::AppHome;

namespace {

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool hasNul(const std::string& text) { return text.find('\0') != std::string::npos; }

// The sample export with its crown painting's kind and stone id left empty (keys a round
// brilliant can be graded without).
struct EmptyValues : AppHome {
    EmptyValues() {
        std::string text = fileText(std::filesystem::path(FACETRIX_SOURCE_DIR) / "data/samples/older_generation.txt");
        for (const char* key : {"CRN_PAINTING_TEXT_TYPE=", "STONE_ID="}) {
            const size_t at = text.find(std::string("\n") + key) + 1;
            text.erase(at + std::string(key).size(), text.find('\r', at) - at - std::string(key).size());
        }
        write("Test.txt", text);
        try {
            SetR7ProcessStatus::Main(program);
        } catch (const ProgramEnd&) {}
    }
    // Every column of the table's rows that holds a NUL character.
    std::vector<std::string> columnsWithNul(const char* table) {
        db::Connection con;
        con.open(home() / "Reports.mdb");
        db::Recordset rs;
        rs.open(con, std::string("Select * from ") + table);
        std::vector<std::string> found;
        for (; !rs.isEOF(); rs.moveNext())
            for (int i = 0; i < rs.fieldCount(); ++i)
                if (rs.field(i).isText() && hasNul(rs.field(i).text())) found.push_back(rs.fieldName(i));
        return found;
    }
    std::string column(const char* table, const char* name) {
        db::Connection con;
        con.open(home() / "Reports.mdb");
        db::Recordset rs;
        rs.open(con, std::string("Select * from ") + table);
        return rs.isEOF() ? "<no row>" : rs.field(name).toText();
    }
};

TEST(EmptyExportValues, AreWrittenAsTheMissingValueEverywhere) {
    EmptyValues t;
    ASSERT_TRUE(t.program.input.StoneLoaded);
    for (const char* file : {"DMC_Original.txt", "DMC_Recut.txt"}) EXPECT_FALSE(hasNul(t.read(file))) << file;
    SetDBextr(t.program);  // the report's extra fields, as the report road writes them
    for (const char* table : {"YK08_ACTUAL", "YK08_RECUT", "extra_Fields"})
        EXPECT_EQ(t.columnsWithNul(table), std::vector<std::string>{}) << table;
    EXPECT_EQ(t.column("extra_Fields", "STONE_ID"), "-");
    for (int box = 0; box < 52; ++box) EXPECT_FALSE(hasNul(t.window().TeBox[box].Text())) << "box " << box;
    EXPECT_EQ(t.window().TeBox[stone::CrownPaintingKind].Text(), "-");

    std::ostringstream printout, errors;
    // The folder holds no grading databases: the stone is printed, its grades as missing.
    EXPECT_EQ(printRunReport(t.program, printout, errors), kMissingGrade) << errors.str();
    EXPECT_FALSE(hasNul(printout.str()));
    EXPECT_NE(printout.str().find("STONE_ID: -\n"), std::string::npos) << printout.str();

    const auto saved = t.home() / "saved.txt";
    t.dialogs.answerSaveFile(saved.string());
    MnuSaveYKData_Click(t.program);
    EXPECT_FALSE(fileText(saved).empty());
    EXPECT_FALSE(hasNul(fileText(saved)));
}

}  // namespace
