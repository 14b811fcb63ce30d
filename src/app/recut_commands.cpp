// The recut commands: the symmetry recut ("Recut in [EX] Sym" to "[FR]"), which
// reloads the stone, recuts its symmetry and runs the search once per grade column
// from the present GIA class down to EX; and "Recut in [ORG] Sym", one search from
// the stone's current values.

#include "app/recut_commands.h"

#include "app/commands_on_stone_shown.h"
#include "app/report_commands.h"
#include "app/scan_export_open.h"
#include "common/app_state.h"
#include "common/common_state.h"
#include "common/cut_geometry.h"
#include "common/division.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/recut_panel.h"
#include "common/recut_state.h"
#include "common/symmetry_state.h"
#include "forms/forms.h"
#include "grading/grading_dispatch.h"
#include "grading/held_values.h"
#include "grading/lab_results.h"
#include "grading/parameter_sets.h"
#include "grading/stone_state_kept.h"
#include "input/box_ranges.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "input/parameter_completion.h"
#include "input/scan_export_reader.h"
#include "input/shown_stone.h"
#include "platform/db/recordset.h"
#include "platform/dialogs.h"
#include "program.h"
#include "recut/inside_the_stone.h"
#include "recut/recut_columns.h"
#include "recut/recut_grading.h"
#include "recut/recut_search.h"
#include "recut/recut_steps.h"
#include "recut/recut_window.h"
#include "reportdb/record_writers.h"
#include "reportdb/reports_connection.h"
#include "symmetry/gia_symmetry_step.h"
#include "vb/number.h"
#include "vb/step.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace facetrix {

