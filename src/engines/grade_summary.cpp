// A plain-text summary of the table-lookup laboratories' grades of the stone in
// StoneParams: the overall class and every sub-grade under AGS, AGS Gold, HRD
// Hearts & Arrows and HRD 2009, as the unattended command-line run prints it.

#include "engines/grade_summary.h"

#include <iomanip>
#include <string>

#include "common/round_off.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

namespace facetrix {

namespace {

void line(std::ostream& out, const std::string& what, const std::string& value, const std::string& grade) {
    out << "  " << std::left << std::setw(22) << what << std::setw(16) << value << grade << "\n";
}

void printAgs(std::ostream& out, const char* title, const std::string& name, AgsEngineCore& e) {
    out << title << ": " << name << "\n";
    line(out, "proportions", e.Table + "/" + e.Crown + "/" + e.Pavilion, e.TBCClass);
    line(out, "girdle bezel max", e.BezelMax, e.BezelClass);
    line(out, "girdle bone max", e.BoneMax, e.BoneClass);
    line(out, "girdle narrow min", e.NarrowMin, e.NarrowClass);
    line(out, "star", e.Star, e.StarClass);
    line(out, "lower halves", e.Lower, e.LowerClass);
    line(out, "culet mm", e.Culet, e.CuletClass + " (" + e.CuletDesc + ")");
    line(out, "girdle description", "", e.FinalGrdDesc);
    if (!e.Deduction.empty()) line(out, "spread deduction", e.Deduction, "");
}

}  // namespace

void printTableLookupGrades(Program& program, std::ostream& out) {
    auto& P = program.input.StoneParams;
    auto p = [&](int i) { return static_cast<size_t>(i) < P.size() ? P[static_cast<size_t>(i)] : std::string("-"); };
    std::string T;
    vb::step([&] { T = vb::CStr(xPublicVar::RoundOff(vb::Variant(p(2)), 0)); });
    EngineState& engines = program.engines;

    std::string name;
    vb::step([&] {
        name = engines.AGSEngine().FindGrade(p(1), T, p(4), p(7), p(14), p(16), p(26), p(28), p(20), p(22), p(34),
                                             p(35), p(10), p(11));
    });
    printAgs(out, "AGS", name, engines.AGSEngine());

    name.clear();
    vb::step([&] {
        name = engines.AGSGoldEngine().FindGrade(p(1), T, p(4), p(7), p(14), p(16), p(26), p(28), p(20), p(22),
                                                 p(34), p(35), p(10), p(11));
    });
    printAgs(out, "AGS Gold", name, engines.AGSGoldEngine());

    name.clear();
    MainHA& ha = engines.HAEngine();
    vb::step([&] { name = ha.FindGrade(T, p(4), p(7), p(12), p(26), p(33), p(43), p(11)); });
    out << "HRD Hearts & Arrows: " << name << "\n";
    line(out, "proportions", ha.Table + "/" + ha.Crown + "/" + ha.Pavilion, ha.TBCClass);
    line(out, "girdle bezel", ha.Bezel, ha.BezelClass + " (" + ha.BezelDesc + ")");
    line(out, "girdle narrow min", ha.Narrow, ha.NarrowClass + " (" + ha.NarrowDesc + ")");
    line(out, "lower halves", ha.Lower, ha.LowerClass);
    line(out, "culet %", ha.Culet, ha.CuletClass + " (" + ha.CuletDesc + ")");

    name.clear();
    MainHRD2009& hrd = engines.HRD2009Engine();
    vb::step([&] {
        name = hrd.FindGrade(T, p(4), p(5), p(7), p(8), p(12), p(18), p(33), p(10), p(11), p(31), p(45), p(46));
    });
    out << "HRD 2009: " << name << "\n";
    line(out, "crown angle", hrd.CrownAngle, hrd.CrownAngleClass);
    line(out, "crown height", hrd.CrownHeight, hrd.CrownHeightClass);
    line(out, "pavilion angle", hrd.PavlionAngle, hrd.PavlionAngleClass);
    line(out, "pavilion depth", hrd.PavlionDepth, hrd.PavlionDepthClass);
    line(out, "table", hrd.Table, hrd.TableClass);
    line(out, "girdle", hrd.Girdle, hrd.GirdleClass + " (" + hrd.GirdleDesc + ")");
    line(out, "girdle bones", hrd.BoneMax, hrd.BoneClass);
    line(out, "culet %", hrd.Culet, hrd.CuletClass + " (" + hrd.CuletDesc + ")");
    line(out, "total depth", hrd.TotalDepth, hrd.TotalDepthClass);
    line(out, "crown + pavilion", hrd.SumAB, hrd.SumABClass);
    line(out, "lower halves", hrd.Halves, hrd.HalvesClass);
    line(out, "star", hrd.Star, hrd.StarClass);
    line(out, "fish-eye", hrd.FishEye, hrd.FishEyeClass);
    line(out, "kozibe", hrd.Kozibe, hrd.KozibeClass);
}

}  // namespace facetrix
