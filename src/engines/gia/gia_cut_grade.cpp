// The GIA cut grade: the grid grade of the stone's six proportions (with the nudges,
// the snapping and the range checks), the sub-grade lookups shown beside it, and the
// seven downgrade rules with their explanation texts on the main window.

#include "common/gia_result.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/round_off.h"
#include "common/symmetry_state.h"
#include "engines/engine_state.h"
#include "engines/gia/cut_downgrades.h"
#include "engines/gia/gia_data_files.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_grid.h"
#include "engines/gia/gia_state.h"
#include "input/input_state.h"
#include "input/stone_params.h"
#include "platform/db/connection.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "program.h"
#include "vb/failure_trace.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace facetrix {

// Grades a stone by looking up one cell of a six-axis grid and then letting seven rules lower that
// grade. The files are made ready first, the proportions are snapped into the figures fields, and
// those fields serve the range check, the cell lookup and the girdle rules. The running grade and
// its explanation texts travel through the rules in one CutDowngrades object, which the last step
// turns into the final serial and notes. Serials run from 0 for the best class to 4 for the worst.
// An empty return means that no grade could be given.
std::string MainGIA::LGIAClass() {
    if (!prepareGrid()) return std::string();
    snapGridProportions();
    const GiaGradingFigures& g = figures();
    const GiaRangeResult range =
        checkGiaGridRanges({g.GiaGridTable, g.GiaGridCrown, g.GiaGridPavilion, g.GiaGridStar, g.GiaGridLower});
    const std::optional<char> cell = gridCell(range);
    if (!cell) return std::string();
    // A cell was read or the stone was out of range, so a later fault may show its message again.
    program_.gia.GridFaultShown = false;

    CutDowngrades run = showGridGrade(range, *cell);
    // This must come before the rules: it sets the rule serials back to 0 and would wipe out
    // whatever a rule had written.
    lookUpShownSerials();
    // The downgrade rules in the order they apply; each may only make the grade worse.
    using Rule = void (MainGIA::*)(CutDowngrades&);
    static constexpr Rule kRules[] = {
        &MainGIA::thinGirdleRule,         // girdle thinner than 1.5 %
        &MainGIA::thickGirdleRule,        // girdle thicker than 7.0 %
        &MainGIA::totalHeightRule,        // a large total height with it
        &MainGIA::girdleDescriptionRule,  // from here on the rules IIDGR shares
        &MainGIA::culetSizeRule,         &MainGIA::diggingPaintingRule, &MainGIA::symmetryRule,
    };
    // Each rule has its own step, so a rule that fails does not keep the following ones from
    // running.
    for (const Rule rule : kRules) vb::step([&] { (this->*rule)(run); });
    return finishGrade(range, run);
}

// Leaves the engine without a grade. The message appears once for a run of faults, not for every
// stone, and clearGrade raises the fault flag that makes FindGrade skip the class names.
void MainGIA::giveNoGrade(const std::string& message) {
    GiaState& gia = program_.gia;
    if (!gia.GridFaultShown)
        program_.dialogs().msgBox(
            {message, platform::MsgBoxButtons::OKOnly, platform::MsgBoxIcon::Information, 1, std::string("GIA grade")});
    gia.GridFaultShown = true;
    // clearGrade empties the engine's own result only; the cut serial and the painting text live
    // in the figures and have to be reset here.
    clearGrade();
    figures().GiaCutSerial = kNoGiaCutSerial;
    figures().DigPaintText.clear();
}

