// The downgrade rules the GIA and IIDGR cut grades share: girdle description, culet
// size, digging and painting, and symmetry, with the painting bands and the texts that
// explain a downgrade.

#include "common/gia_result.h"
#include "common/round_off.h"
#include "common/symmetry_state.h"
#include "engines/engine_state.h"
#include "engines/gia/cut_downgrades.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "input/input_state.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

#include <optional>

namespace facetrix {

namespace {

// The class of a digging/painting value in its bands (both ends inclusive); nothing
// beyond -99 or 99.
struct PaintBands {
    double negative[3];  // lower ends of classes 0, 1, 2 below zero
    double positive[3];  // upper ends of classes 0, 1, 2 from zero
};
constexpr PaintBands kCrownBands{{-3.2, -5.2, -7.7}, {4.2, 7.7, 9.7}};
constexpr PaintBands kPavilionBands{{-3.2, -4.7, -6.2}, {3.2, 5.2, 6.7}};
constexpr PaintBands kSumBands{{-4.2, -6.2, -9.2}, {6.2, 9.7, 12.2}};

std::optional<int16_t> paintBand(double v, const PaintBands& b) {
    if (v < -99 || v > 99) return std::nullopt;
    for (int16_t k = 0; k < 3; ++k)
        if (v >= 0 ? v <= b.positive[k] : v >= b.negative[k]) return k;
    return 3;
}

}  // namespace

double lastDescriptionBand(Program& program) { return program.engines.databases().LastDescriptionId; }

int16_t giaPaintClass(double value, int which, int16_t start) {
    const PaintBands& bands = which == 0 ? kCrownBands : which == 1 ? kPavilionBands : kSumBands;
    return paintBand(value, bands).value_or(start);
}

std::string GiaFamilyEngine::className(int16_t serial) {
    std::string name;
    vb::step([&] { name = fnc().eClassName(serial); });
    return name;
}

std::string GiaFamilyEngine::explanation(const CutDowngrades& run, const std::string& leadIn, int16_t named,
                                         const std::string& middle, const std::string& ending) {
    return leadIn + className(named) + middle + run.startName + ending;
}

// The girdle description of the narrow minimum and maximum.
void GiaFamilyEngine::girdleDescriptionRule(CutDowngrades& run) {
    const int16_t d = narrowGirdleClass();
    run.raise(d);
    if (d > run.start) {
        result[gradeItem::GirdleNarrow].serial = result[gradeItem::FinalGirdle].serial = vb::CStr(d);
        if (run.explained)
            CutDowngrades::add(run.detailTexts, explanation(run, "Girdle Description Degradess the grade to  * ", d,
                                                            " * or else the Grade would have been  * ", " *"));
    }
    showGirdleDescriptionClass(d);
}

// The culet size: its description band, less one, is the grade it allows.
void GiaFamilyEngine::culetSizeRule(CutDowngrades& run) {
    int16_t c = 0;
    vb::step([&] {
        result[gradeItem::Culet].word =
            fnc().eDescription(vb::CDbl(result[gradeItem::Culet].value), "CULET_DESCRIPTION");
    });
    vb::step([&] { c = vb::CInt(lastDescriptionBand(program_) - 1); });
    run.raise(c);
    if (c <= run.start) return;
    result[gradeItem::Culet].serial = vb::CStr(c);
    if (run.explained)
        CutDowngrades::add(run.detailTexts, explanation(run, "Culet Size Degradess the grade to   * ", c,
                                                        " * or else the Grade would have been   * ", " *"));
}

// Digging and painting of the crown, the pavilion and their sum, each in its bands; the
// sum's class decides whether the rule names itself.
void GiaFamilyEngine::diggingPaintingRule(CutDowngrades& run) {
    const PaintingAngles a = paintingAngles();
    const double sum = xPublicVar::RoundOff(a.crown + a.pavilion, 1);
    GiaGradingNotes& shown = notes().notes;
    const struct {
        double value;
        std::string* className;
        std::string* serial;
    } paints[] = {{a.crown, &shown.paintCrownClass, &result[gradeItem::PaintCrown].serial},
                  {a.pavilion, &shown.paintPavilionClass, &result[gradeItem::PaintPavilion].serial},
                  {sum, &shown.paintSumClass, &result[gradeItem::PaintSum].serial}};
    int16_t sumClass = run.start;
    for (int i = 0; i < 3; ++i) {
        const int16_t cls = giaPaintClass(paints[i].value, i, run.start);
        *paints[i].className = className(cls);
        *paints[i].serial = vb::CStr(cls);
        run.raise(cls);
        sumClass = cls;
    }
    if (sumClass <= run.start) {
        result[gradeItem::DigPaint].serial = std::string("0");
        return;
    }
    result[gradeItem::PaintCrown].serial = result[gradeItem::PaintPavilion].serial =
        result[gradeItem::PaintSum].serial = result[gradeItem::DigPaint].serial = vb::CStr(sumClass);
    if (run.explained)
        CutDowngrades::add(run.detailTexts, "Digging / Painting- APP= " + vb::CStr(a.pavilion) +
                                                ": ACP= " + vb::CStr(a.crown) + ": SUM= " + vb::CStr(sum) +
                                                " reduces the grade to   * " + className(run.running) +
                                                " *  or else the Grade would have been  * " + run.startName + " *");
}

// Symmetry: the stone's symmetry grade, less one, is the grade it allows. A stone opened
// from a stone file has no symmetry measurements: its symmetry is not graded, and lowers
// nothing.
void GiaFamilyEngine::symmetryRule(CutDowngrades& run) {
    if (!symmetryCounts() || !measured()) return;
    vb::step([&] { symmet(); });
    const vb::Variant& grade = symGrade();
    const double symGrade = grade.isEmpty() ? 0 : grade.toNumber();
    const int16_t before = run.running;
    if (symGrade == 4 && run.running < 3)
        run.running = 3;
    else if (symGrade == 3 && run.running < 2)
        run.running = 2;
    else if (symGrade == 2 && run.running < 1)
        run.running = 1;
    if (run.explained && run.running != before)
        run.symmetryText = explanation(run, "Symmetry reduces the grade to   * ", run.running,
                                       " *  or else the Grade would have been  * ", " * ");
}

}  // namespace facetrix
