// The recut side of the GIA symmetry table: the facet statistic, the recut rows by
// target, and the recut proportions written into StoneParams.

#include "common/symmetry_state.h"
#include "input/input_state.h"
#include "symmetry/gia_symmetry_fixture.h"

#include <gtest/gtest.h>

namespace facetrix {
namespace {

using testing::GiaSymmetryFixture;

// The fixture with a recut in symmetry asked for, aiming at target T (1 EX .. 4 FR).
struct RecutFixture : GiaSymmetryFixture {
    explicit RecutFixture(int16_t T = 1) {
        auto& s = t.program.symmetry;
        const float g1[] = {0.7f, 1.4f, 2.8f, 5.6f};
        const double g3[] = {1, 2, 3.9, 7.9};
        s.SymRecutTarget = T;
        s.SymRecutToEx = T == 1;
        s.SymRecutLimitG1 = g1[T - 1];
        s.SymRecutLimitG3 = g3[T - 1];
        s.SymRecutRequested = true;
        auto& P = t.program.input.StoneParams;
        for (auto& p : P) p.assign(1, '0');
        const std::pair<int, const char*> values[] = {
            {stone::Diameter, "6.460"},      {stone::Table, "56.30"},
            {stone::PavilionAngle, "40.80"}, {stone::PavilionDepth, "43.07"},
            {stone::CrownAngle, "34.50"},    {stone::CrownHeight, "15.00"},
            {stone::DiameterMax, "6.470"},   {stone::DiameterDeviation, "0.31"},
            {stone::DiameterMin, "6.450"}};
        for (const auto& [i, v] : values) P[static_cast<std::size_t>(i)] = v;
    }
    std::string param(int i) { return t.program.input.StoneParams[static_cast<std::size_t>(i)]; }
};

TEST(SymmetryRecut, FindparAveragesTheFacetsNearTheSmallest) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::optional<std::string>>> changes;
        float allowance;
        float mean, min, max;
    };
    const Case cases[] = {
        {"every facet within", {}, 1, 56.2f, 56.1f, 56.3f},
        {"only the smallest", {}, 0.1f, 56.1f, 56.1f, 56.1f},
        {"no MIN key, none within", {{"TABLE_PC_MIN", std::nullopt}}, 1, 0, 100, 0},
        {"a missing facet is a 0", {{"TABLE_PC_3", std::nullopt}}, 1, 49.1875f, 0, 56.3f},
    };
    for (const auto& c : cases) {
        RecutFixture f;
        f.change(c.changes);
        auto& w = f.window();
        const ExportKey key = [&](std::string_view name) {
            auto it = f.keys.find(std::string(name));
            return it == f.keys.end() ? 0.0 : std::stod(it->second);
        };
        EXPECT_FLOAT_EQ(w.findpar("TABLE_PC_", 8, c.allowance, key), c.mean) << c.what;
        EXPECT_FLOAT_EQ(w.RecutFacetMin, c.min) << c.what;
        EXPECT_FLOAT_EQ(w.RecutFacetMax, c.max) << c.what;
        EXPECT_FLOAT_EQ(w.RecutFacetSpread, c.max - c.min) << c.what;
    }
}

TEST(SymmetryRecut, RowsOfTheRecutSideByTarget) {
    struct Case {
        int16_t T;
        const char* target;
        const char* offsetMax;
    };
    const Case cases[] = {{1, "GIA-E", "0.50"}, {2, "GIA-V", "1.00"}, {3, "GIA-G", "1.90"}, {4, "GIA-F", "1.90"}};
    for (const auto& c : cases) {
        RecutFixture f(c.T);
        f.change({{"OFFSET_GIRDLE_TABLE_PC", "12.10"}, {"STAR_ANGLE_DEG_MIN", "21.7"}, {"STAR_ANGLE_DEG_4", "30.0"}});
        f.load();
        auto& r = f.recut();
        EXPECT_EQ(r[22][0], c.target);
        EXPECT_EQ(r[22][1] + r[22][2] + r[22][3] + r[22][4] + r[22][5], "");
        // An offset above the target's bound becomes the bound; one below keeps its value.
        EXPECT_EQ(r[12][5], c.offsetMax) << c.T;
        EXPECT_EQ(r[12][0], c.target);
        EXPECT_EQ(std::vector<std::string>({r[14][0], r[14][1], r[14][2], r[14][3], r[14][4], r[14][5]}),
                  std::vector<std::string>({c.target, "0.4", "0.4", "0.4", "-", "0.40"}))
            << c.T;
        // Star angles: the facets within 3.6 x 2^(T-1) of the smallest; 30.0 from GD on.
        EXPECT_EQ(r[4][0], c.target);
        EXPECT_EQ(r[4][5], c.T >= 3 ? "30.00" : "22.00") << c.T;
        EXPECT_EQ(r[4][4], "21.70");
        // The graded rows take the findg3 class of the kept spread.
        EXPECT_EQ(r[1][0], "GIA-E");
        EXPECT_EQ(r[1][2], "0.20");
        EXPECT_EQ(r[1][3], "0.2");
        for (std::size_t row = 17; row <= 21; ++row) EXPECT_EQ(r[row][2] + r[row][3] + r[row][4] + r[row][5], "");
    }
}