namespace {

using vb::step;

struct SymmetryTarget {
    double weightFactor;
    double limitG3;
    bool limitG3IsInteger;
    float limitG1;
};

constexpr SymmetryTarget kTargets[] = {
    {1, 1, true, 0.7f},
    {1.00075, 2, true, 1.4f},
    {1.0015, 3.9, false, 2.8f},
    {1.002, 7.9, false, 5.6f},
};

// A value of the stone as a refusal names it: its scan export key ("TOTAL_DEPTH_PC").
std::string valueName(int index) {
    for (const StoneParamKey& key : stoneParamKeys())
        if (key.index == index) return key.key;
    return "value " + std::to_string(index);
}

void tell(Program& program, const std::string& text) {
    platform::MessageRequest message;
    message.prompt = text;
    message.icon = platform::MsgBoxIcon::Information;
    program.dialogs().msgBox(message);
}

// How a press ended, told once its records are whole and kept: while the message waits,
// the file holds what the press leaves, never the tables it emptied on its way.
void tellOnceKept(Program& program, const std::optional<std::string>& said) {
    if (!said) return;
    program.forms.keepRoadSoFar();
    tell(program, *said);
}

// The recut searches follow the stone's GIA grade: without one (the option "Fast" grades
// the user laboratory alone; a GIA grade that could not be given) they have none to
// follow, and the grader is told before anything changes.
bool giaGradeToFollow(Program& program) {
    if (vb::IsNumeric(program.recut.grading(program).giaClass())) return true;
    tell(program, std::string("The recut search follows the stone's GIA grade, and the stone has none") +
                      (program.app.OptFast == "1" ? " (the option \"Fast\" grades the user laboratory alone)" : "") +
                      ": the stone is left as it was.");
    return false;
}

// Empties the four candidate tables of the reports database, opening it when closed.
void emptyCandidateTables(Program& program) {
    auto& connection = reportConnection(program);
    for (int t = 0; t <= 3; ++t) step([&] { connection.execute("Delete from YK08_AutoGrade_" + std::to_string(t)); });
}

// The rows of the four candidate tables as a search found them, put back when it leaves the
// stone as it was: the message, the recut panel and the tables then say one thing.
class KeptCandidateRows {
public:
    explicit KeptCandidateRows(Program& program) : program_(program) {
        auto& connection = reportConnection(program);
        for (int t = 0; t <= 3; ++t)
            read_[t] = step([&] {
                db::Recordset rs;
                rs.open(connection, "Select * from " + table(t));
                for (; !rs.isEOF(); rs.moveNext()) {
                    auto& row = rows_[t].emplace_back();
                    for (int i = 0; i < rs.fieldCount(); ++i) row.emplace_back(rs.fieldName(i), rs.field(i));
                }
            });
    }
    void putBack() const {
        auto& connection = reportConnection(program_);
        for (int t = 0; t <= 3; ++t) {
            if (!read_[t]) continue;  // rows that could not be read are not written over
            step([&] {
                connection.execute("Delete from " + table(t));
                db::Recordset rs;
                rs.open(connection, "Select * from " + table(t));
                for (const auto& row : rows_[t]) {
                    rs.addNew();
                    for (const auto& [name, value] : row) rs.setField(name, value);
                    rs.update();
                }
            });
        }
    }

private:
    static std::string table(int t) { return "YK08_AutoGrade_" + std::to_string(t); }
    Program& program_;
    std::array<std::vector<db::FieldValues>, 4> rows_;
    std::array<bool, 4> read_{};
};

bool pavilionAngleMissing(Program& program) {
    const std::string box = mainwin::boxText(program, stone::PavilionAngle);
    return !box.empty() && box[0] == '-';
}

// The symmetry recut worked out by the GIA symmetry window, its height given back to
// the girdle, and, when the GIA class did not get worse, recorded as column u.
void symmetryStage(Program& program) {
    auto& input = program.input;
    auto& P = input.StoneParams;
    auto& sym = program.symmetry;
    RecutGrading& grading = program.recut.grading(program);
    const auto S = [&](int k) { return recut::v(P, k); };

    step([&] { sym.SymRecutRequested = true; });
    step([&] { input.StoneLoaded = true; });
    step([&] { refreshGiaSymmetry(program); });
    step([&] { input.StoneLoaded = true; });
    step([&] { sym.SymRecutRequested = false; });
    step([&] { completeForRecut(program); });

    double h0 = 0;
    step([&] { h0 = S(stone::TotalDepthMm); });
    step([&] { grading.UpdateData(true); });

    step([&] {
        P[stone::PavilionDepth] = vb::Format(
            geometry::pavilionDepthLessCulet(S(stone::PavilionAngle), S(stone::CuletMm), S(stone::Diameter)), "0.00");
    });
    step([&] {
        P[stone::PavilionDepthMm] =
            vb::Format(recut::roundOff(divide(S(stone::PavilionDepth) * S(stone::Diameter), 100), 3), "0.000");
    });
    step([&] {
        P[stone::CrownHeightMm] =
            vb::Format(recut::roundOff(divide(S(stone::CrownHeight) * S(stone::Diameter), 100), 3), "0.000");
    });

    double spare = 0;
    step([&] { spare = (h0 - S(stone::PavilionDepthMm) - S(stone::CrownHeightMm) - S(stone::GirdleBezelMm)) * 0.5; });
    step([&] { P[stone::TotalDepthMm] = vb::CStr(h0); });
    for (int k = 0; k <= 8; ++k) {
        step([&] {
            P[stone::GirdleBezelMm + 2 * k] = vb::CStr(recut::roundOff(S(stone::GirdleBezelMm + 2 * k) + spare, 3));
        });
        step([&] {
            P[stone::GirdleBezel + 2 * k] =
                vb::CStr(recut::roundOff(divide(S(stone::GirdleBezelMm + 2 * k) * 100, S(stone::Diameter)), 2));
        });
    }
    step([&] { P[stone::TotalDepth] = vb::Format(divide(S(stone::TotalDepthMm) * 100, S(stone::Diameter)), "0.00"); });

    int16_t u = 0;
    step([&] { recut::updateData(program, stone::WholeSetChanged, true); });
    step([&] { u = vb::CInt(grading.giaClass()); });
    if (program.recut.RecutStartClass < u) return;

    step([&] { keepInsideTheStone(program, true); });

    if (u == 0) {
        bool reset = false;
        if (S(stone::Star) < 47.51 || S(stone::Star) > 52.49) {
            step([&] { P[stone::Star] = "50"; });
            reset = true;
        }
        if (S(stone::LowerHalf) < 76 || S(stone::LowerHalf) > 82.49) {
            step([&] { P[stone::LowerHalf] = "80"; });
            reset = true;
        }
        if (reset) {
            for (int i : {stone::GirdleBezel, stone::GirdleBezelMin, stone::GirdleBezelMax})
                step([&] { P[i] = vb::CStr(recut::roundOff(S(i), 2)); });
            for (int i : {stone::GirdleBone, stone::GirdleBoneMin, stone::GirdleBoneMax, stone::GirdleNarrow,
                          stone::GirdleNarrowMin, stone::GirdleNarrowMax})
                step([&] { P[i] = vb::CStr(recut::roundOff(S(i) - 0.05, 2)); });
            step([&] {
                P[stone::TotalDepth] =
                    vb::CStr(S(stone::CrownHeight) + S(stone::PavilionDepth) + S(stone::GirdleBezel));
            });
            step([&] { recut::updateData(program, stone::WholeSetChanged, true); });
        }
    }

    if (u >= 0 && u <= 3) step([&] { RecordRecutColumn(program, u); });
}

// The stone a symmetry recut proposes when its searches ended on no stone: the best column
// recorded (EX first), else the stone its searches started from, graded again.
void proposeRecordedOrStart(Program& program) {
    auto& input = program.input;
    auto& P = input.StoneParams;
    int column = -1;
    for (int t = 0; t <= 3 && column < 0; ++t)
        if (program.recut.panel.cell(recutCell::at(recutCell::Weight, t)) != "-") column = t;
    for (int k = 0; k <= kLastStoneParam; ++k) {
        const auto i = static_cast<size_t>(k);
        if (column >= 0)
            P[i] = program.recut.RecutCandidates.at(i).at(static_cast<size_t>(column));
        else if (k <= stone::DiameterMin && (k < stone::DiameterDeviation || k > stone::EstimatedWeight))
            P[i] = input.ParamSnapshot[i];
        step([&] { mainwin::setBoxText(program, k, P[i]); });
    }
    step([&] { recut::updateData(program, stone::WholeSetChanged, true); });
}

}  // namespace

