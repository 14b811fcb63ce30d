// Column 1 of the two GIA symmetry detail tables: the FacetWare figures of the stone as
// loaded and of the stone shown.

#include "engines/gia/facetware_cells.h"

#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/result_panel.h"
#include "common/round_off.h"
#include "common/symmetry_state.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "input/input_state.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

namespace facetrix {

namespace facetware {

double roundOff(const vb::Variant& value, int16_t digits) { return xPublicVar::RoundOff(value, digits); }

double fiveStep(const vb::Variant& value) {
    // Rounding to a whole number first leaves a whole remainder, so the 2.5 below never meets a
    // tie: 57.8 becomes 58 with remainder 3 and gives 60, while 57.2 becomes 57 with remainder 2
    // and gives 55.
    const double r = roundOff(value, 0);
    const double m = vb::Mod(r, 5);
    return m > 2.5 ? r - m + 5 : r - m;
}

// Doubling turns halves into whole numbers, so rounding to 0 digits and halving again lands on a
// half: 3.3 becomes 6.6, then 7, then 3.5.
double halfStep(double value) { return roundOff(value * 2, 0) * 0.5; }

std::string oneDecimal(double value) { return vb::Format(value, "0.0"); }

double crownStep(Program& program, const std::string& text) {
    return program.engines.GradeTables().FormatCrown(text, lab::GIA);
}

double pavilionStep(Program& program, const std::string& text) {
    return program.engines.GradeTables().FormatPavilion(text, lab::GIA);
}

Words shownWords(const Program& program) {
    // The words are read from GIA's result panel, not worked out here, so they are only as current
    // as what that panel holds.
    const ResultPanel& shown = program.grading.labPanels[lab::GIA];
    return {shown[panelRow::NarrowMinWord], shown[panelRow::NarrowMaxWord], shown[panelRow::CuletWord]};
}

namespace {

// The result holds its own strings, so a kept set does not change when another stone or a proposal
// is shown later.
ShownFigures shownFigures(Program& program) {
    return {program.input.StoneParams.at(stone::GirdleBezel), shownWords(program), program.gia.DigPaintText,
            program.gia.GIAEngine(program).result.grade};
}

}  // namespace

ShownFigures recordedFigures(Program& program) {
    const auto& kept = program.gia.RecordedStoneFigures;
    // Both conditions are needed. Without a kept set even a shown proposal supplies its own
    // figures, so keepRecordedFigures has to run before a proposal is shown.
    if (program.input.ProposalShown && kept) return *kept;
    return shownFigures(program);
}

// This replaces the kept set with whatever is shown now, so call it only while the recorded stone
// itself is shown, not a proposal.
void keepRecordedFigures(Program& program) { program.gia.RecordedStoneFigures = shownFigures(program); }

Paintings workingPaintings(const Program& program) {
    const auto& P = program.input.StoneParams;
    auto val = [&](int index) { return vb::Val(P.at(static_cast<size_t>(index))); };
    Paintings paintings;
    vb::step([&] { paintings.pavilion = oneDecimal(-roundOff(val(stone::PavilionPainting), 1)); });
    vb::step([&] { paintings.crown = oneDecimal(-roundOff(val(stone::CrownPainting), 1)); });
    // The sum is rounded from the unrounded values, so it can differ from the sum of the two
    // figures shown: paintings of -0.14 and -0.14 show 0.1 and 0.1, but their sum 0.28 shows 0.3.
    vb::step(
        [&] { paintings.sum = oneDecimal(roundOff(-val(stone::CrownPainting) - val(stone::PavilionPainting), 1)); });
    return paintings;
}

}  // namespace facetware

// Some cells are deliberately left alone here, so the symmetry computation must have filled both
// tables before this runs.
void fillFacetWareCells(Program& program) {
    using namespace facetware;
    const auto& G = program.input.GiaRoundedParams;
    const auto& P = program.input.StoneParams;
    const auto& in = program.input;
    const auto& gia = program.gia;
    auto val = [&](int index) { return vb::Val(P.at(static_cast<size_t>(index))); };
    auto crown = [&](const std::string& text) { return crownStep(program, text); };
    auto pavilion = [&](const std::string& text) { return pavilionStep(program, text); };
    const Words words = shownWords(program);
    // These differ from the words above only while a proposal is shown and a kept set exists; the
    // measured table takes these, the recut table the others.
    const Words recordedWords = recordedFigures(program).words;
    // The value comes as a callable so that it is worked out inside the step. If it throws, the
    // assignment does not happen and the cell keeps its earlier text.
    auto cell = [&](SymmetryTable& table, int row, auto value) {
        vb::step([&] { table.at(static_cast<size_t>(row)).at(1) = value(); });
    };
    // A stone opened from a file holds no star, upper-half or lower-half angle: their
    // cells keep what the symmetry gave.
    const bool starHeld = !G.StarAngle.isNull(), upperHeld = !G.UpperAngle.isNull(),
               lowerHeld = !G.LowerHalvesAngle.isNull();
    // These three read the export's rounded set and serve both tables, so the recut side shows the
    // same star, upper-half and lower-half angles as the measured side.
    auto starAngle = [&] { return oneDecimal(roundOff(G.StarAngle, 1)); };
    // The angle is rounded to two decimals before it goes to the grid as text; the upper-half
    // angle uses the pavilion grid too, not the crown one.
    auto upperAngle = [&] { return oneDecimal(pavilion(vb::CStr(roundOff(G.UpperAngle, 2)))); };
    auto lowerAngle = [&] { return oneDecimal(pavilion(vb::CStr(roundOff(G.LowerHalvesAngle, 2)))); };

    auto& measured = program.symmetry.SymDetailTable;
    cell(measured, symRow::Diameter, [&] { return vb::Format(roundOff(G.Diameter, 2), "0.00"); });
    // The table is rounded to a whole percent and still shown with a decimal: 57.4 reads "57.0".
    cell(measured, symRow::Table, [&] { return oneDecimal(roundOff(G.Table, 0)); });
    cell(measured, symRow::CrownAngle, [&] { return oneDecimal(crown(G.CrownAngle.toText())); });
    cell(measured, symRow::PavilionAngle, [&] { return oneDecimal(pavilion(G.PavilionAngle.toText())); });
    if (starHeld) cell(measured, symRow::StarAngle, starAngle);
    if (upperHeld) cell(measured, symRow::UpperAngle, upperAngle);
    if (lowerHeld) cell(measured, symRow::LowerAngle, lowerAngle);
    cell(measured, symRow::StarLength, [&] { return oneDecimal(fiveStep(G.Star)); });
    cell(measured, symRow::LowerHalfLength, [&] { return oneDecimal(fiveStep(G.LowerLength)); });
    cell(measured, symRow::Girdle, [&] { return oneDecimal(halfStep(G.Girdle.toNumber())); });
    cell(measured, symRow::CrownHeight, [&] { return oneDecimal(crown(G.CrownHeight.toText())); });
    // Pavilion depth goes through the crown step, not the pavilion step. The recut side does the
    // same, so change both together or the two columns stop being comparable.
    cell(measured, symRow::PavilionDepth, [&] { return oneDecimal(crown(G.PavilionDepth.toText())); });
    for (int row : {symRow::TableOffset, symRow::CuletOffset, symRow::TableCuletOffset, symRow::Overall})
        cell(measured, row, [] { return std::string("-"); });
    // The next three rows carry words in this column, not symmetry figures: the two narrow girdle
    // words and the culet word.
    cell(measured, symRow::Twist, [&] { return recordedWords.narrowMin; });
    cell(measured, symRow::TableEdge, [&] { return recordedWords.narrowMax; });
    cell(measured, symRow::Culet, [&] { return recordedWords.culet; });
    cell(measured, symRow::TotalDepth, [&] { return in.FacetWareTotalDepth; });
    // CStr gives no fixed decimal, so a painting of 2 reads "2" here and "2.0" on the recut side.
    cell(measured, symRow::CrownPainting, [&] { return vb::CStr(in.FacetWareCrownPainting); });
    cell(measured, symRow::PavilionPainting, [&] { return vb::CStr(in.FacetWarePavilionPainting); });
    cell(measured, symRow::PaintingSum, [&] { return vb::CStr(in.FacetWarePaintingSum); });

    // The recut side's rows 12 to 14 and 22 stay as the symmetry computation left them.
    auto& recutSide = program.symmetry.RecutSymDetailTable;
    const Paintings paintings = workingPaintings(program);
    cell(recutSide, symRow::Diameter, [&] { return vb::Format(roundOff(val(stone::Diameter), 2), "0.00"); });
    cell(recutSide, symRow::Table, [&] { return oneDecimal(roundOff(P.at(stone::Table), 0)); });
    // Val takes the leading number of the parameter's text and CStr writes it back, because the
    // grid functions expect text that is a plain number.
    cell(recutSide, symRow::CrownAngle, [&] { return oneDecimal(crown(vb::CStr(val(stone::CrownAngle)))); });
    cell(recutSide, symRow::PavilionAngle, [&] { return oneDecimal(pavilion(vb::CStr(val(stone::PavilionAngle)))); });
    if (starHeld) cell(recutSide, symRow::StarAngle, starAngle);
    if (upperHeld) cell(recutSide, symRow::UpperAngle, upperAngle);
    if (lowerHeld) cell(recutSide, symRow::LowerAngle, lowerAngle);
    // Star and lower half are already stepped to five by facetWareEntry and are not worked out
    // again here, so that entry must have run on the current values first.
    cell(recutSide, symRow::StarLength, [&] { return oneDecimal(gia.FacetWareStar); });
    cell(recutSide, symRow::LowerHalfLength, [&] { return oneDecimal(gia.FacetWareLower); });
    cell(recutSide, symRow::Girdle, [&] { return oneDecimal(halfStep(val(stone::GirdleBezel))); });
    cell(recutSide, symRow::CrownHeight, [&] { return oneDecimal(crown(vb::CStr(val(stone::CrownHeight)))); });
    cell(recutSide, symRow::PavilionDepth, [&] { return oneDecimal(crown(vb::CStr(val(stone::PavilionDepth)))); });
    // These are the words of the stone shown, proposal included, unlike the measured side's.
    cell(recutSide, symRow::Twist, [&] { return words.narrowMin; });
    cell(recutSide, symRow::TableEdge, [&] { return words.narrowMax; });
    cell(recutSide, symRow::Culet, [&] { return words.culet; });
    cell(recutSide, symRow::TotalDepth, [&] { return oneDecimal(roundOff(P.at(stone::TotalDepth), 1)); });
    // The signs are already reversed in workingPaintings: a working value of -1.2 shows as "1.2".
    cell(recutSide, symRow::CrownPainting, [&] { return paintings.crown; });
    cell(recutSide, symRow::PavilionPainting, [&] { return paintings.pavilion; });
    cell(recutSide, symRow::PaintingSum, [&] { return paintings.sum; });
}

}  // namespace facetrix
