// The GIA cut border check with the program's own GIA engine on the sample stone.

#include "borderline/border_fixture.h"
#include "common/app_state.h"
#include "common/common_state.h"
#include "common/round_off.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_grid.h"
#include "engines/gia/gia_state.h"
#include "input/borderline_state.h"
#include "input/input_state.h"
#include "platform/db/recordset.h"
#include "vb/number.h"

#include <fstream>
#include <gtest/gtest.h>

namespace facetrix {
namespace {

using testing::BorderFixture;

// Grades the sample stone once by direct call, runs the border check, then compares stone and
// engine result with what that first grading left. The engine is real here, so the expected serial
// comes from the direct call and is not written into the test.
TEST(GiaBorderCheckWithTheEngine, LeavesTheStoneAndItsGradeAsTheyWere) {
    BorderFixture f;
    const std::filesystem::path built = FACETRIX_BUILT_HOME;
    // Both files must be in the test's home before the engine is first asked for below.
    // Overwriting matters because copy_file reports an error when the target already exists.
    for (const char* name : {kGiaGridFileName, kGiaGradeDatabaseName})
        std::filesystem::copy_file(built / name, f.t.home() / name, std::filesystem::copy_options::overwrite_existing);
    f.program.engines.host().gia = nullptr;  // the program's own engine
    const std::pair<int, const char*> values[] = {{stone::GirdleBezelMin, "3.28"},
                                                  {stone::GirdleBezelMax, "3.52"},
                                                  {stone::GirdleBoneMin, "3.24"},
                                                  {stone::GirdleBoneMax, "3.48"},
                                                  {stone::CrownHeightBoneDev, "0.05"},
                                                  {stone::TotalDepth, "61.49"},
                                                  {stone::Culet, "0.20"},
                                                  {stone::Spread, "-1.59"},
                                                  {stone::CuttingType, "Brilliant"}};
    // Only the listed entries are replaced; the other proportions keep the values the fixture gave
    // them.
    for (const auto& entry : values) f.param(entry.first) = entry.second;
    f.program.app.CuttingType = "Brilliant";  // as the road read it from the export
    auto& p = f.program.input.StoneParams;
    MainGIA& gia = f.program.gia.GIAEngine(f.program);
    // An ASSERT, because the comparisons below mean little unless the stone starts from the
    // expected grade. The table goes in rounded to no decimals, while the other proportions are
    // passed as their stored texts.
    ASSERT_EQ(gia.FindGrade(vb::CStr(xPublicVar::RoundOff(vb::Val(p[stone::Table]), 0)), p[stone::PavilionAngle],
                            p[stone::CrownAngle], p[stone::GirdleBezelMin], p[stone::GirdleBezelMax],
                            p[stone::GirdleNarrowMin], p[stone::GirdleNarrowMax], p[stone::GirdleBoneMin],
                            p[stone::GirdleBoneMax], p[stone::Culet], p[stone::Spread], p[stone::LowerHalf],
                            p[stone::Star], p[stone::CrownHeightBoneDev], p[stone::PavilionPainting],
                            p[stone::CrownPainting], p[stone::TotalDepth], p[stone::CrownHeightBoneDev], "2.51", "61"),
              "GIA-E");
    // Copied now, since gia is a reference and its result is read again after the check has run.
    const std::string base = gia.result.serial;
    // p refers to the live stone values, so only a copy can show whether the check changed them.
    const ParamArray before = p;
    // Pavilion has a stored allowance and table gets one through the diameter set next. These are
    // mark rows 0 and 1, which is why the loop below starts at 2.
    f.limit("", "PAVILION", "0.1");
    f.program.input.GiaRoundedParams.Diameter = 6.45;
    f.check(2);

    EXPECT_EQ(p, before);
    EXPECT_EQ(gia.result.serial, base);
    EXPECT_EQ(f.program.borderline.BorderChecked, 1);
    // Rows without an allowance keep their class on both sides.
    for (std::size_t i = 2; i < 10; ++i) {
        EXPECT_EQ(f.program.borderline.BorderMarksMinus[i], "") << i;
        EXPECT_EQ(f.program.borderline.BorderMarksPlus[i], "") << i;
    }
    // The viewer must show the same grade that the direct call returned.
    EXPECT_EQ(f.viewer().MSF.TextMatrix(3, 3), "GIA-E");
    db::Recordset rs;
    rs.open(f.program.common.ReportConnection, "BorderLine");
    EXPECT_EQ(rs.recordCount(), 1);
}

}  // namespace
}  // namespace facetrix
