// The automatic suggestion search: tries pavilion and crown angles around the
// stone's own, graded by the GIA engine, within the laboratory's better rows, and
// steps the table % when none helps; and moves a limiting sub-grade, or the star
// length, onto the nearest bound of the next better band.

#include "common/cut_geometry.h"
#include "common/round_off.h"
#include "engines/grading_host.h"
#include "engines/main_fnc.h"
#include "input/stone_params.h"
#include "vb/failure.h"
#include "vb/number.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace facetrix {

namespace {

constexpr double kPavilionStep = 0.2;
constexpr double kCrownStep = 0.5;
constexpr int kSteps = 10;

std::string text(double value) { return vb::CStr(value); }
vb::Variant asWritten(double value) { return vb::CDbl(vb::CStr(value)); }

template <typename T>
T& required(T* p, const char* what) {
    if (!p) throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall, what);
    return *p;
}

// One automatic suggestion search (MainFNC::eAutoSuggestion): the stone's values at the
// start, the table steps taken so far and the angles the trials of the last pass found.
// Every pass tries pavilion angles, then crown angles, within the laboratory's better
// rows, each graded by the GIA engine; the first pass that finds a better class proposes
// one angle, else the table % moves one step and the next pass begins.
class SuggestionSearch {
public:
    SuggestionSearch(MainFNC& fnc, double pTable, double pPavilion, double pCrown, int16_t cGrade, int16_t sLabs,
                     db::Connection& sCon)
        : fnc_(fnc),
          gia_(required(fnc.shared().host.giaEngine(), "No GIA engine")),
          window_(required(fnc.shared().host.suggestionWindow(), "No main window")),
          params_(fnc.shared().host.stoneParams()),
          sCon_(sCon),
          grade_(static_cast<int>(cGrade)),
          sLabs_(sLabs),
          table_(xPublicVar::RoundOff(vb::Variant(pTable), 0)),
          pavilion_(pPavilion),
          crown_(pCrown),
          T0_(vb::CInt(table_)),
          tableAtStart_(vb::Val(P(stone::Table))),
          crownInForce_(vb::Val(P(stone::CrownAngle))),
          pavilionAtStart_(vb::Val(P(stone::PavilionAngle))),
          crownHeight_(vb::Val(P(stone::CrownHeight))),
          savedPav_(P(stone::PavilionAngle)),
          savedCrn_(P(stone::CrownAngle)) {}

    // The proposed angle (fBox 1 a pavilion, 2 a crown angle); 0 when no table step helps.
    double run() {
        for (;;) {
            if (const auto proposal = pass()) return *proposal;
            const std::optional<double> table = nextTable();
            if (!table) return 0;
            takeTableStep(*table);
        }
    }

private:
    // The Pavilion (or Crown) of the first and of the last better row, in the query's order.
    struct RowRange {
        double first, last;
    };
    // What the trials of one kind vary: the parameter, its step, the fBox of its trials.
    struct AngleKind {
        int index;
        double step;
        int16_t fBox;
    };
    static constexpr AngleKind kPavilion{stone::PavilionAngle, kPavilionStep, 1};
    static constexpr AngleKind kCrown{stone::CrownAngle, kCrownStep, 2};

    std::string& P(int i) { return params_.at(static_cast<size_t>(i)); }

    // One pass: the GIA work table refilled for the pass's table, the pavilion trials, the
    // crown trials; the proposal when either found a better class.
    std::optional<double> pass() {
        gia_.AGSGClass(table_, text(pavilion_), text(crown_));
        const std::optional<RowRange> pavilionRows = betterRows(
            "SELECT Pavilion, Serial FROM AGS WHERE Crown=? AND Serial<? ORDER BY Serial DESC, Pavilion DESC", crown_,
            "Pavilion");
        double clsP = 5, clsC = 5;
        const double ref = vb::Val(gia_.Class());
        backup_ = params_;
        if (pavilionRows) tryAngles(kPavilion, pavilion_, *pavilionRows, ref, pavFound_, savedPav_, clsP);
        params_ = backup_;
        const std::optional<RowRange> crownRows =
            betterRows("SELECT Crown, Serial FROM AGS WHERE Pavilion=? AND Serial<? ORDER BY Serial DESC, Crown DESC",
                       pavilion_, "Crown");
        if (crownRows) tryAngles(kCrown, crown_, *crownRows, ref, crnFound_, savedCrn_, clsC);

        const bool pBetter = ref > clsP;
        const bool cBetter = ref > clsC;
        if (pBetter && cBetter) return proposeTheHeavier();
        if (pBetter) return proposePavilion();
        if (cBetter) return proposeCrown();
        return std::nullopt;
    }

