// The GIA cut border check with the program's own GIA engine on the sample stone.

#include <gtest/gtest.h>

#include <fstream>

#include "borderline/border_fixture.h"
#include "common/round_off.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_grid.h"
#include "platform/db/recordset.h"
#include "vb/number.h"
#include "common/app_state.h"
#include "common/common_state.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_state.h"
#include "input/borderline_state.h"
#include "input/input_state.h"

namespace facetrix {
namespace {

using testing::BorderFixture;

TEST(GiaBorderCheckWithTheEngine, LeavesTheStoneAndItsGradeAsTheyWere) {
    BorderFixture f;
    const std::filesystem::path built = FACETRIX_BUILT_HOME;
    for (const char* name : {kGiaGridFileName, kGiaGradeDatabaseName})
        std::filesystem::copy_file(built / name, f.t.home() / name, std::filesystem::copy_options::overwrite_existing);
    f.program.engines.host().gia = nullptr;  // the program's own engine
    const std::pair<int, const char*> stone[] = {{14, "3.28"}, {16, "3.52"}, {20, "3.24"}, {22, "3.48"},
                                                 {30, "0.05"}, {31, "61.49"}, {33, "0.20"}, {35, "-1.59"},
                                                 {36, "Brilliant"}};
    for (const auto& entry : stone) f.param(entry.first) = entry.second;
    f.program.app.CuttingType = "Brilliant";  // as the road read it from the export
    auto& p = f.program.input.StoneParams;
    MainGIA& gia = f.program.gia.GIAEngine(f.program);
    ASSERT_EQ(gia.FindGrade(vb::CStr(xPublicVar::RoundOff(vb::Val(p[2]), 0)), p[4], p[7], p[14], p[16], p[26], p[28],
                            p[20], p[22], p[33], p[35], p[43], p[11], p[30], p[48], p[47], p[31], p[30], "2.51", "61"),
              "GIA-E");
    const std::string base = gia.Class;
    const ParamArray before = p;
    f.limit("", "PAVILION", "0.1");
    f.program.input.GiaRoundedParams.Diameter = 6.45;
    f.check(2);

    EXPECT_EQ(p, before);
    EXPECT_EQ(gia.Class, base);
    EXPECT_EQ(f.program.borderline.BorderChecked, 1);
    // Rows without an allowance keep their class on both sides.
    for (std::size_t i = 2; i < 10; ++i) {
        EXPECT_EQ(f.program.borderline.BorderMarksMinus[i], "") << i;
        EXPECT_EQ(f.program.borderline.BorderMarksPlus[i], "") << i;
    }
    EXPECT_EQ(f.viewer().MSF.TextMatrix(3, 3), "GIA-E");
    db::Recordset rs;
    rs.open(f.program.common.ReportConnection, "BorderLine");
    EXPECT_EQ(rs.recordCount(), 1);
}

}  // namespace
}  // namespace facetrix