bool recutToGradeSymmetry(Program& program, int16_t& Index) {
    auto& input = program.input;
    auto& sym = program.symmetry;
    RecutGrading& grading = program.recut.grading(program);
    if (Index < 0 || Index > 3) return false;
    const char* grades[] = {"EX", "VG", "GD", "FR"};
    if (mainWindowImportRefused(program, std::string("Recut in [") + grades[Index] + "] Sym") ||
        !giaGradeToFollow(program))
        return false;
    const SymmetryTarget& row = kTargets[Index];
    const recutwin::GraderLocks graderLocks(program);

    step([&] { input.FacetWareValuesSet = false; });
    step([&] { recutwin::setProgress(program, 1); });
    // The stone read again is the stone as loaded, which stays as its load kept it (the
    // weight as graded, 1.007, not as read, 1.0065); it replaces the whole set, so no rule of
    // the box the focus named last runs on it (a girdle maximum named thinned the proposal).
    // The GIA sets the search works on are the loaded stone's again once it is done.
    const ParamArray asLoaded = input.ActualParams;
    const double factorAsLoaded = input.ActualWeightFactor;
    const GiaRoundedParamSet roundedAsLoaded = input.GiaRoundedParams;
    const MeasuredParams measuredAsLoaded = input.MeasuredParamSet;
    step([&] { MnuLoadHPData_ClickK(program); });
    input.ActualParams = asLoaded;
    input.ActualWeightFactor = factorAsLoaded;
    step([&] { mainwin::setWeightCaption(program, input.ActualParams[stone::Weight] + "C"); });
    program.grading.ChangedParamIndex = stone::WholeSetChanged;
    step([&] { input.ScanValuesMode = false; });
    step([&] { input.FacetWareValuesSet = true; });
    step([&] { completeForRecut(program); });
    // The stone as loaded is graded again, its GIA class and its symmetry: a press before
    // left the proposal's grades, which would choose the columns of this press.
    step([&] { grading.FindClass(); });
    step([&] { refreshGiaSymmetry(program); });

    step([&] { sym.SymRecutTarget = static_cast<int16_t>(Index + 1); });
    step([&] { program.recut.RecutStartClass = vb::CInt(grading.giaClass()); });
    step([&] { sym.SymRecutToEx = Index == 0; });
    step([&] { input.WeightFactor *= row.weightFactor; });
    step(
        [&] { sym.SymRecutLimitG3 = row.limitG3IsInteger ? vb::Variant(static_cast<int>(row.limitG3)) : row.limitG3; });
    step([&] { sym.SymRecutLimitG1 = row.limitG1; });
    step([&] { mainwin::setManualEntry(program, true); });

    double symGrade = 0;
    step([&] { symGrade = vb::Val(sym.SymGrade.toText()); });
    if (symGrade > 0) symmetryStage(program);

    if (pavilionAngleMissing(program)) step([&] { mainwin::setManualEntry(program, true); });
    emptyCandidateTables(program);

    auto& P = input.StoneParams;
    for (int k = 0; k <= stone::DiameterMin; ++k) {
        if (k >= stone::DiameterDeviation && k <= stone::EstimatedWeight) continue;
        input.ParamSnapshot[static_cast<size_t>(k)] = P[static_cast<size_t>(k)];
    }

    int16_t c = 0;
    step([&] { c = vb::CInt(grading.giaClass()); });
    step([&] { recutwin::setProgressRange(program, 0, c + 1); });
    for (int i = c; i >= 0; --i) {
        step([&] { recutwin::setProgress(program, c + 1 - i); });
        for (int k = 0; k <= stone::DiameterMin; ++k) {
            if (k >= stone::DiameterDeviation && k <= stone::EstimatedWeight) continue;
            P[static_cast<size_t>(k)] = input.ParamSnapshot[static_cast<size_t>(k)];
            step([&] { mainwin::setBoxText(program, k, P[static_cast<size_t>(k)]); });
        }
        step([&] { grading.UpdateData(true); });
        program.recut.RecutTarget = static_cast<int16_t>(i);
        step([&] { AutoGrade(program); });
    }
    // A search may end on values no typed edit could make, which no column took: the stone
    // proposed is then the best column recorded, else the stone the searches started from.
    if (notProposable(program)) proposeRecordedOrStart(program);
    // The proposal's star and lower half stay out of the GIA set of the stone as loaded
    // (the record of its FacetWare figures and its GIA grading after "RELOAD ACTUAL DATA").
    input.GiaRoundedParams = roundedAsLoaded;
    input.MeasuredParamSet = measuredAsLoaded;

    step([&] { recutwin::showRecutView(program); });
    step([&] { input.RecutParams = P; });
    input.ProposalShown = true;
    step([&] { grading.FindClass(); });
    step([&] { SaveFacetDat(program); });
    step([&] { refreshGiaSymmetry(program); });
    step([&] { Command13_Click(program); });
    step([&] { recutwin::setProgress(program, 0); });
    return true;
}

