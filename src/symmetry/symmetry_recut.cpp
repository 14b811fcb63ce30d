// The recut side of the GIA symmetry table: what each symmetry parameter would become
// after a recut aimed at the target symmetry grade, the recut proportions written into
// StoneParams for the recut search, and which recut-in-symmetry buttons a stone allows.

#include "common/cut_geometry.h"
#include "common/round_off.h"
#include "common/symmetry_state.h"
#include "engines/symmetry_ladders.h"
#include "input/input_state.h"
#include "program.h"
#include "symmetry/gia_symmetry_window.h"
#include "vb/number.h"

#include <algorithm>
#include <cmath>

namespace facetrix {

namespace {

double roundOff(double value, int16_t digits) { return xPublicVar::RoundOff(vb::Variant(value), digits); }
// A kept figure held in single precision, rounded as the program rounds.
double roundOff(float value, int16_t digits) { return xPublicVar::RoundOff(vb::Variant(value), digits); }

bool inRange(double m) { return m > 0 && m < 90; }

}  // namespace

float FrmSymData_GIA::findpar(const std::string& par1, int16_t tot_n, float allo_diff, const ExportKey& key) {
    RecutFacetMax = 0;
    RecutFacetMin = 100;
    std::array<float, 17> slotValue{};
    std::array<int16_t, 17> slotFacet{};
    for (std::size_t i = 0; i <= 15; ++i) slotValue[i] = 100, slotFacet[i] = 100;
    const double base = key(par1 + "MIN");
    double sum = 0;
    int count = 0;
    for (int i = 0; i < tot_n; ++i) {
        float& slot = slotValue.at(static_cast<std::size_t>(i));
        for (int16_t j = 1; j <= tot_n; ++j) {
            bool taken = false;
            for (std::size_t s = 0; s <= 15; ++s) taken = taken || slotFacet[s] == j;
            if (taken) continue;
            const double v = key(par1 + std::to_string(j));
            if (v <= slot) {
                slot = static_cast<float>(v);
                slotFacet.at(static_cast<std::size_t>(i)) = j;
            }
        }
        if (slot - base <= allo_diff) {
            sum += slot;
            ++count;
            if (slot > RecutFacetMax) RecutFacetMax = slot;
            if (slot < RecutFacetMin) RecutFacetMin = slot;
        }
    }
    RecutFacetSpread = RecutFacetMax - RecutFacetMin;
    return count != 0 ? static_cast<float>(sum / count) : 0.0f;
}

namespace {

// The recut pass of the GIA symmetry table: each row's value after a recut aimed at the
// target symmetry grade, and the recut proportions written into StoneParams for the
// recut search, row by row in the table's order.
class SymmetryRecut {
public:
    SymmetryRecut(FrmSymData_GIA& window, Program& program, const ExportKey& key,
                  std::function<std::string(int16_t)> className)
        : w_(window),
          key_(key),
          className_(std::move(className)),
          recut_(program.symmetry.RecutSymDetailTable),
          actual_(program.symmetry.SymDetailTable),
          P_(program.input.StoneParams),
          T_(program.symmetry.SymRecutTarget),
          N_(className_(static_cast<int16_t>(T_ - 1))),
          G1_(program.symmetry.SymRecutLimitG1),
          G3_(vb::CSng(program.symmetry.SymRecutLimitG3.toNumber())),
          toEx_(program.symmetry.SymRecutToEx && program.symmetry.SymGrade.toNumber() > 2) {}

    void run() {
        offsetRows();
        diameter();
        table();
        crownAngle();
        pavilionAngle();
        facetSpreads();
        girdle();
        crownHeightAndPavilionDepth();
    }

private:
    // The overall row, then the three offsets: the scanner's value, at most the target's
    // bound; the facet rows 4 to 8 take the target's name.
    void offsetRows() {
        const double tableCuletBound = T_ == 1 ? 0.7 : T_ == 2 ? 1.4 : 2.8;
        const double girdleBound = T_ == 1 ? 0.5 : T_ == 2 ? 1.0 : 1.9;
        auto& overall = recut_[symRow::Overall];
        overall[0] = N_;
        for (int c = 1; c <= 5; ++c) overall[static_cast<std::size_t>(c)].clear();
        for (std::size_t r : {14, 13, 12}) {
            recut_[r][0] = N_;
            const std::string bound = vb::Format(r == 14 ? tableCuletBound : girdleBound, "0.00");
            const std::string& scanned = actual_[r][2];
            const std::string& v = vb::Val(bound) < vb::Val(scanned) ? bound : scanned;
            const double value = vb::Val(v);
            recut_[r][4].assign(1, '-');
            recut_[r][5] = vb::Format(value, "0.00");
            recut_[r][3] = vb::Format(roundOff(value, 1), "0.0");
            recut_[r][1] = vb::Format(value, "0.0");
            recut_[r][2] = vb::Format(roundOff(value, 1), "0.0");
        }
        for (std::size_t r = 4; r <= 8; ++r) recut_[r][0] = N_;
    }