// Does its work until it succeeds once; after that the files are not checked again. A failed
// attempt leaves gridReady_ false, so the next grading tries everything anew.
bool MainGIA::prepareGrid() {
    if (gridReady_) return true;
    Program& program = program_;
    axes_ = makeGiaGridAxes();
    // Whatever road reaches the first grading, the data files are whole by then.
    for (const char* file : {kGiaGridFileName, kGiaGradeDatabaseName}) joinStoredParts(program.folder, file);
    // The result of the joining is not used, so presence is tested here. The grid file has no such
    // test: if it cannot be read, gridCell finds out.
    if (!program.folder.present(kGiaGradeDatabaseName)) {
        giveNoGrade("The GIA grade database " + program.folder.find(kGiaGradeDatabaseName).string() +
                    " was not found. No GIA grade is given.");
        return false;
    }
    if (!program.folder.present("test.txt")) {
        giveNoGrade("The scan export \"Test.txt\" was not found. No GIA grade is given.");
        return false;
    }
    db::Connection& connection = program.gia.GiaGradeConnection;
    // A connection still open from before is closed first, in a step of its own so that a failing
    // close does not prevent the opening.
    vb::step([&] {
        if (connection.isOpen()) connection.close();
    });
    const auto file = program.folder.find(kGiaGradeDatabaseName);
    if (const auto failure = vb::firstFailureEnds([&] { connection.openForReading(file); })) {
        // The damage check runs only after the opening has failed, to choose between the two
        // wordings of the message.
        const std::string damage = db::databaseDamage(file);
        giveNoGrade("The GIA grade database " + file.string() +
                    (damage.empty() ? " cannot be opened (" + *failure + ")" : " is damaged: " + damage) +
                    ". No GIA grade is given.");
        return false;
    }
    gridReady_ = true;
    return true;
}

// Fills the figures fields that all later stages read. The table goes to a whole percent, star and
// lower half to steps of five, the angles to the GIA grid and the girdle to halves.
void MainGIA::snapGridProportions() {
    GiaGradingFigures& gia = figures();
    const ParamArray& params = gradedValues();
    double& remainder = program_.engines.databases().FiveStepRemainder;
    // The table and star off a band edge, for the grid's reading only: the stone keeps its
    // own values (a star of 52.5 stays 52.5 in the stone, its records and its file).
    std::string table = params[stone::Table], star = params[stone::Star];
    nudgeOffBandEdge(table, vb::CDbl);
    vb::step([&] { gia.FacetWareTable = xPublicVar::RoundOff(vb::Val(table), 0); });
    nudgeOffBandEdge(star, vb::CDbl);
    // fiveStep rounds to a whole number and then to the nearest five: 52 gives 50 and 53 gives 55.
    // A value midway between two steps therefore hangs on the nudge above.
    vb::step([&] { gia.FacetWareStar = fiveStep(vb::Val(star), remainder); });
    vb::step([&] { gia.FacetWareLower = fiveStep(vb::Val(params[stone::LowerHalf]), remainder); });
    vb::step([&] { gia.GiaGridTable = vb::CInt(gia.FacetWareTable); });
    gia.GiaGridStar = gia.FacetWareStar;
    gia.GiaGridLower = gia.FacetWareLower;
    vb::step([&] { gia.GiaGridCrown = fnc().FormatCrown(params[stone::CrownAngle], lab::GIA); });
    vb::step([&] { gia.GiaGridPavilion = fnc().FormatPavilion(params[stone::PavilionAngle], lab::GIA); });
    vb::step([&] {
        // Doubling, rounding and halving gives half steps: 3.3 becomes 6.6, then 7, then 3.5.
        // Halves are exact in a float, which is what lets thickGirdleRule compare with 7.5 for
        // equality.
        gia.GiaGridGirdle = static_cast<float>(xPublicVar::RoundOff(2 * vb::CDbl(params[stone::GirdleBezel]), 0) * 0.5);
    });
}

