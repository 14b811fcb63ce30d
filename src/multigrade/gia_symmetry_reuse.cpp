// What a GIA symmetry step reads and leaves, kept whole so that the next step of the pass
// can tell whether anything has changed since.

#include "multigrade/gia_symmetry_reuse.h"

#include "common/app_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/recut_panel.h"
#include "common/recut_state.h"
#include "common/symmetry_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "grading/lab_results.h"
#include "input/input_state.h"
#include "multigrade/multigrade_state.h"
#include "program.h"

#include <memory>
#include <string>

namespace facetrix {

// The stone in every form the step reads or writes, the grades and panels it regrades,
// the symmetry tables it makes and the GIA figures and words it stores: as the last whole
// step left them, they tell that the step would make the same again.
struct GiaSymmetryReached {
    ParamArray stone, actual, recut, graded;
    std::array<std::string, kStoneParamCount> shown;
    GiaRoundedParamSet rounded;
    MeasuredParams measured;
    bool giaSetsOfStone, loaded, scanValues, facetWareValuesSet, manualEntry, giaValues, symRecutRequested,
        facetWareFormShown;
    int16_t semiPolished, roundedMode, cutLab, symMinus, symPlus, giaCutSerial;
    std::string lgm, facetWareTotalDepth, optFast, manualGirdleThickness;
    double weightFactor, loadedGirdle, workTotalDepth;
    double crownPainting, pavilionPainting, paintingSum;
    double facetWareTable, facetWareStar, facetWareLower, facetWarePavilionDepth;
    vb::Variant loadedDiameter, loadedTotalDepthMm, changedParam, symGrade, facetWareTotalHeight;
    std::string agsGrade, agsGoldGrade, haGrade, hrd09Grade, iidgrGrade;
    ResultPanel panel;
    RecutPanel::Cells recutCells;
    std::string loadedGrade, loadedWeight, recutWeight, recutColumn;
    SymmetryTable symDetail, recutSymDetail;
    std::string symColour, giaCutColour, digPaint, giaGrade;
    std::string girdleMax, girdleMin, culet, culetColour;

    bool operator==(const GiaSymmetryReached&) const = default;
};

// What every grading leaves whatever it found (the spread and the GIA grading's notes):
// the other pairs' gradings change it, and the step's own grading would make it again.
struct GiaSymmetryMade {
    double spread;
    GiaGradingNotes notes;
};

struct GiaSymmetrySnapshot {
    GiaSymmetryReached reached;
    GiaSymmetryMade made;
};

namespace {

GiaSymmetryReached reachedOf(Program& program) {
    const InputState& in = program.input;
    const GradingState& g = program.grading;
    const SymmetryState& s = program.symmetry;
    const GiaState& gia = program.gia;
    const RecutPanel& recut = program.recut.panel;
    const MainGIA& engine = program.gia.GIAEngine(program);
    return GiaSymmetryReached{in.StoneParams,
                              in.ActualParams,
                              in.RecutParams,
                              in.GradedParams,
                              in.ShownParams,
                              in.GiaRoundedParams,
                              in.MeasuredParamSet,
                              in.GiaSetsOfStone,
                              in.StoneLoaded,
                              in.ScanValuesMode,
                              in.FacetWareValuesSet,
                              g.choices.manualEntry,
                              g.choices.giaValues,
                              s.SymRecutRequested,
                              gia.FacetWareFormShown,
                              in.SemiPolishedFlag,
                              g.GiaRoundedMode,
                              g.CutLabIndex,
                              s.SymGradeMinus,
                              s.SymGradePlus,
                              gia.GiaCutSerial,
                              in.LgmValue,
                              in.FacetWareTotalDepth,
                              program.app.OptFast,
                              gia.result.manualGirdleThickness,
                              in.WeightFactor,
                              in.LoadedGirdle,
                              g.WorkTotalDepth,
                              in.FacetWareCrownPainting,
                              in.FacetWarePavilionPainting,
                              in.FacetWarePaintingSum,
                              gia.FacetWareTable,
                              gia.FacetWareStar,
                              gia.FacetWareLower,
                              gia.FacetWarePavilionDepth,
                              in.LoadedDiameter,
                              in.LoadedTotalDepthMm,
                              g.ChangedParamIndex,
                              s.SymGrade,
                              gia.FacetWareTotalHeight,
                              shownResult(program, lab::AGS).grade,
                              shownResult(program, lab::AGSGold).grade,
                              shownResult(program, lab::HRDHeartsArrows).grade,
                              shownResult(program, lab::HRD2009).grade,
                              shownResult(program, lab::IIDGR).grade,
                              g.panel,
                              recut.cells(),
                              recut.loadedGrade(),
                              recut.loadedWeight(),
                              recut.recutWeight(),
                              recut.recutColumn(),
                              s.SymDetailTable,
                              s.RecutSymDetailTable,
                              s.SymGradeColor,
                              engine.result.colour,
                              gia.DigPaintText,
                              engine.result.grade,
                              engine.result.girdleMaxWord,
                              engine.result.girdleMinWord,
                              engine.result[gradeItem::Culet].word,
                              engine.result[gradeItem::Culet].wordColour};
}

}  // namespace

GiaSymmetryPass::GiaSymmetryPass(Program& program)
    : program_(program), outer_(!program.multigrade.GiaSymmetryPassOpen) {
    program_.multigrade.GiaSymmetryPassOpen = true;
}

GiaSymmetryPass::~GiaSymmetryPass() {
    if (!outer_) return;
    program_.multigrade.GiaSymmetryPassOpen = false;
    program_.multigrade.GiaSymmetryLeft.reset();
}

bool giaSymmetryAsLeft(Program& program) {
    const MultigradeState& m = program.multigrade;
    if (!m.GiaSymmetryPassOpen || !m.GiaSymmetryLeft || m.PairGradingsWhole) return false;
    const GiaSymmetrySnapshot& left = *m.GiaSymmetryLeft;
    InputState& in = program.input;
    GiaSymmetryReached now = reachedOf(program);
    // Until the FacetWare data entry has run, the step keeps the stone's values as the
    // recut proposal before it grades the measured ones again: the proposal it would
    // keep is the stone's values, whatever it held.
    const bool keepsProposal = !program.gia.FacetWareFormShown;
    if (keepsProposal) now.recut = left.reached.recut;
    if (!(left.reached == now)) return false;
    // What the step would make again is put back as it made it.
    if (keepsProposal) in.RecutParams = in.StoneParams;
    in.SpreadPercent = left.made.spread;
    program.gia.result.notes = left.made.notes;
    return true;
}

void keepGiaSymmetryLeft(Program& program, bool succeeded) {
    MultigradeState& m = program.multigrade;
    if (m.GiaSymmetryPassOpen && succeeded)
        m.GiaSymmetryLeft = std::make_shared<const GiaSymmetrySnapshot>(GiaSymmetrySnapshot{
            reachedOf(program), GiaSymmetryMade{program.input.SpreadPercent, program.gia.result.notes}});
    else
        m.GiaSymmetryLeft.reset();
}

}  // namespace facetrix
