// The automatic suggestion search: tries pavilion and crown angles around the
// stone's own, graded by the GIA engine, within the laboratory's better rows, and
// steps the table % when none helps; and moves a limiting sub-grade, or the star
// length, onto the nearest bound of the next better band.

#include <cmath>
#include <string>

#include "common/cut_geometry.h"
#include "common/round_off.h"
#include "engines/main_fnc.h"
#include "vb/failure.h"
#include "vb/number.h"

namespace facetrix {

namespace {

constexpr double kPavilionStep = 0.2;
constexpr double kCrownStep = 0.5;
constexpr int kSteps = 10;
constexpr double kDegreesPerRadian = 57.27272727272727;  // 180 / (22/7), as the search has always used

std::string text(double value) { return vb::CStr(value); }
vb::Variant asWritten(double value) { return vb::CDbl(vb::CStr(value)); }

template <typename T>
T& required(T* p, const char* what) {
    if (!p) throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall, what);
    return *p;
}

}  // namespace

double MainFNC::eAutoSuggestion(double pTable, double pPavilion, double pCrown, double, double, double,
                                int16_t cGrade, int16_t sLabs, int16_t, db::Connection& sCon) {
    GradingHost& host = shared_.host;
    GiaTrialGrader& gia = required(host.giaEngine(), "No GIA engine");
    SuggestionWindow& window = required(host.suggestionWindow(), "No main window");
    std::vector<std::string>& params = host.stoneParams();
    auto P = [&](int i) -> std::string& { return params.at(static_cast<size_t>(i)); };

    pTable = xPublicVar::RoundOff(vb::Variant(pTable), 0);
    const int T0 = vb::CInt(pTable);
    const double P2 = vb::Val(P(2));
    double C = vb::Val(P(7));
    const double V = vb::Val(P(4));
    const double H = vb::Val(P(8));
    std::string savedPav = P(4), savedCrn = P(7);

    int k = 1;
    bool nextDown = true, downFinished = false, upFinished = false;
    double pavFound = 0, crnFound = 0;
    const vb::Variant grade(static_cast<int>(cGrade));

    auto showSavedBoxes = [&] {
        window.setBoxText(4, savedPav);
        window.setBoxText(7, savedCrn);
    };

    for (;;) {
        gia.AGSGClass(pTable, text(pPavilion), text(pCrown));
        db::Recordset rows;
        rows.open(sCon, "SELECT Pavilion, Serial FROM AGS WHERE Crown=? AND Serial<? ORDER BY Serial DESC, Pavilion DESC",
                  {asWritten(pCrown), grade});
        double clsP = 5, clsC = 5;
        const double ref = vb::Val(gia.Class());
        const std::vector<std::string> backup = params;

        if (!rows.isEOF()) {
            rows.moveLast();
            const double lastP = rows.field("Pavilion").toNumber();
            rows.moveFirst();
            const double firstP = rows.field("Pavilion").toNumber();
            auto trial = [&](double c) {
                pavFound = c;
                savedPav = P(4);
                P(4) = text(c);
                gia.LGIAClass();
                clsP = vb::Val(gia.Class());
                P(4) = savedPav;
                return ref > clsP;
            };
            for (int i = 1; i <= kSteps; ++i) {
                window.setFBox(1);
                double c = pPavilion - kPavilionStep * i;
                if (c >= lastP && trial(c)) break;
                c = pPavilion + kPavilionStep * i;
                if (c <= firstP && trial(c)) break;
            }
        }

        params = backup;
        rows.close();
        rows = db::Recordset();
        rows.open(sCon, "SELECT Crown, Serial FROM AGS WHERE Pavilion=? AND Serial<? ORDER BY Serial DESC, Crown DESC",
                  {asWritten(pPavilion), grade});
        if (!rows.isEOF()) {
            rows.moveLast();
            const double lastC = rows.field("Crown").toNumber();
            rows.moveFirst();
            const double firstC = rows.field("Crown").toNumber();
            auto trial = [&](double c) {
                crnFound = c;
                savedCrn = P(7);
                P(7) = text(c);
                gia.LGIAClass();
                clsC = vb::Val(gia.Class());
                P(7) = savedCrn;
                return ref > clsC;
            };
            for (int i = 1; i <= kSteps; ++i) {
                window.setFBox(2);
                double c = pCrown - kCrownStep * i;
                if (c >= lastC && trial(c)) break;
                c = pCrown + kCrownStep * i;
                if (c <= firstC && trial(c)) break;
            }
        }

        const bool pBetter = ref > clsP;
        const bool cBetter = ref > clsC;
        if (pBetter && cBetter) {
            params = backup;
            showSavedBoxes();
            P(4) = text(pavFound - 0.08);
            window.setChangedParamIndex(4);
            window.UpdateData(true);
            const std::string wP = P(40);
            params = backup;
            showSavedBoxes();
            P(4) = savedPav;
            P(7) = text(crnFound + 0.22);
            window.setChangedParamIndex(7);
            window.UpdateData(true);
            const std::string wC = P(40);
            P(7) = savedCrn;
            params = backup;
            showSavedBoxes();
            if (vb::Val(wC) < vb::Val(wP)) {
                // The crown change keeps less weight: propose the pavilion.
                window.setFBox(1);
                window.setEsPav(pavFound);
                window.setEsCrn(C);
                return pavFound;
            }
            window.setFBox(2);
            window.setEsPav(V);
            window.setEsCrn(crnFound);
            return crnFound;
        }
        if (pBetter) {
            params = backup;
            showSavedBoxes();
            P(4) = text(pavFound - 0.08);
            window.setFBox(1);
            window.setEsCrn(C);
            return pavFound;
        }
        if (cBetter) {
            params = backup;
            showSavedBoxes();
            P(4) = savedPav;
            P(7) = text(crnFound + 0.22);
            window.setFBox(2);
            window.setEsPav(V);
            return crnFound;
        }

        // Table step: just inside the rounding range of the next whole table, down
        // and up in turn, within 50 to 70.
        double t = 0;
        for (;;) {
            if (downFinished && upFinished) return 0;
            if (nextDown) {
                t = T0 - k + 0.49;
                nextDown = false;
                if (t < 50) {
                    downFinished = true;
                    continue;
                }
            } else {
                t = T0 + k - 0.49;
                nextDown = true;
                ++k;
                if (t > 70) {
                    upFinished = true;
                    continue;
                }
            }
            break;
        }
        if (t < P2) {
            // A smaller table keeps the crown height and steepens the crown.
            const double a = xPublicVar::RoundOff(vb::Variant(std::atan(H / ((100 - t) / 2)) * kDegreesPerRadian), 2);
            pCrown = FormatCrown(text(a), sLabs);
            P(7) = text(a);
            C = a;
            savedCrn = text(a);
            P(8) = text(H);
        } else if (t > P2) {
            // A larger table keeps the crown angle and lowers the crown height.
            P(7) = text(C);
            const double h = xPublicVar::RoundOff(vb::Variant(geometry::crownHeight(t, vb::Val(P(7)))), 2);
            P(8) = text(h);
        }
        pTable = xPublicVar::RoundOff(vb::Variant(t), 0);
        P(2) = text(t);
    }
}