    // The laboratory's work table rows of a serial below cGrade at the other angle; none
    // when it has no such row.
    std::optional<RowRange> betterRows(const char* sql, double otherAngle, const char* column) {
        db::Recordset rows;
        rows.open(sCon_, sql, {asWritten(otherAngle), grade_});
        if (rows.isEOF()) return std::nullopt;
        rows.moveLast();
        const double last = rows.field(column).toNumber();
        rows.moveFirst();
        const double first = rows.field(column).toNumber();
        return RowRange{first, last};
    }

    // Angles 1 to 10 steps below and above the pass's own, below first then above, each
    // within the better rows, until one grades better than ref. Each trial keeps its angle
    // in found and its class in cls, and puts the parameter back as it was.
    void tryAngles(const AngleKind& kind, double from, const RowRange& rows, double ref, double& found,
                   std::string& saved, double& cls) {
        const auto trial = [&](double c) {
            found = c;
            saved = P(kind.index);
            P(kind.index) = text(c);
            gia_.LGIAClass();
            cls = vb::Val(gia_.Class());
            P(kind.index) = saved;
            return ref > cls;
        };
        for (int i = 1; i <= kSteps; ++i) {
            window_.setFBox(kind.fBox);
            double c = from - kind.step * i;
            if (c >= rows.last && trial(c)) return;
            c = from + kind.step * i;
            if (c <= rows.first && trial(c)) return;
        }
    }

    // The stone as the pass began, the pavilion and crown boxes showing the kept texts.
    void restorePass() {
        params_ = backup_;
        window_.setBoxText(stone::PavilionAngle, savedPav_);
        window_.setBoxText(stone::CrownAngle, savedCrn_);
    }
    // The found angles as the recut applies them: the pavilion 0.08 below, the crown 0.22 above.
    void setNudgedPavilion() { P(stone::PavilionAngle) = text(pavFound_ - 0.08); }
    void setNudgedCrown() {
        P(stone::PavilionAngle) = savedPav_;
        P(stone::CrownAngle) = text(crnFound_ + 0.22);
    }
    // The estimated weight after a full regrade of the stone with one nudged angle.
    std::string weightWith(void (SuggestionSearch::*nudge)(), int16_t changed) {
        restorePass();
        (this->*nudge)();
        window_.setChangedParamIndex(changed);
        window_.UpdateData(true);
        return P(stone::EstimatedWeight);
    }

    // Both angles help: the one whose regrade keeps the larger weight (a tie takes the crown).
    double proposeTheHeavier() {
        const std::string wP = weightWith(&SuggestionSearch::setNudgedPavilion, stone::PavilionAngle);
        const std::string wC = weightWith(&SuggestionSearch::setNudgedCrown, stone::CrownAngle);
        restorePass();
        if (vb::Val(wC) < vb::Val(wP)) {
            window_.setFBox(1);
            window_.setEsPav(pavFound_);
            window_.setEsCrn(crownInForce_);
            return pavFound_;
        }
        window_.setFBox(2);
        window_.setEsPav(pavilionAtStart_);
        window_.setEsCrn(crnFound_);
        return crnFound_;
    }
    double proposePavilion() {
        restorePass();
        setNudgedPavilion();
        window_.setFBox(1);
        window_.setEsCrn(crownInForce_);
        return pavFound_;
    }
    double proposeCrown() {
        restorePass();
        setNudgedCrown();
        window_.setFBox(2);
        window_.setEsPav(pavilionAtStart_);
        return crnFound_;
    }

