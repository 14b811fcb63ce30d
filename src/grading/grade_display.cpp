// The grade panel of the selected laboratory, its rows set after every grading from the
// laboratory's results; the result views show them. Each row's write runs with errors
// ignored.

#include "grading/grade_display.h"

#include "common/app_state.h"
#include "common/classifier_state.h"
#include "common/gia_result.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "grading/field_layout.h"
#include "grading/grading_dispatch.h"
#include "grading/lab_results.h"
#include "input/input_state.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

#include <array>
#include <initializer_list>
#include <string>
#include <utility>

namespace facetrix {

namespace {

using vb::step;

// One row of a laboratory's block and the engine field it shows (in upper case where the
// block says so).
struct Shown {
    panelRow::Row row;
    const std::string* text;
    bool upper = false;
};

// The girdle descriptions that AGS, GIA and IIDGR show alike.
template <class Engine>
std::array<Shown, 6> girdleDescriptions(const Engine& e) {
    return {{{panelRow::BezelMinWord, &e.BezelMinDesc},
             {panelRow::BezelMaxWord, &e.BezelMaxDesc},
             {panelRow::BoneMinWord, &e.BoneMinDesc},
             {panelRow::BoneMaxWord, &e.BoneMaxDesc},
             {panelRow::NarrowMinWord, &e.NarrowMinDesc},
             {panelRow::NarrowMaxWord, &e.NarrowMaxDesc}}};
}
std::array<Shown, 6> girdleDescriptions(const LabResult& r) {
    return {{{panelRow::BezelMinWord, &r.girdle[0].word},
             {panelRow::BezelMaxWord, &r.girdle[1].word},
             {panelRow::BoneMinWord, &r.girdle[2].word},
             {panelRow::BoneMaxWord, &r.girdle[3].word},
             {panelRow::NarrowMinWord, &r.girdle[4].word},
             {panelRow::NarrowMaxWord, &r.girdle[5].word}}};
}

struct Panel {
    Program& program;

    void show(panelRow::Row row, const std::string& text) const {
        step([&] { program.grading.panel.set(row, text); });
    }

    // An engine laboratory's rows in order.
    template <class... Rows>
    void engineBlock(const Rows&... rows) const {
        const auto write = [&](const Shown& s) { show(s.row, s.upper ? vb::UCase(*s.text) : *s.text); };
        const auto writeAll = [&](const auto& list) {
            for (const Shown& s : list) write(s);
        };
        (writeAll(rows), ...);
    }
    using Labels = std::initializer_list<Shown>;

    void ags(const LabResult& r) const {
        using namespace gradeItem;
        show(panelRow::Overall, r.grade);
        engineBlock(Labels{{panelRow::Pavilion, &r[Proportions].name},
                           {panelRow::Lower, &r[LowerHalf].name},
                           {panelRow::Star, &r[Star].name},
                           {panelRow::BezelMax, &r[GirdleBezel].name},
                           {panelRow::BoneMax, &r[GirdleBone].name},
                           {panelRow::NarrowMin, &r[GirdleNarrow].name},
                           {panelRow::Culet, &r[Culet].name},
                           {panelRow::CuletWord, &r[Culet].word, true},
                           {panelRow::Deduction, &r[Spread].name}},
                    girdleDescriptions(r), Labels{{panelRow::GirdleWord, &r[FinalGirdle].word}});
    }

    // GIA's rows: the engine's fields, the grid and girdle classes its grading left, and
    // the pattern grade shown just before.
    void gia(MainGIA& e) const {
        const GiaGradingNotes& graded = program.gia.result.notes;
        const std::string patternGrade = program.grading.panel[panelRow::PatternGrade];
        using namespace panelRow;
        engineBlock(Labels{{Overall, &e.result.grade},
                           {Table, &e.result[gradeItem::Proportions].name},
                           {Pavilion, &graded.gridClass},
                           {Girdle, &graded.girdleClass},
                           {PavilionDepth, &patternGrade},
                           {Lower, &e.result[gradeItem::LowerHalf].name},
                           {Star, &e.result[gradeItem::Star].name},
                           {PaintCrown, &e.result[gradeItem::PaintCrown].name},
                           {PaintPavilion, &e.result[gradeItem::PaintPavilion].name},
                           {PaintSum, &e.result[gradeItem::PaintSum].name},
                           {BezelAvg, &e.result[gradeItem::GirdleThickness].firstName},
                           {BezelMax, &e.result[gradeItem::GirdleBezel].firstName},
                           {BoneMax, &e.result[gradeItem::GirdleBone].firstName},
                           {NarrowMin, &e.result[gradeItem::GirdleNarrow].firstName},
                           {GirdleType, &e.result[gradeItem::DigPaint].firstName},
                           {GirdleTypeWord, &e.result[gradeItem::GirdleType].firstName},
                           {TotalDepth, &e.result[gradeItem::TotalDepth].firstName},
                           {TotalDepthGia, &e.result[gradeItem::TotalDepthGia].firstName},
                           {Culet, &e.result[gradeItem::Culet].firstName},
                           {CuletWord, &e.result[gradeItem::Culet].word, true},
                           {Deduction, &e.result[gradeItem::Spread].name}},
                    girdleDescriptions(e), Labels{{GirdleWord, &e.FinalGrdDesc}});
    }