namespace {

// How far the crown height lies from the height its table and crown angle give; values
// that are no numbers count as agreeing.
double crownDisagreement(const ParamArray& P) {
    double d = 0;
    step([&] {
        d = std::fabs(recut::s(P, stone::CrownHeight) -
                      geometry::crownHeight(recut::s(P, stone::Table), recut::s(P, stone::CrownAngle)));
    });
    return d;
}

// The stone before a search or a "G +" step, with what the program held of it, put back
// whole when the step leaves no stone to show: the next road grades, stores and prints what
// it would have on a fresh start of the same stone.
class StoneBeforeRecut {
public:
    explicit StoneBeforeRecut(Program& program)
        : program_(program), kept_(program), giaClass_(giaClass()), agsClass_(agsClass()), grades_(gradesShown()) {}

    bool moved() const { return program_.input.StoneParams != params(); }
    // The crown height agrees with the table and the crown angle as well as it did before
    // (within 0.05 % for the values' rounding): the step left one stone, not an angle beside
    // the height and table of another.
    bool wholeCrown() const {
        return crownDisagreement(program_.input.StoneParams) <= std::max(crownDisagreement(params()), 0.05);
    }
    bool improved() { return !notProposable(program_) && giaClass() < giaClass_; }
    // What the step left that no polished diamond has, as a value typed that leaves it is
    // refused (a measure's extremes out of order, a value out of its range); none when it
    // holds.
    std::optional<std::string> impossible() const { return impossibleEdit(params(), program_.input.StoneParams); }
    bool reached(int16_t target) { return giaClass() <= target; }
    // Why the stone a step left is not kept: none for proper values with a whole crown and
    // the held values kept that grade better under GIA or AGS and worse under neither.
    std::optional<std::string> whyNotBetter() {
        const auto& P = program_.input.StoneParams;
        if (const auto leaving = impossible()) return "it gives " + *leaving;
        if (auto why = notProposable(program_)) return why;
        if (!wholeCrown())
            return "its crown height " + P[stone::CrownHeight] + " % does not fit its table " + P[stone::Table] +
                   " % and crown angle " + P[stone::CrownAngle] + " degrees";
        if (const auto held = movedHeldValue(program_, params())) {
            const auto i = static_cast<size_t>(*held);
            return "it moves the held " + valueName(*held) + " from " + params()[i] + " to " + P[i];
        }
        const double gia = giaClass(), ags = agsClass();
        const std::string grades = "it grades " + gradesShown();
        if (gia > giaClass_ || ags > agsClass_) return grades + ", worse than the stone shown (" + grades_ + ")";
        if (gia == giaClass_ && ags == agsClass_) return grades + ", as the stone shown does";
        return std::nullopt;
    }
    // The program given back as the step found it: the stone, its boxes and grades, whether
    // its values are those loaded or a recut's, the recut panel, the choices but the locks.
    void restore() const { kept_.putBack(); }

private:
    double giaClass() {
        double c = 0;
        if (!step([&] { c = vb::CDbl(program_.recut.grading(program_).giaClass()); })) return 99;
        return c;
    }
    // The AGS class the tile shows, by its number ("8 Poor"); none graded counts as the worst.
    double agsClass() {
        const std::string& grade = shownResult(program_, lab::AGS).grade;
        return grade.empty() ? 99 : vb::Val(grade);
    }