    // Diameter (row 0): the largest diameter that keeps the target's out-of-round, then
    // the row's out-of-round and extremes from the stone as it stands.
    void diameter() {
        if (ownGrade(0) > 0) {
            const double DMIN = key_("DIAMETER_MM_MIN"), DMAX = key_("DIAMETER_MM_MAX"), DMM = key_("DIAMETER_MM");
            // Without a diameter there is no out-of-round to take away.
            const double dev = DMM == 0 ? 0 : (DMAX - DMIN) * 100 / DMM;
            if (dev > G1_) {
                P_[stone::DiameterMin] = vb::Format(DMIN, "0.000");
                const float up = 100 + G1_ / 2, down = 100 - G1_ / 2;
                P_[stone::DiameterMax] = vb::Format(number(stone::DiameterMin) * up / down, "0.000");
                P_[stone::Diameter] = vb::Format((number(stone::DiameterMax) + DMIN) * 0.5, "0.000");
                if (number(stone::Diameter) > DMM) P_[stone::Diameter] = vb::CStr(DMM);
                P_[stone::DiameterDeviation] = vb::CStr(
                    std::fabs(roundOff((number(stone::DiameterMax) - DMIN) * 100 / number(stone::Diameter), 2)));
            }
        }
        const double P1 = number(stone::Diameter);
        const std::string d0 =
            vb::Format(P1 == 0 ? 0.0 : (number(stone::DiameterMax) - number(stone::DiameterMin)) * 100 / P1, "0.00");
        recut_[0][0] = className_(findg3(vb::CSng(d0)));
        recut_[0][2] = d0;
        recut_[0][4] = vb::Format(P_[stone::DiameterMin], "0.000");
        recut_[0][5] = vb::Format(P_[stone::DiameterMax], "0.000");
    }

    // Table (row 1): the mean of the facets near the smallest, or in the EX case the smallest.
    void table() {
        const std::string m = mean("TABLE_PC_", 4, G3_);
        if (ownGrade(1) > 0) {
            if (inRange(vb::Val(m))) P_[stone::Table] = m;
            if (toEx_) P_[stone::Table] = vb::CStr(roundOff(key_("TABLE_PC_MIN"), 2));
        }
        gradedTail(1);
    }

    // Crown angle (row 2), and the table that goes with it.
    void crownAngle() {
        angleRow(2, "CROWN_ANGLE_DEG_", G3_, stone::CrownAngle, "CROWN_ANGLE_DEG_MIN", &SymmetryRecut::tableFromCrown);
    }

    // Pavilion angle (row 3), and the pavilion depth that goes with it.
    void pavilionAngle() {
        angleRow(3, "PAVILION_ANGLE_DEG_", G1_, stone::PavilionAngle, "PAVILION_ANGLE_DEG_MIN",
                 &SymmetryRecut::depthFromPavilion);
    }

    // An angle of eight facets: the mean of the facets near the smallest, or in the EX case
    // the smallest rounded to a tenth, each time followed by the value derived from it.
    void angleRow(std::size_t row, const char* prefix, float allowance, int index, const char* minKey,
                  void (SymmetryRecut::*derive)()) {
        const std::string m = mean(prefix, 8, allowance);
        if (ownGrade(row) > 0) {
            if (inRange(vb::Val(m))) {
                P_[static_cast<std::size_t>(index)] = m;
                (this->*derive)();
            }
            if (toEx_) {
                P_[static_cast<std::size_t>(index)] = vb::CStr(roundOff(key_(minKey), 1));
                (this->*derive)();
            }
        }
        gradedTail(row);
    }

    // Star, upper and lower halves, star and lower-half lengths (rows 4 to 8): the spread
    // kept within the target's allowance.
    void facetSpreads() {
        struct FacetRow {
            std::size_t row;
            const char* prefix;
            int16_t count;
            float step;
        };
        const FacetRow facetRows[] = {{4, "STAR_ANGLE_DEG_", 8, 3.6f},
                                      {5, "UPPER_ANGLE_DEG_", 16, 6},
                                      {6, "HALVES_ANGLE_DEG_", 16, 1.8f},
                                      {7, "STAR_RATIO_PC_", 8, 9},
                                      {8, "LENGTH_GIRDLE_FACET_", 16, 6}};
        for (const FacetRow& f : facetRows) {
            w_.findpar(f.prefix, f.count, static_cast<float>(std::pow(2.0, T_ - 1) * f.step), key_);
            tail(f.row);
        }
    }