    void iidgr(MainIIDGR& e) const {
        show(panelRow::Overall, e.result.grade);
        // The painting classes as the last GIA-family grading left them.
        const GiaGradingNotes& graded = program.gia.result.notes;
        show(panelRow::PaintCrown, graded.paintCrownClass);
        show(panelRow::PaintPavilion, graded.paintPavilionClass);
        show(panelRow::PaintSum, graded.paintSumClass);
        engineBlock(Labels{{panelRow::Pavilion, &e.result[gradeItem::PavilionAngle].name},
                           {panelRow::Crown, &e.result[gradeItem::CrownAngle].name},
                           {panelRow::CrownHeight, &e.result[gradeItem::CrownHeight].name},
                           {panelRow::Table, &e.result[gradeItem::Table].name},
                           {panelRow::TotalDepth, &e.result[gradeItem::TotalDepth].name},
                           {panelRow::Lower, &e.result[gradeItem::LowerHalf].name},
                           {panelRow::Star, &e.result[gradeItem::Star].name},
                           {panelRow::BezelAvg, &e.result[gradeItem::GirdleBezel].name},
                           {panelRow::NarrowMin, &e.result[gradeItem::GirdleNarrow].name},
                           {panelRow::BoneMax, &e.result[gradeItem::GirdleBone].name},
                           {panelRow::Culet, &e.result[gradeItem::Culet].name},
                           {panelRow::CuletWord, &e.result[gradeItem::Culet].word, true}},
                    girdleDescriptions(e),
                    Labels{{panelRow::Girdle, &e.FinalGrdClass}, {panelRow::GirdleWord, &e.FinalGrdDesc}});
    }

    void hearts(const LabResult& r) const {
        using namespace gradeItem;
        show(panelRow::Overall, r.grade);
        engineBlock(Labels{{panelRow::Pavilion, &r[Proportions].name},
                           {panelRow::Lower, &r[LowerHalf].name},
                           {panelRow::BezelAvg, &r[GirdleBezel].name},
                           {panelRow::BezelAvgWord, &r[GirdleBezel].word, true},
                           {panelRow::NarrowAvg, &r[GirdleNarrow].name},
                           {panelRow::NarrowAvgWord, &r[GirdleNarrow].word, true},
                           {panelRow::Culet, &r[Culet].name},
                           {panelRow::CuletWord, &r[Culet].word, true}});
    }

    void hrd2009(const LabResult& r) const {
        using namespace gradeItem;
        show(panelRow::Overall, r.grade);
        engineBlock(Labels{{panelRow::Pavilion, &r[PavilionAngle].name},
                           {panelRow::PavilionDepth, &r[PavilionDepth].name},
                           {panelRow::Crown, &r[CrownAngle].name},
                           {panelRow::CrownHeight, &r[CrownHeight].name},
                           {panelRow::Table, &r[Table].name},
                           {panelRow::Star, &r[Star].name},
                           {panelRow::Lower, &r[LowerHalf].name},
                           {panelRow::BezelAvg, &r[GirdleBezel].name},
                           {panelRow::BezelAvgWord, &r[GirdleBezel].word, true},
                           {panelRow::BoneAvg, &r[GirdleBone].name},
                           {panelRow::BoneAvgWord, &r[GirdleBone].word, true},
                           {panelRow::TotalDepth, &r[TotalDepth].name},
                           {panelRow::Culet, &r[Culet].name},
                           {panelRow::CuletWord, &r[Culet].word, true},
                           {panelRow::FishEye, &r[FishEye].name},
                           {panelRow::Kozibe, &r[Kozibe].name},
                           {panelRow::Girdle, &r[SumAB].name}});
    }

    // IGI: the sub-grades its rule table graded.
    void igi() const {
        const LabResult& r = program.classifier.igi;
        show(panelRow::Overall, r.grade);
        const std::pair<panelRow::Row, gradeItem::Item> rows[] = {
            {panelRow::Crown, gradeItem::CrownAngle},       {panelRow::CrownHeight, gradeItem::CrownHeight},
            {panelRow::Pavilion, gradeItem::PavilionAngle}, {panelRow::PavilionDepth, gradeItem::PavilionDepth},
            {panelRow::BezelAvg, gradeItem::GirdleBezel},   {panelRow::Table, gradeItem::Table},
            {panelRow::TotalDepth, gradeItem::TotalDepth},
        };
        for (const auto& row : rows) show(row.first, r[row.second].name);
    }