    // The AGS and GIA grades the tiles show: 'AGS "3 Good" and GIA-V'.
    std::string gradesShown() const {
        return "AGS \"" + shownResult(program_, lab::AGS).grade + "\" and " + shownResult(program_, lab::GIA).grade;
    }

    const ParamArray& params() const { return kept_.values(); }

    Program& program_;
    const StoneStateKept kept_;
    const double giaClass_, agsClass_;
    const std::string grades_;  // as the tiles showed them
};

// How a search from the stone shown ended: whether the stone shown is the search's, and
// what the grader is told once the press's records are kept.
struct SearchEnd {
    bool shown = false;
    std::optional<std::string> said;
};

// One search from the stone shown towards RecutTarget, after `prepare` (what the command
// changes of the window for it, given back with the stone). A failure, an end on no stone
// that grades better and an end on values that are no stone put the stone back and say
// so; an end short of the target column says so and keeps the better stone it reached.
SearchEnd searchFromStoneShown(Program& program, const std::function<void()>& prepare = {}) {
    const recutwin::GraderLocks graderLocks(program);
    StoneBeforeRecut before(program);
    if (prepare) prepare();
    // The search has no error handling of its own: a failure ends it, the stone is put
    // back and the failure shown.
    bool searched = false;
    if (auto failure = vb::firstFailureEnds([&] { searched = RecutSearch(program).run(); })) {
        before.restore();
        return {false, failure};
    }
    if (!searched) {  // a shape the search refused, with its own message
        before.restore();
        return {};
    }
    // The stone shown recorded as it stands (its class is the best already) is no proposal
    // of its own: the search found nothing better.
    if (!before.moved() || !before.improved()) {
        before.restore();
        return {false, "The recut search found no stone that grades better: the stone is left as it was."};
    }
    const int16_t target = program.recut.RecutTarget;
    if (before.reached(target)) return {true, std::nullopt};
    const std::string column =
        target >= 0 && target <= 3 ? program.recut.panel.header(target) : "grade " + std::to_string(target);
    return {true, "The recut search did not reach " + column +
                      ": the better stone it found is shown, and no recut column holds it."};
}

}  // namespace