// Returns the grade as the character '1' to '5' used by the grid, or nothing when the grid file
// cannot be read, in which case giveNoGrade has already run.
std::optional<char> MainGIA::gridCell(const GiaRangeResult& range) {
    // A proportion out of range grades the stone poor whatever the grid holds.
    if (range.outOfRange) return '5';
    const GiaGradingFigures& gia = figures();
    // A girdle beyond either end is looked up at that end, so 9.0 reads the cell for 7.0. The
    // field itself keeps 9.0, and the thin and thick girdle rules act on that.
    const float girdle = std::min(std::max(gia.GiaGridGirdle, 1.5f), 7.0f);
    const auto offset =
        giaGridOffset(giaAxisIndex(axes_.table, gia.GiaGridTable), giaAxisIndex(axes_.crown, gia.GiaGridCrown),
                      giaAxisIndex(axes_.pavilion, gia.GiaGridPavilion), giaAxisIndex(axes_.star, gia.GiaGridStar),
                      giaAxisIndex(axes_.lower, gia.GiaGridLower), giaAxisIndex(axes_.girdle, girdle));
    try {
        return readGiaGridCell(program_.folder.find(kGiaGridFileName), offset);
    } catch (const GiaGridError& e) {
        vb::noteCaught(e);
        giveNoGrade(std::string(e.what()) + " No GIA grade is given.");
        return std::nullopt;
    }
}

// Publishes the grid grade and starts the run that the rules work on. Start keeps the grid grade
// for comparison while running takes the downgrades.
CutDowngrades MainGIA::showGridGrade(const GiaRangeResult& range, char cell) {
    result.gradeNote = range.outOfRange ? range.lastMessage : "Final Cut Grade-YK08_GIA_A_OVERALL";
    notes().gradeNote = result.gradeNote;
    notesWritten();
    // The characters count from '1' and the serials from 0, so '3' becomes 2 and the out-of-range
    // '5' becomes 4.
    const int16_t grid = static_cast<int16_t>(cell - '1');
    result.serial = vb::CStr(grid);
    // The proportions keep the grid grade for good, whereas finishGrade overwrites result.serial
    // with the downgraded one.
    result[gradeItem::Proportions].serial = result.serial;
    CutDowngrades run;
    run.start = run.running = grid;
    run.explained = true;
    run.startName = className(grid);
    GiaGradingNotes& shown = notes().notes;
    shown.gridClass = run.startName;
    vb::step([&] { shown.gridColour = fnc().eClassColor(grid); });
    return run;
}