TEST(SymmetryRecut, DiameterKeepsTheTargetsOutOfRound) {
    struct Case {
        const char* dmm;
        const char* p1;
        const char* p38;
        const char* d0;
    };
    const Case cases[] = {{"6.52", "6.473", "0.7", "0.70"}, {"6.46", "6.46", "0.7", "0.70"}};
    for (const auto& c : cases) {
        RecutFixture f;
        f.change({{"DIAMETER_MM_MAX", "6.60"}, {"DIAMETER_MM", c.dmm}});
        f.load();
        EXPECT_EQ(f.param(stone::DiameterMin), "6.450");
        EXPECT_EQ(f.param(stone::DiameterMax), "6.495");
        EXPECT_EQ(f.param(stone::Diameter), c.p1) << c.dmm;
        EXPECT_EQ(f.param(stone::DiameterDeviation), c.p38) << c.dmm;
        EXPECT_EQ(f.recut()[0][2], c.d0);
        EXPECT_EQ(f.recut()[0][0], "GIA-E");
        EXPECT_EQ(f.recut()[0][4], "6.450");
        EXPECT_EQ(f.recut()[0][5], "6.495");
    }
}

TEST(SymmetryRecut, ExTargetTakesTheScannersSmallestValues) {
    RecutFixture f;
    // One crown facet missing grades the crown row, and the stone, 4.
    f.change({{"CROWN_ANGLE_DEG_5", std::nullopt}});
    f.load();
    EXPECT_EQ(f.symGrade(), 4);
    EXPECT_EQ(f.param(stone::CrownAngle), "34.4");
    EXPECT_EQ(f.param(stone::Table), "56.19");  // from the crown height and the new crown angle
    // Rows graded 0 at their values keep the stone's proportions.
    EXPECT_EQ(f.param(stone::PavilionAngle), "40.80");
    EXPECT_EQ(f.param(stone::CrownHeight), "15.00");
    EXPECT_EQ(f.param(stone::GirdleBezelMax), "0");

    RecutFixture vg(2);  // not the EX target: only the means are taken
    vg.change({{"CROWN_ANGLE_DEG_5", std::nullopt}});
    vg.load();
    EXPECT_EQ(vg.param(stone::CrownAngle), "30.19");
}

TEST(SymmetryRecut, RowsGradedZeroLeaveTheStoneAlone) {
    RecutFixture f;
    f.change({{"TEV_TABLE_EDGE_MM_DEV", "0.35"}});
    const auto before = f.t.program.input.StoneParams;
    f.load();
    EXPECT_EQ(f.symGrade(), 2);
    EXPECT_EQ(f.t.program.input.StoneParams, before);
    EXPECT_EQ(f.recut()[3][0], "GIA-E");
    EXPECT_EQ(f.recut()[3][4], "40.80");
    // The recut diameter row is the stone's own out-of-round.
    EXPECT_EQ(f.recut()[0][2], "0.31");

    // Without a recut asked for, only the every-load cells change.
    RecutFixture quiet;
    quiet.t.program.symmetry.SymRecutRequested = false;
    quiet.recut()[3][0] = "kept";
    quiet.recut()[3][2] = "1.26";
    quiet.load();
    EXPECT_EQ(quiet.recut()[3][0], "kept");
    EXPECT_EQ(quiet.recut()[3][3], "1.3");
    EXPECT_EQ(quiet.recut()[22][0], "GIA-E");
}

}  // namespace
}  // namespace facetrix