void recutToOriginalSymmetry(Program& program) {
    if (mainWindowCommandRefused(program, "The recut with the stone's own symmetry") || !giaGradeToFollow(program))
        return;
    const KeptCandidateRows kept(program);
    const SearchEnd end = searchFromStoneShown(program, [&] {
        step([&] { mainwin::setBoxVisible(program, 40, true); });
        if (pavilionAngleMissing(program)) step([&] { mainwin::setManualEntry(program, true); });
        emptyCandidateTables(program);
    });
    if (!end.shown) {
        kept.putBack();
    } else {
        program.input.ProposalShown = true;
        step([&] { recutwin::showRecutView(program); });
        step([&] { SaveFacetDat(program); });
        // The GIA symmetry record, the records and the report shown take the proposal shown,
        // as after the symmetry recut.
        step([&] { refreshGiaSymmetry(program); });
        step([&] { Command13_Click(program); });
    }
    tellOnceKept(program, end.said);
}

void searchRecutDirectly(Program& program) {
    if (mainWindowCommandRefused(program, "The automatic recut") || !giaGradeToFollow(program)) return;
    // The search records its candidates as it finds them: the reports database is made sure
    // of first, as the other recut commands do (a missing one is offered from the backup).
    reportConnection(program);
    const KeptCandidateRows kept(program);
    const SearchEnd end = searchFromStoneShown(program);
    if (!end.shown) {
        kept.putBack();
    } else {
        program.input.ProposalShown = true;
        // The GIA symmetry record takes the proposal shown, as after the symmetry recut.
        step([&] { refreshGiaSymmetry(program); });
        step([&] { Command13_Click(program); });
    }
    tellOnceKept(program, end.said);
}

void showRecutValues(Program& program) {
    MnuRecut_Click(program);
    step([&] { Command13_Click(program); });
}

void gPlusOnStoneShown(Program& program, std::optional<GPlusFound> (*gPlus)(Program&)) {
    if (mainWindowCommandRefused(program, "\"G +\"")) return;
    StoneBeforeRecut before(program);
    // The step has no error handling of its own: a failure ends it, the stone is put back
    // and the failure shown.
    std::optional<GPlusFound> found;
    if (auto failure = vb::firstFailureEnds([&] { found = gPlus(program); })) {
        before.restore();
        tellOnceKept(program, failure);
        return;
    }
    const std::optional<std::string> why = before.whyNotBetter();
    if (!why) {
        step([&] { Command13_Click(program); });
        return;
    }
    // The suggestion search leaves the values of its last trial (a table stepped to its
    // end) when it finds nothing better: they are no proposal. A sub-grade moved onto a
    // bound no stone can have (a bezel maximum under its minimum) is named.
    const std::optional<std::string> impossible = before.impossible();
    before.restore();
    if (!found) {
        tellOnceKept(program, impossible ? "\"G +\" found no stone that grades better: the values it found give " +
                                               *impossible + ". The stone is left as it was."
                                         : "\"G +\" found no stone that grades better: the stone is left as it was.");
        return;
    }
    tellOnceKept(program, "\"G +\" found " + valueName(found->index) + "=" + vb::CStr(found->value) + ", but " + *why +
                              ": the stone is left as it was.");
}

void Command1_Click(Program& program) { recutToOriginalSymmetry(program); }

void Command11_Click(Program& program, int16_t& Index) { recutToGradeSymmetry(program, Index); }

void AutoG1_Click(Program& program) { recutToOriginalSymmetry(program); }

// The recut towards EX symmetry, as the button "Recut in [EX] Sym" runs it.
void Autog2_Click(Program& program) {
    int16_t exSymmetry = 0;
    recutToGradeSymmetry(program, exSymmetry);
}

}  // namespace facetrix