    // Girdle (row 9): bezel, bone and narrow thickness each to its mean, or in the EX
    // case to the smallest; the row from the bezel's facets.
    void girdle() {
        if (ownGrade(9) > 0) {
            struct Girdle {
                const char* prefix;
                int16_t count;
                int average, minimum, maximum;
                const char* minKey;
            };
            const Girdle girdles[] = {{"GIRDLE_WIDE_BEZEL_", 8, stone::GirdleBezel, stone::GirdleBezelMin,
                                       stone::GirdleBezelMax, "GIRDLE_WIDE_BEZEL_MIN"},
                                      {"GIRDLE_WIDE_BONE_", 8, stone::GirdleBone, stone::GirdleBoneMin,
                                       stone::GirdleBoneMax, "GIRDLE_WIDE_BONE_MIN"},
                                      {"GIRDLE_NARROW_", 16, stone::GirdleNarrow, stone::GirdleNarrowMin,
                                       stone::GirdleNarrowMax, "GIRDLE_NARROW_MIN"}};
            for (const Girdle& g : girdles) {
                const std::string m = mean(g.prefix, g.count, G3_);
                if (!inRange(vb::Val(m))) continue;
                P_[static_cast<std::size_t>(g.maximum)] = m;
                P_[static_cast<std::size_t>(g.minimum)] = m;
                P_[static_cast<std::size_t>(g.average)] = m;
            }
            if (toEx_)
                for (const Girdle& g : girdles) {
                    const std::string least = vb::CStr(key_(g.minKey));
                    P_[static_cast<std::size_t>(g.maximum)] = least;
                    P_[static_cast<std::size_t>(g.average)] = least;
                    P_[static_cast<std::size_t>(g.minimum)] = least;
                }
        }
        w_.findpar("GIRDLE_WIDE_BEZEL_", 8, G3_, key_);
        gradedTail(9);
    }

    // Crown height (row 10), the smallest in the EX case; then pavilion depth (row 11).
    void crownHeightAndPavilionDepth() {
        w_.findpar("CROWN_HEIGHT_PC_", 8, G3_ + 1, key_);
        if (ownGrade(10) > 0 && toEx_) P_[stone::CrownHeight] = vb::CStr(key_("CROWN_HEIGHT_PC_MIN"));
        gradedTail(10);
        w_.findpar("PAVILION_DEPTH_PC_", 8, G3_, key_);
        gradedTail(11);
    }

    // The row's grade at the measured value.
    double ownGrade(std::size_t row) const { return vb::Val(actual_[row][9]); }
    double number(int index) const { return vb::Val(P_[static_cast<std::size_t>(index)]); }
    std::string mean(const char* prefix, int16_t count, float allowance) {
        return vb::Format(w_.findpar(prefix, count, allowance, key_), "0.00");
    }
    // The kept facets' extremes and their spread in the row.
    void tail(std::size_t row) {
        recut_[row][5] = vb::Format(w_.RecutFacetMax, "0.00");
        recut_[row][4] = vb::Format(w_.RecutFacetMin, "0.00");
        recut_[row][2] = vb::Format(roundOff(w_.RecutFacetMax, 1) - roundOff(w_.RecutFacetMin, 1), "0.00");
    }
    // The same, and the row's grade at the kept facets' spread.
    void gradedTail(std::size_t row) {
        tail(row);
        recut_[row][0] = className_(findg3(w_.RecutFacetSpread));
    }
    // A crown angle of 0 gives an infinite table here, not a failure.
    void tableFromCrown() {
        const double tangent = geometry::tanDeg(number(stone::CrownAngle));
        P_[stone::Table] = vb::CStr(roundOff(100 - 2 * number(stone::CrownHeight) / tangent, 2));
    }
    void depthFromPavilion() {
        P_[stone::PavilionDepth] =
            vb::Format(roundOff(geometry::pavilionDepth(number(stone::PavilionAngle)), 2), "0.00");
    }

    FrmSymData_GIA& w_;
    const ExportKey& key_;
    const std::function<std::string(int16_t)> className_;
    SymmetryTable& recut_;
    const SymmetryTable& actual_;
    ParamArray& P_;
    const int16_t T_;
    const std::string N_;  // the target grade's class name
    const float G1_, G3_;
    const bool toEx_;  // a recut to EX from a symmetry below VG takes the scanner's smallest values
};

}  // namespace

void FrmSymData_GIA::recutPass(const ExportKey& key) {
    SymmetryRecut(*this, program_, key, [this](int16_t grade) { return className(grade); }).run();
}

std::array<bool, 5> symmetryRecutButtons(int16_t GiaCutSerial, int16_t SymGrade, int16_t SemiPolishedFlag) {
    std::array<bool, 5> enabled{};
    int count = 0;
    if (GiaCutSerial == 0)
        count = SymGrade;
    else if (GiaCutSerial > 0)
        count = SymGrade + 1;
    for (int i = 0; i < std::min(count, 4); ++i) enabled[static_cast<std::size_t>(i)] = true;
    if (count >= 5) enabled[4] = true;
    if (SemiPolishedFlag == 1) enabled[0] = true;
    return enabled;
}

}  // namespace facetrix
