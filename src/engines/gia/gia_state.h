// What the GIA-family engines and the FacetWare steps keep for the whole run: the
// program-wide values of the GIA grading, the FacetWare figures, the two engines
// created on first use, the GIA grade database's connection and the FacetWare window.
#pragma once

#include "common/gia_result.h"
#include "engines/gia/facetware_cells.h"
#include "platform/db/connection.h"
#include "vb/variant.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace facetrix {

struct Program;
class MainGIA;
class MainIIDGR;
class GiaTrialGrader;

// The GIA cut serial of a stone the GIA grading could not grade.
inline constexpr int16_t kNoGiaCutSerial = -1;

// The figures of the stone shown's GIA grading (GiaGradingFigures: its grid cell, FacetWare
// roundings, final serial, digging and painting words) and what the run keeps besides.
struct GiaState : GiaGradingFigures {
    GiaState();
    ~GiaState();
    GiaState(const GiaState&) = delete;
    GiaState& operator=(const GiaState&) = delete;

    // The GIA result the engines and the grade panel leave: the grading's notes, the GIA
    // panel while the main window shows it, the manual entry's girdle thickness.
    GiaResult result;

    double FacetWarePavilionDepth = 0;
    // The FacetWare total height, unrounded; Empty until the data entry has run.
    vb::Variant FacetWareTotalHeight;
    // True once the FacetWare window was shown, or when a caller wants it only filled.
    bool FacetWareFormShown = false;
    // The bezel girdle and GIA's words of the stone the actual record holds, as that record
    // was last written; none before, and none for a new stone.
    std::optional<facetware::ShownFigures> RecordedStoneFigures;

    // The GIA grade database, open from the first GIA grading on.
    db::Connection GiaGradeConnection;
    // Set while the grade grid is out of order, so the operator is told once, not at
    // every grading of a recut search.
    bool GridFaultShown = false;

    // What the recut steps ask of the recut search: the narrow-girdle adjuster and the
    // culet correction. Put in place by the recut search; a step whose service is
    // missing changes nothing. (The main window's steps come through the grading host.)
    std::function<void(Program&, double value, double bound)> LowerGirdleNarrow;
    std::function<void(Program&)> ApplyCuletCorrection;

    // The single engines, created on first use.
    MainGIA& GIAEngine(Program& program);
    MainIIDGR& IIDGREngine(Program& program);

private:
    std::unique_ptr<MainGIA> gia_;
    std::unique_ptr<GiaTrialGrader> trials_;
    std::unique_ptr<MainIIDGR> iidgr_;
};

}  // namespace facetrix