    // The next table %: just inside the rounding range of the next whole table, down and
    // up in turn, within 50 to 70; none when both directions are finished.
    std::optional<double> nextTable() {
        for (;;) {
            if (downFinished_ && upFinished_) return std::nullopt;
            if (nextDown_) {
                const double t = T0_ - k_ + 0.49;
                nextDown_ = false;
                if (t >= 50) return t;
                downFinished_ = true;
            } else {
                const double t = T0_ + k_ - 0.49;
                nextDown_ = true;
                ++k_;
                if (t <= 70) return t;
                upFinished_ = true;
            }
        }
    }

    // The stone with table % t: a smaller table keeps the crown height and steepens the
    // crown, a larger one keeps the crown angle and lowers the crown height.
    void takeTableStep(double t) {
        if (t < tableAtStart_) {
            const double a = xPublicVar::RoundOff(vb::Variant(geometry::crownAngleBy22Over7(crownHeight_, t)), 2);
            crown_ = fnc_.FormatCrown(text(a), sLabs_);
            P(stone::CrownAngle) = text(a);
            crownInForce_ = a;
            savedCrn_ = text(a);
            P(stone::CrownHeight) = text(crownHeight_);
        } else if (t > tableAtStart_) {
            P(stone::CrownAngle) = text(crownInForce_);
            const double h =
                xPublicVar::RoundOff(vb::Variant(geometry::crownHeight(t, vb::Val(P(stone::CrownAngle)))), 2);
            P(stone::CrownHeight) = text(h);
        }
        table_ = xPublicVar::RoundOff(vb::Variant(t), 0);
        P(stone::Table) = text(t);
    }

    MainFNC& fnc_;
    GiaTrialGrader& gia_;
    SuggestionWindow& window_;
    std::vector<std::string>& params_;
    db::Connection& sCon_;
    const vb::Variant grade_;
    const int16_t sLabs_;

    double table_, pavilion_, crown_;  // the pass's table (whole), pavilion and crown
    const int T0_;                     // the stone's table rounded, the centre of the table steps
    const double tableAtStart_;
    double crownInForce_;  // the stone's crown angle, or the last step down's
    const double pavilionAtStart_, crownHeight_;
    std::string savedPav_, savedCrn_;  // the texts the boxes show when a pass is put back
    std::vector<std::string> backup_;  // the stone as the pass began

    int k_ = 1;
    bool nextDown_ = true, downFinished_ = false, upFinished_ = false;
    double pavFound_ = 0, crnFound_ = 0;
};

}  // namespace

double MainFNC::eAutoSuggestion(double pTable, double pPavilion, double pCrown, double, double, double, int16_t cGrade,
                                int16_t sLabs, int16_t, db::Connection& sCon) {
    return SuggestionSearch(*this, pTable, pPavilion, pCrown, cGrade, sLabs, sCon).run();
}

std::string MainFNC::eAutoSuggestionSnapped(double pTable, double pPavilion, double pCrown, double pCrownH,
                                            double pDiameter, double pStar, int16_t cGrade, int16_t sLabs,
                                            int16_t sField, db::Connection& sCon) {
    const double table = xPublicVar::RoundOff(vb::Variant(pTable), 0);
    const double pavilion = FormatPavilion(text(pPavilion), sLabs);
    const double crown = FormatCrown(text(pCrown), sLabs);
    const double star = FormatStar(text(pStar), sLabs);
    return text(eAutoSuggestion(table, pavilion, crown, pCrownH, pDiameter, star, cGrade, sLabs, sField, sCon));
}

