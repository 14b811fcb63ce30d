// The centre offsets keep their sign: a negative one is taken and grades as a centred
// stone, whatever its size, in the GIA symmetry and in IGI's table-defined symmetry (its
// per-cent offsets; HRD 2009 takes IGI's symmetry); the same size on the other side grades
// the symmetry down.
#include "app/run_report.h"
#include "common/app_state.h"
#include "graded_home.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

using namespace facetrix;
using facetrix::testing::GradedHome;

namespace {

// The symmetry the run graded under one laboratory's line of the printout ("" when it
// graded none).
std::string symmetryOf(const std::string& printout, const char* laboratory) {
    const auto line = printout.find(std::string("\n  ") + laboratory + " (");
    if (line == std::string::npos) return "";
    const auto from = printout.find(", symmetry ", line), end = printout.find('\n', line + 1);
    return from < end ? printout.substr(from + 11, end - from - 11) : "";
}

struct Symmetries {
    std::string refusal, gia, igi, hrd;
};

// The symmetry grades of the run, or its refusal.
Symmetries symmetries(const char* mm, const char* pc) {
    GradedHome t("older_generation.txt");
    if (mm) t.setKey("OFFSET_GIRDLE_TABLE_MM", mm);
    if (pc) t.setKey("OFFSET_GIRDLE_TABLE_PC", pc);
    t.road();
    if (!t.program.app.runRefused.empty()) return {t.program.app.runRefused, "", "", ""};
    std::ostringstream out, err;
    printRunReport(t.program, out, err);
    const std::string text = out.str();
    return {"", symmetryOf(text, "GIA"), symmetryOf(text, "IGI"), symmetryOf(text, "HRD 2009")};
}

TEST(CentreOffsets, ANegativeOneIsTakenAndGradesAsCentred) {
    const Symmetries clean = symmetries(nullptr, nullptr);
    ASSERT_EQ(clean.refusal, "");
    ASSERT_EQ(clean.igi, "Excellent by IGI");
    ASSERT_EQ(clean.hrd, "Excellent by IGI");
    struct Case {
        const char* mm;
        const char* pc;
        bool asClean;  // else graded down, or refused (refusal)
        const char* refusal;
    };
    const Case cases[] = {
        {"-0.015", "-0.23", true, nullptr},
        {"-0.001", "-0.01", true, nullptr},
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
        const Symmetries graded = symmetries(c.mm, c.pc);
        if (c.refusal) {
            EXPECT_NE(graded.refusal.find(c.refusal), std::string::npos) << graded.refusal;
        } else if (c.asClean) {
            EXPECT_EQ(graded.refusal, "");
            EXPECT_EQ(graded.gia, clean.gia);
            EXPECT_EQ(graded.igi, clean.igi);
            EXPECT_EQ(graded.hrd, clean.hrd);
        } else {
            EXPECT_EQ(graded.refusal, "");
            EXPECT_NE(graded.gia, clean.gia);
            EXPECT_NE(graded.igi, clean.igi);
            EXPECT_NE(graded.hrd, clean.hrd);
        }
    }
}

}  // namespace
