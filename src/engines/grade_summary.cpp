// A plain-text summary of the table-lookup laboratories' grades of the stone as the
// main window's last grading left them: the overall class and every sub-grade under AGS,
// AGS Gold, HRD Hearts & Arrows and HRD 2009, as the unattended command-line run prints it.

#include "engines/grade_summary.h"

#include <iomanip>
#include <string>

#include "program.h"

namespace facetrix {

namespace {

// Writes grades that already exist; it makes no grading call of its own. The overall classes come
// from program.grading and the sub-grades from the fields of the four engines, so the stone must
// have been graded before printTableLookupGrades runs. Each laboratory gets a title with its
// class, then indented rows of name, value and grade. AGS and AGS Gold share printAgs, while the
// two HRD engines have fields of their own and are written out separately.
void line(std::ostream& out, const std::string& what, const std::string& value, const std::string& grade) {
    // A width holds for the next item only, so each column sets its own, while the left alignment
    // stays on the stream. A text longer than its width is not cut but pushes the rest of the row
    // to the right.
    out << "  " << std::left << std::setw(22) << what << std::setw(16) << value << grade << "\n";
}

void printAgs(std::ostream& out, const char* title, const std::string& name, AgsEngineCore& e) {
    out << title << ": " << name << "\n";
    // Table, crown and pavilion share one class, so the three values are joined with slashes in a
    // single row.
    line(out, "proportions", e.Table + "/" + e.Crown + "/" + e.Pavilion, e.TBCClass);
    line(out, "girdle bezel max", e.BezelMax, e.BezelClass);
    line(out, "girdle bone max", e.BoneMax, e.BoneClass);
    line(out, "girdle narrow min", e.NarrowMin, e.NarrowClass);
    line(out, "star", e.Star, e.StarClass);
    line(out, "lower halves", e.Lower, e.LowerClass);
    line(out, "culet mm", e.Culet, e.CuletClass + " (" + e.CuletDesc + ")");
    // There is no measurement to show, so the value column is left blank and the description
    // stands in the grade column.
    line(out, "girdle description", "", e.FinalGrdDesc);
    // This row is left out when there is no deduction, so the number of rows can differ between
    // stones.
    if (!e.Deduction.empty()) line(out, "spread deduction", e.Deduction, "");
}

}  // namespace

void printTableLookupGrades(Program& program, std::ostream& out) {
    EngineState& engines = program.engines;
    const GradingState& classes = program.grading;
    printAgs(out, "AGS", classes.agsClass, engines.AGSEngine());
    printAgs(out, "AGS Gold", classes.agsGoldClass, engines.AGSGoldEngine());

    MainHA& ha = engines.HAEngine();
    out << "HRD Hearts & Arrows: " << classes.haClass << "\n";
    line(out, "proportions", ha.Table + "/" + ha.Crown + "/" + ha.Pavilion, ha.TBCClass);
    line(out, "girdle bezel", ha.Bezel, ha.BezelClass + " (" + ha.BezelDesc + ")");
    line(out, "girdle narrow min", ha.Narrow, ha.NarrowClass + " (" + ha.NarrowDesc + ")");
    line(out, "lower halves", ha.Lower, ha.LowerClass);
    // The culet is labelled as a percentage for the HRD engines but in millimetres for AGS.
    line(out, "culet %", ha.Culet, ha.CuletClass + " (" + ha.CuletDesc + ")");

    MainHRD2009& hrd = engines.HRD2009Engine();
    out << "HRD 2009: " << classes.hrd09Class << "\n";
    // HRD 2009 has a class for each proportion, so each has its own row instead of one joined row.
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