namespace {

// The nearer of a band's two bounds to a value; a tie takes the upper.
double nearestBound(double value, double min, double max) {
    return std::fabs(value - max) > std::fabs(value - min) ? min : max;
}

// A length bound as the percentage of the diameter, to two decimals, on the band's side of
// the bound: an upper bound rounds down, a lower one up.
double percentInsideBand(double bound, bool upper, double diameter) {
    const double percent = bound * 100 / diameter * 100;
    return (upper ? std::floor(percent + 1e-9) : std::ceil(percent - 1e-9)) / 100;
}

// The girdle measures, each its minimum, mean and maximum.
constexpr int kGirdleMeasures[][3] = {
    {stone::GirdleBezelMin, stone::GirdleBezel, stone::GirdleBezelMax},
    {stone::GirdleBoneMin, stone::GirdleBone, stone::GirdleBoneMax},
    {stone::GirdleNarrowMin, stone::GirdleNarrow, stone::GirdleNarrowMax},
};

// After `moved` took its bound: each other value of its girdle measure that now lies on the
// wrong side of it takes the same value (a minimum raised past the mean raises the mean),
// written as the bound is kept ("1.00", not "1").
void keepMeasureInOrder(SuggestionWindow& window, std::vector<std::string>& params, int moved) {
    for (const auto& measure : kGirdleMeasures) {
        const auto at = std::find(std::begin(measure), std::end(measure), moved);
        if (at == std::end(measure)) continue;
        const double value = vb::Val(params.at(static_cast<size_t>(moved)));
        const auto position = at - std::begin(measure);
        for (int i = 0; i < 3; ++i) {
            const double other = vb::Val(params.at(static_cast<size_t>(measure[i])));
            if ((i < position && other > value) || (i > position && other < value)) {
                window.SetAutoData(static_cast<int16_t>(measure[i]), value);
                // In the girdle percentages' two decimals, as the derivation leaves the bound.
                params.at(static_cast<size_t>(measure[i])) = vb::Format(value, "0.00");
            }
        }
    }
}

}  // namespace

void MainFNC::moveLimitingSubGrades(std::span<const AutoSubGrade> subGrades, const std::string& overallClass,
                                    int16_t deduction, db::Connection& con) {
    auto& params = shared_.host.stoneParams();
    const auto value = [&](int index) { return vb::Val(params.at(static_cast<size_t>(index))); };
    for (const AutoSubGrade& s : subGrades) {
        if (vb::Val(s.serial) + deduction != vb::Val(overallClass)) continue;
        const int16_t serial = vb::CInt(std::string_view(s.serial));
        if (!s.millimetres) {
            eGetAutoData(s.table, serial, static_cast<float>(s.index), con, value(s.index));
        } else if (const auto band = betterBand(s.table, serial, con); band && value(stone::Diameter) > 0) {
            const double bound = nearestBound(value(s.index + 1), band->min, band->max);
            required(shared_.host.suggestionWindow(), "No main window")
                .SetAutoData(static_cast<int16_t>(s.index),
                             percentInsideBand(bound, bound == band->max, value(stone::Diameter)));
        }
        keepMeasureInOrder(required(shared_.host.suggestionWindow(), "No main window"), params, s.index);
    }
}

std::optional<MainFNC::Band> MainFNC::betterBand(const std::string& xTable, int16_t xClass, db::Connection& con) {
    db::Recordset rows;
    rows.open(con,
              "SELECT Max, Min FROM " + con.checkedTable(xTable) + " WHERE Serial<? ORDER BY Serial DESC, Max DESC",
              {vb::Variant(static_cast<int>(xClass))});
    if (rows.isEOF()) return std::nullopt;
    return Band{rows.field("Min").toNumber(), rows.field("Max").toNumber()};
}

std::string MainFNC::eGetAutoData(const std::string& xTable, int16_t xClass, float arrIndex, db::Connection& con,
                                  double xData) {
    const auto band = betterBand(xTable, xClass, con);
    if (!band) return "";
    required(shared_.host.suggestionWindow(), "No main window")
        .SetAutoData(vb::CInt(static_cast<double>(arrIndex)), nearestBound(xData, band->min, band->max));
    return "";
}

vb::Variant MainFNC::eGetAutoStarCalc(double str_star_old, const std::string& serial, db::Connection& con) {
    db::Recordset rows;
    rows.open(con, "SELECT Min, Max FROM " + con.checkedTable("star") + " WHERE Serial=?",
              {asWritten(vb::Val(serial) - 1)});
    const double min = rows.field("Min").toNumber();
    const double max = rows.field("Max").toNumber();
    const double dMin = std::fabs(min - str_star_old), dMax = std::fabs(max - str_star_old);
    shared_.host.stoneParams().at(stone::Star) = dMin > dMax ? rows.field("Max").toText() : rows.field("Min").toText();
    return {};
}

}  // namespace facetrix