// Fills two sets of serials. The first serials are what the band tables say about each value and
// do not touch the running grade; the plain serials are the ones the rules write. Each lookup is a
// step of its own, so one that fails leaves the others standing.
void MainGIA::lookUpShownSerials() {
    GiaLabTables& t = fnc();
    auto serialOf = [](int32_t s) { return vb::CStr(static_cast<double>(s)); };
    vb::step([&] {
        // FindGrade stores the girdle readings in pairs, minimum before maximum, with the bezel
        // first and the bone second. Index 1 is therefore the bezel maximum and index 3 the bone
        // maximum.
        result[gradeItem::GirdleBezel].firstSerial =
            serialOf(t.eGetData(vb::Val(result.girdle[1].value), "GIRDLE_BEZEL"));
    });
    vb::step([&] {
        result[gradeItem::GirdleBone].firstSerial =
            serialOf(t.eGetData(vb::Val(result.girdle[3].value), "GIRDLE_BONE"));
    });
    vb::step([&] {
        result[gradeItem::GirdleNarrow].firstSerial =
            serialOf(t.eGetData(vb::Val(result.girdle[4].value), "GIRDLE_NARROW"));
    });
    vb::step([&] {
        result[gradeItem::GirdleThickness].firstSerial =
            serialOf(vb::Val(result[gradeItem::TotalDepth].value) < 61.99
                         ? t.EeGetData(vb::Val(result[gradeItem::GirdleThickness].value), "FWCALCGIRDLE")
                         : t.eGetData(vb::Val(result[gradeItem::GirdleThickness].value), "FWCALCGIRDLE"));
    });
    vb::step([&] {
        result[gradeItem::TotalDepth].firstSerial =
            serialOf(t.eGetData(vb::Val(result[gradeItem::TotalDepth].value), "TOTALDEPTH"));
    });
    vb::step([&] {
        // The wavy value is stored with its sign, so the sign is dropped here; FindGrade already
        // stored the two painting values without theirs.
        result[gradeItem::GirdleWavy].firstSerial =
            serialOf(t.eGetData(std::fabs(vb::Val(result[gradeItem::GirdleWavy].value)), "GIRDLE_WAVY"));
    });
    vb::step([&] {
        result[gradeItem::PaintCrown].firstSerial =
            serialOf(t.eGetData(vb::Val(result[gradeItem::PaintCrown].value), "DIG_PAINT_CRN"));
    });
    vb::step([&] {
        result[gradeItem::PaintPavilion].firstSerial =
            serialOf(t.eGetData(vb::Val(result[gradeItem::PaintPavilion].value), "DIG_PAINT_PAV"));
    });
    vb::step([&] {
        result[gradeItem::Culet].firstSerial = serialOf(t.eGetData(vb::Val(result[gradeItem::Culet].value), "CULET"));
    });
    vb::step([&] { result[gradeItem::Spread].firstSerial = serialOf(t.eGetData(spread(), "SPREAD")); });
    vb::step(
        [&] { result[gradeItem::DigPaint].firstSerial = serialOf(t.eGetData(vb::Val(eDigPaint), "GIRDLE_WAVY")); });
    vb::step([&] {
        result[gradeItem::TotalDepthGia].firstSerial =
            serialOf(t.eGetData(vb::Val(result[gradeItem::TotalDepthGia].value), "TOTALDEPTH"));
    });
    // The rule serials start at the best class; a rule below writes its own.
    const std::string best(1, '0');
    result[gradeItem::GirdleBezel].serial = result[gradeItem::GirdleBone].serial =
        result[gradeItem::GirdleNarrow].serial = result[gradeItem::GirdleThickness].serial =
            result[gradeItem::TotalDepth].serial = best;
    // Star, and lower half below, take their serial straight from their table instead of starting
    // at the best class.
    vb::step(
        [&] { result[gradeItem::Star].serial = serialOf(t.eGetData(vb::Val(result[gradeItem::Star].value), "STAR")); });
    result[gradeItem::GirdleWavy].serial = result[gradeItem::PaintCrown].serial =
        result[gradeItem::PaintPavilion].serial = result[gradeItem::PaintSum].serial = best;
    vb::step([&] {
        result[gradeItem::LowerHalf].serial =
            serialOf(t.eGetData(vb::Val(result[gradeItem::LowerHalf].value), "LOWERFACET"));
    });
    result[gradeItem::Culet].serial = result[gradeItem::Spread].serial = result[gradeItem::DigPaint].serial =
        result[gradeItem::TotalDepthGia].serial = best;
}

double MainGIA::totalDepthTenths() {
    double td = 0;
    vb::step([&] { td = xPublicVar::RoundOff(vb::Val(result[gradeItem::TotalDepth].value), 1); });
    return td;
}

// Shared end of the three girdle and height rules: hands the serial to the run, then marks the
// girdle and depth items and adds the explanation.
void MainGIA::limitByGirdle(CutDowngrades& run, int16_t serial, const char* leadIn) {
    run.raise(serial);
    // The comparison is with the grid grade, not the running one. With a grid grade of 2, a limit
    // of 1 or 2 writes no serial and no text, while a limit of 3 writes both.
    if (serial <= run.start) return;
    result[gradeItem::GirdleBezel].serial = result[gradeItem::GirdleBone].serial =
        result[gradeItem::GirdleNarrow].serial = result[gradeItem::TotalDepthGia].serial =
            result[gradeItem::TotalDepth].serial = vb::CStr(serial);
    CutDowngrades::add(run.thicknessTexts,
                       explanation(run, leadIn, serial, " * or else the Grade would have been  * ", " *"));
}

// Girdle thinner than 1.5 %: the shallower the stone, the lower the grade it allows.
void MainGIA::thinGirdleRule(CutDowngrades& run) {
    // The snapped girdle moves in halves, so below 1.5 means 1.0 or less.
    if (!(figures().GiaGridGirdle < 1.5f)) return;
    const double td = totalDepthTenths();
    // Starting from the grid grade makes a depth above 57.4 harmless: no band matches and
    // limitByGirdle returns without a text. A depth of 54.26 rounds to 54.3 and gives 2.
    int16_t x = run.start;
    if (td >= 56 && td <= 57.4)
        x = 1;
    else if (td >= 53 && td <= 55.9)
        x = 2;
    else if (td >= 51 && td <= 52.9)
        x = 3;
    else if (td <= 50.9)
        x = 4;
    limitByGirdle(run, x, "Girdle Thickness less then 1.5 limits the cut grade to  * ");
}

