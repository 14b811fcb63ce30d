// The centre offsets keep their sign: a negative one is taken and grades 0 in the GIA
// symmetry, whatever its size; the same size on the other side grades the symmetry down.
#include "app/run_report.h"
#include "common/app_state.h"
#include "graded_home.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

using namespace facetrix;
using facetrix::testing::GradedHome;

namespace {

// The GIA symmetry the run graded ("" when it graded none), or the refusal.
std::string giaSymmetry(const char* mm, const char* pc) {
    GradedHome t("older_generation.txt");
    if (mm) t.setKey("OFFSET_GIRDLE_TABLE_MM", mm);
    if (pc) t.setKey("OFFSET_GIRDLE_TABLE_PC", pc);
    t.road();
    if (!t.program.app.runRefused.empty()) return "refused: " + t.program.app.runRefused;
    std::ostringstream out, err;
    printRunReport(t.program, out, err);
    const std::string text = out.str();
    const auto line = text.find("\n  GIA (");
    const auto from = text.find(", symmetry ", line), end = text.find('\n', line + 1);
    return from < end ? text.substr(from + 11, end - from - 11) : "";
}

TEST(CentreOffsets, ANegativeOneIsTakenAndGradesNaught) {
    const std::string clean = giaSymmetry(nullptr, nullptr);
    ASSERT_EQ(clean.find("refused"), std::string::npos) << clean;
    struct Case {
        const char* mm;
        const char* pc;
        bool asClean;  // else graded down, or refused (refusal)
        const char* refusal;
    };
    const Case cases[] = {
        {"-0.015", "-0.23", true, nullptr},
        {"-0.5", "-7.74", true, nullptr},
        {"-100", "-100", true, nullptr},
        {"0.5", "7.74", false, nullptr},
        {"-100.01", nullptr, false,
         "OFFSET_GIRDLE_TABLE_MM=-100.01 (a polished diamond's OFFSET_GIRDLE_TABLE_MM lies "
         "from -100 to 100)"},
        {nullptr, "-100.01", false,
         "OFFSET_GIRDLE_TABLE_PC=-100.01 (a polished diamond's OFFSET_GIRDLE_TABLE_PC lies "
         "from -100 to 100)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mm ? c.mm : "-") + " mm, " + (c.pc ? c.pc : "-") + " %");
        const std::string graded = giaSymmetry(c.mm, c.pc);
        if (c.refusal)
            EXPECT_NE(graded.find(c.refusal), std::string::npos) << graded;
        else if (c.asClean)
            EXPECT_EQ(graded, clean);
        else {
            EXPECT_EQ(graded.find("refused"), std::string::npos) << graded;
            EXPECT_NE(graded, clean);
        }
    }
}

}  // namespace