    // The user laboratory: a calculated angle's class, when there is one, replaces the
    // measured angle's.
    void userLab() const {
        const LabResult& r = program.classifier.userLab;
        show(panelRow::Overall, r.grade);
        using gradeItem::Item;
        const auto either = [&](panelRow::Row row, Item measured, Item calculated) {
            if (!r[measured].name.empty()) show(row, r[measured].name);
            if (!r[calculated].name.empty()) show(row, r[calculated].name);
        };
        either(panelRow::Crown, gradeItem::CrownAngle, gradeItem::CalcCrownAngle);
        show(panelRow::CrownHeight, r[gradeItem::CrownHeight].name);
        either(panelRow::Pavilion, gradeItem::PavilionAngle, gradeItem::CalcPavilionAngle);
        show(panelRow::PavilionDepth, r[gradeItem::PavilionDepth].name);
        show(panelRow::BezelAvg, r[gradeItem::GirdleBezel].name);
        show(panelRow::Table, r[gradeItem::Table].name);
        show(panelRow::TotalDepth, r[gradeItem::TotalDepth].name);
    }
};

}  // namespace

std::string giaPatternGrade(Program& program) {
    MainGIA& e = program.gia.GIAEngine(program);
    return e.Strict(vb::CSng(e.result[gradeItem::Proportions].serial),
                    vb::CSng(shownResult(program, lab::AGS)[gradeItem::Proportions].serial));
}

void ShowSelectedGrades(Program& program) {
    const Panel panel{program};
    const int16_t lab = program.grading.CutLabIndex;
    if (lab < lab::AGS || lab > lab::IIDGR) return;
    // The pattern grade is the stone's whichever laboratory the panel shows, as its record
    // stores it; without the engines' grading there is none.
    panel.show(panelRow::PatternGrade, "");
    if (program.input.StoneLoaded && program.app.OptFast != "1")
        step([&] { program.grading.panel.set(panelRow::PatternGrade, giaPatternGrade(program)); });
    // The panel shows the selected laboratory's classes alone: a row it does not grade
    // is emptied rather than left with another laboratory's class.
    FieldOnOff::ClearGradeFields(program);
    switch (lab) {
        case lab::AGS:
            step([&] { panel.ags(shownResult(program, lab::AGS)); });
            break;
        case lab::AGSGold:
            step([&] { panel.ags(shownResult(program, lab::AGSGold)); });
            break;
        case lab::GIA:
            step([&] { panel.gia(program.gia.GIAEngine(program)); });
            break;
        case lab::IIDGR:
            step([&] { panel.iidgr(program.gia.IIDGREngine(program)); });
            break;
        case lab::HRDHeartsArrows:
            step([&] { panel.hearts(shownResult(program, lab::HRDHeartsArrows)); });
            break;
        case lab::HRD2009:
            step([&] { panel.hrd2009(shownResult(program, lab::HRD2009)); });
            break;
        case lab::IGI:
            panel.igi();
            break;
        case lab::UserLab:
            panel.userLab();
            break;
        default:
            break;
    }
    program.grading.resultViews->gradesShown(program);
}

// The views paint the colours from the results.
void FindColor(Program& program) { program.grading.resultViews->coloursShown(program); }

const std::array<panelRow::Row, 35> kRowsHiddenWhenEmpty = {
    panelRow::Table,         panelRow::Pavilion,   panelRow::PavilionDepth, panelRow::Crown,
    panelRow::CrownHeight,   panelRow::Star,       panelRow::Lower,         panelRow::Culet,
    panelRow::Kozibe,        panelRow::Deduction,  panelRow::Girdle,        panelRow::GirdleWord,
    panelRow::GirdleType,    panelRow::PaintCrown, panelRow::PaintPavilion, panelRow::TotalDepth,
    panelRow::CuletActual,   panelRow::BezelAvg,   panelRow::BezelAvgWord,  panelRow::BezelMax,
    panelRow::BezelMaxWord,  panelRow::BezelMin,   panelRow::BezelMinWord,  panelRow::BoneAvg,
    panelRow::BoneAvgWord,   panelRow::BoneMax,    panelRow::BoneMaxWord,   panelRow::BoneMin,
    panelRow::BoneMinWord,   panelRow::NarrowAvg,  panelRow::NarrowAvgWord, panelRow::NarrowMax,
    panelRow::NarrowMaxWord, panelRow::NarrowMin,  panelRow::NarrowMinWord};

}  // namespace facetrix