std::string MainFNC::eGetAutoData(const std::string& xTable, int16_t xClass, float arrIndex, db::Connection& con,
                                  double xData) {
    db::Recordset rows;
    rows.open(con, "SELECT Max, Min FROM " + con.checkedTable(xTable) + " WHERE Serial<? ORDER BY Serial DESC, Max DESC",
              {vb::Variant(static_cast<int>(xClass))});
    if (rows.isEOF()) return "";
    const double max = rows.field("Max").toNumber();
    const double min = rows.field("Min").toNumber();
    const double bound = std::fabs(xData - max) > std::fabs(xData - min) ? min : max;
    required(shared_.host.suggestionWindow(), "No main window").SetAutoData(vb::CInt(static_cast<double>(arrIndex)), bound);
    return "";
}

vb::Variant MainFNC::eGetAutoStarCalc(double str_star_old, const std::string& serial, db::Connection& con) {
    db::Recordset rows;
    rows.open(con, "SELECT Min, Max FROM " + con.checkedTable("star") + " WHERE Serial=?",
              {asWritten(vb::Val(serial) - 1)});
    const double min = rows.field("Min").toNumber();
    const double max = rows.field("Max").toNumber();
    const double dMin = std::fabs(min - str_star_old), dMax = std::fabs(max - str_star_old);
    shared_.host.stoneParams().at(11) = dMin > dMax ? rows.field("Max").toText() : rows.field("Min").toText();
    return {};
}

}  // namespace facetrix
