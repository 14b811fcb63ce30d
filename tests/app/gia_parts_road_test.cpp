// The start-up road in a program folder that holds the GIA grid and grade database only
// as their stored parts, the grid besides cut short by an earlier join: the road makes
// both whole, and the stone gets its GIA grade.

#include "app/startup_road.h"
#include "app_home.h"
#include "common/round_off.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_grid.h"
#include "engines/gia/gia_state.h"
#include "input/input_state.h"
#include "platform/program_end.h"
#include "vb/number.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace facetrix;
using facetrix::testing::AppHome;

namespace fs = std::filesystem;

namespace {

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(StartupRoad, MakesTheGiaDataFilesWholeFromTheirStoredParts) {
    AppHome t(false);
    const fs::path built = FACETRIX_BUILT_HOME;
    for (const auto& entry : fs::directory_iterator(built)) {
        const std::string name = entry.path().filename().string();
        if (name != kGiaGridFileName && name != kGiaGradeDatabaseName) t.install(name);
    }
    std::string whole[2];
    int k = 0;
    for (const char* name : {kGiaGridFileName, kGiaGradeDatabaseName}) {
        whole[k] = bytesOf(built / name);
        const std::size_t half = whole[k].size() / 2;
        t.write(std::string(name) + kStoredPartSuffix1, whole[k].substr(0, half));
        t.write(std::string(name) + kStoredPartSuffix2, whole[k].substr(half));
        ++k;
    }
    t.write(kGiaGridFileName, whole[0].substr(0, whole[0].size() / 2));  // a join cut short

    t.window();  // made, not loaded: the road loads it
    try {
        SetR7ProcessStatus::Main(t.program);
    } catch (const ProgramEnd&) {}
    EXPECT_EQ(fs::file_size(t.home() / kGiaGridFileName), static_cast<std::uintmax_t>(kGiaGridSize));
    EXPECT_TRUE(bytesOf(t.home() / kGiaGridFileName) == whole[0]);
    EXPECT_TRUE(bytesOf(t.home() / kGiaGradeDatabaseName) == whole[1]);

    auto& p = t.program.input.StoneParams;
    MainGIA& gia = t.program.gia.GIAEngine(t.program);
    EXPECT_EQ(gia.FindGrade(vb::CStr(xPublicVar::RoundOff(vb::Val(p[stone::Table]), 0)), p[stone::PavilionAngle],
                            p[stone::CrownAngle], p[stone::GirdleBezelMin], p[stone::GirdleBezelMax],
                            p[stone::GirdleNarrowMin], p[stone::GirdleNarrowMax], p[stone::GirdleBoneMin],
                            p[stone::GirdleBoneMax], p[stone::Culet], p[stone::Spread], p[stone::LowerHalf],
                            p[stone::Star], p[stone::CrownHeightBoneDev], p[stone::PavilionPainting],
                            p[stone::CrownPainting], p[stone::TotalDepth], p[stone::CrownHeightBoneDev], "2.51", "61"),
              "GIA-E");
    for (const auto& prompt : t.dialogs.prompts()) EXPECT_EQ(prompt.find("GIA"), std::string::npos) << prompt;
}
