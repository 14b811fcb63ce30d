// The FacetWare record "YK08_FACETWARE": the stone's proportions in the steps that the
// FacetWare procedure takes them, once as measured (GIA-rounded values of the export and
// the stone the actual record holds, ACT_FACETWARE_ columns) and once for the working
// values and the GIA engine's last grading (RCT_FACETWARE_ columns); the same figures go
// to column 1 of the two GIA symmetry detail tables.

#include "common/common_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/result_panel.h"
#include "common/round_off.h"
#include "common/symmetry_state.h"
#include "engines/engine_state.h"
#include "engines/gia/facetware_cells.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "grading/linked_values.h"
#include "grading/parameter_sets.h"
#include "input/input_state.h"
#include "program.h"
#include "reportdb/record_writers.h"
#include "reportdb/reports_connection.h"
#include "vb/number.h"

namespace facetrix {

using namespace facetware;

// No stone: nothing at all. From there on every statement runs with errors ignored.
void SaveFacetDat(Program& program) {
    if (!program.input.StoneLoaded) return;
    loadMainWindowFirst(program);
    auto& con = program.common.ReportConnection;
    if (!con.isOpen()) return;

    db::Recordset rs;
    vb::step([&] { con.execute("Delete from " + con.checkedTable("YK08_FACETWARE")); });
    vb::step([&] { rs.open(con, "Select * from " + con.checkedTable("YK08_FACETWARE")); });
    vb::step([&] { rs.addNew(); });
    // Until the FacetWare data entry has run, the main window is switched to the stone
    // as measured (and graded again) before anything is taken.
    if (!program.gia.FacetWareFormShown) vb::step([&] { MnuActual_Click(program); });
    setColumn(rs, "RID", [] { return 101; });

    auto crown = [&](const std::string& text) { return crownStep(program, text); };
    auto pavilion = [&](const std::string& text) { return pavilionStep(program, text); };
    const auto& G = program.input.GiaRoundedParams;
    const auto& P = program.input.StoneParams;
    const auto& in = program.input;
    const auto& gia = program.gia;
    auto val = [&](int index) { return vb::Val(P.at(static_cast<size_t>(index))); };
    auto put = [&](const char* set, const char* stem, auto value) { setColumn(rs, std::string(set) + stem, value); };

    // The star and lower-half lengths as measured, in steps of 5.
    double starFive = 0, lowerFive = 0;
    vb::step([&] { starFive = fiveStep(G.Star); });
    vb::step([&] { lowerFive = fiveStep(G.LowerLength); });
    // The measured side describes the stone the actual record holds, never a recut
    // proposal shown beside it.
    const ShownFigures recorded = recordedFigures(program);
    const double recordedGirdle = vb::Val(recorded.girdleBezel);

    const char* A = "ACT_FACETWARE_";
    put(A, "DIAMETER", [&] { return roundOff(G.Diameter, 2); });
    put(A, "DEPTH_GIRDLE_FACET", [&] { return lowerFive; });
    put(A, "LENGTH_GIRDLE_FACET", [&] { return lowerFive; });
    put(A, "PAVILION_DEPTH", [&] { return crown(G.PavilionDepth.toText()); });
    put(A, "CROWN_HEIGHT", [&] { return crown(G.CrownHeight.toText()); });
    // A stone opened from a file holds no star, upper-half or lower-half angle: their
    // columns stay empty.
    const bool starHeld = !G.StarAngle.isNull(), upperHeld = !G.UpperAngle.isNull(),
               lowerHeld = !G.LowerHalvesAngle.isNull();
    if (upperHeld) put(A, "UPPER", [&] { return roundOff(G.UpperAngle, 1); });
    if (lowerHeld) put(A, "LOWER", [&] { return pavilion(vb::CStr(roundOff(G.LowerHalvesAngle, 2))); });
    put(A, "STAR_RATIO", [&] { return starFive; });
    put(A, "TABLE", [&] { return roundOff(G.Table, 0); });
    put(A, "PAVILION", [&] { return pavilion(G.PavilionAngle.toText()); });
    put(A, "CROWN", [&] { return crown(G.CrownAngle.toText()); });
    if (starHeld) put(A, "STAR", [&] { return roundOff(G.StarAngle, 1); });
    put(A, "GIRDLEMIN", [&] { return roundOff(G.GirdleMin, 1); });
    put(A, "GIRDLEMAX", [&] { return roundOff(G.GirdleMax, 1); });
    put(A, "CULETSIZE", [&] { return roundOff(G.Culet, 1); });
    put(A, "POLISH", [] { return std::string("-"); });
    put(A, "SYMMETRY", [&] { return program.grading.panel[panelRow::SymmetryGrade]; });
    put(A, "TOTALDEPTH", [&] { return roundOff(G.TotalDepth, 1); });
    put(A, "GIRDLE_FW", [&] { return halfStep(recordedGirdle); });
    put(A, "TOTALDEPTH_FW", [&] { return roundOff(recordedGirdle, 1); });
    put(A, "DIG_PAINT_GRD", [&] { return recorded.digPaint; });
    put(A, "G_MIN_DESC", [&] { return recorded.words.narrowMin; });
    put(A, "G_MAX_DESC", [&] { return recorded.words.narrowMax; });
    put(A, "CULET_DESC", [&] { return recorded.words.culet; });
    put(A, "PAV_PAINT", [&] { return in.FacetWarePavilionPainting; });
    put(A, "CRN_PAINT", [&] { return in.FacetWareCrownPainting; });
    put(A, "SUM_PAINT", [&] { return in.FacetWarePaintingSum; });
    auto& measured = program.symmetry.SymDetailTable;
    put(A, "TOC", [&] { return measured.at(symRow::TableOffset).at(3); });
    put(A, "COC", [&] { return measured.at(symRow::CuletOffset).at(3); });
    put(A, "TCA", [&] { return measured.at(symRow::TableCuletOffset).at(3); });
    put(A, "DIAMETER1", [&] { return roundOff(G.Diameter, 3); });
    put(A, "TABLE1", [&] { return roundOff(G.Table, 2); });
    put(A, "PAVILION1", [&] { return roundOff(G.PavilionAngle, 2); });
    put(A, "CROWN1", [&] { return roundOff(G.CrownAngle, 2); });
    put(A, "STAR1", [&] { return roundOff(G.Star, 2); });
    put(A, "UPPER1", [&] { return roundOff(G.LowerDepth, 2); });
    put(A, "LOWER1", [&] { return roundOff(G.LowerLength, 2); });
    put(A, "CULETSIZE1", [&] { return roundOff(G.Culet, 2); });
    put(A, "TOTALDEPTH1", [&] { return roundOff(G.TotalDepth, 2); });
    put(A, "GIRDLEMIN1", [&] { return roundOff(G.GirdleMin, 2); });
    put(A, "GIRDLEMAX1", [&] { return roundOff(G.GirdleMax, 2); });
    put(A, "GIRDLE_FW1", [&] { return roundOff(G.Girdle, 2); });
    put(A, "PAVILION_DEPTH1", [&] { return roundOff(G.PavilionDepth, 2); });
    put(A, "CROWN_HEIGHT1", [&] { return roundOff(G.CrownHeight, 2); });

    const char* R = "RCT_FACETWARE_";
    auto& recutSide = program.symmetry.RecutSymDetailTable;
    put(R, "DIAMETER", [&] { return roundOff(vb::Variant(G.Diameter.toText()), 3); });
    put(R, "DEPTH_GIRDLE_FACET", [&] { return gia.FacetWareLower; });
    put(R, "LENGTH_GIRDLE_FACET", [&] { return gia.FacetWareLower; });
    put(R, "PAVILION_DEPTH", [&] { return crown(P.at(stone::PavilionDepth)); });
    put(R, "CROWN_HEIGHT", [&] { return crown(P.at(stone::CrownHeight)); });
    put(R, "STAR_RATIO", [&] { return gia.FacetWareStar; });
    put(R, "TABLE", [&] { return roundOff(P.at(stone::Table), 2); });
    put(R, "CROWN", [&] { return crown(P.at(stone::CrownAngle)); });
    put(R, "PAVILION", [&] { return pavilion(P.at(stone::PavilionAngle)); });
    put(R, "STAR", [&] { return gia.FacetWareStar; });
    put(R, "LOWER", [&] { return gia.FacetWareLower; });
    auto& engine = program.gia.GIAEngine(program);
    put(R, "GIRDLEMIN", [&] { return engine.result.girdleMinWord; });
    put(R, "GIRDLEMAX", [&] { return engine.result.girdleMaxWord; });
    put(R, "CULETSIZE", [&] { return engine.result[gradeItem::Culet].word; });
    put(R, "POLISH", [] { return std::string("-"); });
    put(R, "SYMMETRY", [&] { return recutSide.at(symRow::Overall).at(0); });
    put(R, "TOTALDEPTH", [&] { return roundOff(P.at(stone::TotalDepth), 1); });
    put(R, "GIRDLE_FW", [&] { return halfStep(val(stone::GirdleBezel)); });
    put(R, "TOTALDEPTH_FW", [&] { return roundOff(val(stone::GirdleBezel), 1); });
    put(R, "DIG_PAINT_GRD", [&] { return gia.DigPaintText; });
    const Words words = shownWords(program);
    const Paintings paintings = workingPaintings(program);
    put(R, "G_MIN_DESC", [&] { return words.narrowMin; });
    put(R, "G_MAX_DESC", [&] { return words.narrowMax; });
    put(R, "CULET_DESC", [&] { return words.culet; });
    put(R, "PAV_PAINT", [&] { return paintings.pavilion; });
    put(R, "CRN_PAINT", [&] { return paintings.crown; });
    put(R, "SUM_PAINT", [&] { return paintings.sum; });
    put(R, "TOC", [&] { return recutSide.at(symRow::TableOffset).at(5); });
    put(R, "COC", [&] { return recutSide.at(symRow::CuletOffset).at(5); });
    put(R, "TCA", [&] { return recutSide.at(symRow::TableCuletOffset).at(5); });
    // The measured and the working columns go in with the row: one insert.
    vb::step([&] { rs.update(); });

    fillFacetWareCells(program);
}

}  // namespace facetrix