// Girdle thicker than 7.0 %: the thicker, the lower the grade it allows.
void MainGIA::thickGirdleRule(CutDowngrades& run) {
    const float g = figures().GiaGridGirdle;
    if (!(g > 7.0f)) return;
    // The half steps leave no value between the bands: after 7.0 come 7.5, then 8.0 to 10.5, then
    // 11.0 and up. A girdle of 9.0 gives 3.
    int16_t x = run.start;
    if (g == 7.5f)
        x = 2;
    else if (g >= 8 && g <= 10.5f)
        x = 3;
    else if (g >= 11)
        x = 4;
    limitByGirdle(run, x, "Girdle Thickness Greater then 7.0 limits the cut grade to  * ");
}

// A girdle thicker than 7.0 % with a large total height lowers the grade further.
void MainGIA::totalHeightRule(CutDowngrades& run) {
    // Runs in addition to thickGirdleRule on the same condition. A depth of 68.04 rounds to 68.0
    // and gives 3; anything below 64.6 leaves the run untouched.
    if (!(figures().GiaGridGirdle > 7.0f)) return;
    const double td = totalDepthTenths();
    int16_t y = 0;
    if (td >= 64.6 && td <= 66.5)
        y = 2;
    else if (td >= 66.6 && td <= 70.9)
        y = 3;
    else if (td >= 71)
        y = 4;
    else
        return;
    limitByGirdle(run, y, "Total height also quite large and Girdle Greater then 7.0 limits the cut grade to  * ");
}

// Shows a class for the girdle description in the notes and in the final girdle item. It does not
// change the running grade; that is left to the caller.
void MainGIA::showGirdleDescriptionClass(int16_t serial) {
    GiaGradingNotes& shown = notes().notes;
    shown.girdleClass = className(serial);
    vb::step([&] { shown.girdleColour = fnc().eClassColor(serial); });
    result[gradeItem::FinalGirdle].serial = vb::CStr(serial);
}

PaintingAngles MainGIA::paintingAngles() {
    // A semi-polished stone's painting is not graded.
    PaintingAngles a;
    if (semiPolished() == 1) return a;
    const ParamArray& params = gradedValues();
    // Crown and pavilion are read in separate steps, so a failure in one leaves only that angle at
    // its initial value.
    vb::step([&] { a.crown = xPublicVar::RoundOff(vb::Val(params[stone::CrownPainting]), 1); });
    vb::step([&] { a.pavilion = xPublicVar::RoundOff(vb::Val(params[stone::PavilionPainting]), 1); });
    return a;
}

bool MainGIA::symmetryCounts() const {
    // Not while the recut search drives the values, nor for a semi-polished stone.
    return !recutValues() && semiPolished() == 0;
}

// Joins the texts in a fixed order. The line breaks are added even where a text is empty, so the
// note always has the same four sections.
std::string MainGIA::finishGrade(const GiaRangeResult& range, const CutDowngrades& run) {
    const std::string crlf(vb::vbCrLf);
    result.patternNote =
        range.messageList + crlf + run.thicknessTexts + crlf + run.detailTexts + crlf + run.symmetryText;
    notes().patternNote = result.patternNote;
    notesWritten();
    // The running serial becomes the cut serial, and the returned class name is taken from it.
    figures().GiaCutSerial = run.running;
    result.serial = vb::CStr(run.running);
    // Kept in a step so that a failure in the girdle description cannot cost the stone its grade.
    vb::step([&] { GirdleDescClass(); });
    return className(figures().GiaCutSerial);
}

}  // namespace facetrix
