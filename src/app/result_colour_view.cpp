// The class colours of the selected laboratory painted on its result labels and on the
// parameter boxes whose values decided them. Every sub-grade label starts plain, so none
// keeps the colour of another laboratory or an earlier grade; a colour text that is no
// number leaves its control plain. The cut grade and pattern labels take GIA's colours on
// GIA's tab only and keep them under the other tabs. With "Disable Color" (Tools menu)
// checked, every coloured control takes its plain look: boxes white, labels the button
// face.

#include "app/result_colour_view.h"

#include "app/field_layout_view.h"
#include "common/gia_result.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/symmetry_state.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "forms/forms.h"
#include "forms/text_box.h"
#include "forms/windows/main_window_controls.h"
#include "grading/lab_results.h"
#include "input/input_state.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

#include <string>
#include <utility>
#include <vector>

namespace facetrix {

namespace {

// The fixed mark of the fields that IGI and the user laboratory grade.
constexpr forms::Color kRuleTableMark = forms::rgb(216, 254, 236);

// One painting: a control and the colour text of its source.
using Paint = std::pair<forms::Control*, std::string>;

constexpr forms::Color kWhite = forms::rgb(255, 255, 255);

// Paints the class colours, or the plain look while the colours are disabled.
class Painter {
public:
    explicit Painter(bool plain) : plain_(plain) {}

    // One control; colourOf may fail (a colour text that is no number), and then the
    // control stays as it was.
    template <typename ColourOf>
    void colour(forms::Control& control, ColourOf colourOf) const {
        vb::step([&] {
            const bool box = dynamic_cast<forms::TextBox*>(&control) != nullptr;
            control.setBackColor(plain_ ? (box ? kWhite : forms::SystemColors::ButtonFace) : colourOf());
        });
    }
    // Each control with the number of its colour text. An empty text is no colour (a
    // sub-grade the laboratory does not grade, or whose value no band holds): the control
    // stays as it was, plain, and nothing has failed.
    void operator()(const std::vector<Paint>& paints) const {
        for (const Paint& p : paints) {
            if (!plain_ && p.second.empty()) continue;
            colour(*p.first, [&] { return static_cast<forms::Color>(vb::CLng(p.second)); });
        }
    }

private:
    bool plain_;
};

// AGS paints the spread with its own colour, AGS Gold with its spread class's.
std::vector<Paint> agsPaints(MainWindowControls& w, const LabResult& r) {
    using namespace gradeItem;
    auto& b = w.TeBox;
    const std::string& deduction = r.lab == lab::AGSGold ? r[Spread].colour : r[Spread].wordColour;
    return {{&w.Pavilion, r[Proportions].colour},
            {&w.Lower, r[LowerHalf].colour},
            {&w.Star, r[Star].colour},
            {&w.BZmax, r[GirdleBezel].colour},
            {&w.BNmax, r[GirdleBone].colour},
            {&w.NRmin, r[GirdleNarrow].colour},
            {&w.Culet, r[Culet].colour},
            {&w.CuletDesc, r[Culet].wordColour},
            {&w.Deduction, deduction},
            {&w.GirdleDesc, r[FinalGirdle].colour},
            {&b[2], r[Proportions].colour},
            {&b[4], r[Proportions].colour},
            {&b[7], r[Proportions].colour},
            {&b[10], r[LowerHalf].colour},
            {&b[11], r[Star].colour},
            {&b[16], r[GirdleBezel].colour},
            {&b[22], r[GirdleBone].colour},
            {&b[26], r[GirdleNarrow].colour},
            {&b[33], r[Culet].colour},
            {&b[34], r[Culet].colour},
            {&b[35], deduction}};
}

// What the GIA and IIDGR columns share.
std::vector<Paint> giaFamilyPaints(MainWindowControls& w, const GiaFamilyEngine& e) {
    auto& b = w.TeBox;
    return {{&w.Lower, e.result[gradeItem::LowerHalf].colour},
            {&w.Star, e.result[gradeItem::Star].colour},
            {&w.BZavg, e.result[gradeItem::GirdleThickness].colour},
            {&w.BZmax, e.result[gradeItem::GirdleBezel].colour},
            {&w.BNmax, e.result[gradeItem::GirdleBone].colour},
            {&w.NRmin, e.result[gradeItem::GirdleNarrow].colour},
            {&w.TotalHgt, e.result[gradeItem::TotalDepth].colour},
            {&w.GiaTotalHgt, e.result[gradeItem::TotalDepthGia].colour},
            {&w.Culet, e.result[gradeItem::Culet].colour},
            {&w.CuletDesc, e.result[gradeItem::Culet].wordColour},
            {&w.Deduction, e.result[gradeItem::Spread].colour},
            {&w.GirdleDesc, e.result[gradeItem::FinalGirdle].colour},
            {&w.DIG_PAINT_CRN, e.result[gradeItem::PaintCrown].colour},
            {&w.DIG_PAINT_PAV, e.result[gradeItem::PaintPavilion].colour},
            {&w.DIG_PAINT_SUM, e.result[gradeItem::PaintSum].colour},
            {&b[11], e.result[gradeItem::Star].colour},
            {&b[16], e.result[gradeItem::GirdleBezel].colour},
            {&b[22], e.result[gradeItem::GirdleBone].colour},
            {&b[26], e.result[gradeItem::GirdleNarrow].colour},
            {&b[31], e.result[gradeItem::TotalDepth].colour},
            {&b[33], e.result[gradeItem::Culet].colour},
            {&b[43], e.result[gradeItem::LowerHalf].colour}};
}

void giaColours(Program& program, MainWindowControls& w, const Painter& paint) {
    const MainGIA& e = program.gia.GIAEngine(program);
    auto& b = w.TeBox;
    paint(
        {{&w.Table, e.result[gradeItem::Proportions].colour}, {&w.Pavilion, e.result[gradeItem::Proportions].colour}});
    // The girdle class as the engine coloured it when it graded.
    const vb::Variant& girdle = program.gia.result.notes.girdleColour;
    if (!girdle.isEmpty()) paint.colour(w.Girdle, [&] { return static_cast<forms::Color>(girdle.toNumber()); });
    paint(giaFamilyPaints(w, e));
    paint({{&w.FWGrd, e.result[gradeItem::GirdleThickness].colour},
           {&w.FWTht, e.result[gradeItem::TotalDepthGia].colour},
           {&w.aSYM, program.symmetry.SymGradeColor},
           {&w.FinalGrade, e.result.colour}});
    if (!e.StrictColor.isEmpty())
        paint.colour(w.pat_grade, [&] { return static_cast<forms::Color>(vb::CLng(e.StrictColor.toNumber())); });
    paint({{&b[2], e.result[gradeItem::Proportions].colour},
           {&b[4], e.result[gradeItem::Proportions].colour},
           {&b[7], e.result[gradeItem::Proportions].colour},
           {&b[30], e.result[gradeItem::GirdleWavy].colour},
           {&b[35], e.result[gradeItem::Spread].colour},
           {&b[47], e.result[gradeItem::PaintCrown].colour},
           {&b[48], e.result[gradeItem::PaintPavilion].colour},
           {&b[53], e.result[gradeItem::PaintSum].colour}});
}

void iidgrColours(Program& program, MainWindowControls& w, const Painter& paint) {
    const MainIIDGR& e = program.gia.IIDGREngine(program);
    paint({{&w.Pavilion, e.result[gradeItem::PavilionAngle].colour},
           {&w.Girdle, e.result[gradeItem::GirdleType].wordColour},
           {&w.Girdle, e.result[gradeItem::FinalGirdle].colour},
           {&w.GirdleType, e.result[gradeItem::GirdleWavy].colour}});
    paint(giaFamilyPaints(w, e));
}

void heartsColours(Program& program, MainWindowControls& w, const Painter& paint) {
    using namespace gradeItem;
    const LabResult& r = shownResult(program, lab::HRDHeartsArrows);
    auto& b = w.TeBox;
    paint({{&w.Pavilion, r[Proportions].colour},
           {&w.Lower, r[LowerHalf].colour},
           {&w.BZavg, r[GirdleBezel].colour},
           {&w.NRavg, r[GirdleNarrow].colour},
           {&w.Culet, r[Culet].colour},
           {&b[2], r[Proportions].colour},
           {&b[4], r[Proportions].colour},
           {&b[7], r[Proportions].colour},
           {&b[10], r[LowerHalf].colour},
           {&b[12], r[GirdleBezel].colour},
           {&b[24], r[GirdleNarrow].colour},
           {&b[33], r[Culet].colour}});
}

void hrd2009Colours(Program& program, MainWindowControls& w, const Painter& paint) {
    using namespace gradeItem;
    const LabResult& r = shownResult(program, lab::HRD2009);
    auto& b = w.TeBox;
    paint({{&w.Table, r[Table].colour},
           {&w.Crown, r[CrownAngle].colour},
           {&w.CrownHgt, r[CrownHeight].colour},
           {&w.Pavilion, r[PavilionAngle].colour},
           {&w.PavilionDpt, r[PavilionDepth].colour},
           {&w.Lower, r[LowerHalf].colour},
           {&w.Star, r[Star].colour},
           {&w.BZavg, r[GirdleBezel].colour},
           {&w.BNavg, r[GirdleBone].colour},
           {&w.TotalHgt, r[TotalDepth].colour},
           {&w.Culet, r[Culet].colour},
           {&w.Girdle, r[SumAB].colour},
           {&w.FishEye, r[FishEye].colour},
           {&w.Kozibe, r[Kozibe].colour},
           {&w.TxtSumAB, r[SumAB].colour},
           {&b[2], r[Table].colour},
           {&b[4], r[PavilionAngle].colour},
           {&b[5], r[PavilionDepth].colour},
           {&b[7], r[CrownAngle].colour},
           {&b[8], r[CrownHeight].colour},
           {&b[10], r[LowerHalf].colour},
           {&b[11], r[Star].colour},
           {&b[12], r[GirdleBezel].colour},
           {&b[18], r[GirdleBone].colour},
           {&b[31], r[TotalDepth].colour},
           {&b[33], r[Culet].colour},
           {&b[45], r[FishEye].colour},
           {&b[46], r[Kozibe].colour}});
    vb::step([&] { w.TxtSumAB.setText(r[SumAB].value + "%"); });
}

// IGI and the user laboratory: their graded fields marked, whatever the grade.
void ruleTableMarks(MainWindowControls& w, bool userLab, const std::string& lgm, const Painter& paint) {
    auto& b = w.TeBox;
    std::vector<forms::Control*> marked = {&w.Table, &w.Crown,    &w.CrownHgt, &w.Pavilion, &w.PavilionDpt,
                                           &w.BZavg, &w.TotalHgt, &b[2],       &b[4],       &b[5],
                                           &b[7],    &b[8],       &b[12],      &b[31]};
    if (userLab) {
        marked.insert(marked.end(), {&w.Lower, &w.Star, &w.BNavg, &w.NRavg, &w.Culet, &w.Girdle, &w.TxtSumAB, &b[10],
                                     &b[11], &b[18], &b[24], &b[33]});
    }
    for (forms::Control* control : marked) paint.colour(*control, [] { return kRuleTableMark; });
    if (userLab) w.TxtSumAB.setText(lgm + "%");
}

}  // namespace

void showResultColours(Program& program) {
    auto& w = program.forms.made<MainWindowControls>();
    const bool plain = w.MnuEnableColor.Checked();
    for (auto& box : w.TeBox) box.setBackColor(kWhite);
    const int16_t lab = program.grading.CutLabIndex;
    if (lab >= lab::AGS && lab <= lab::IIDGR) {
        for (forms::Label* label : gradeFieldLabels(w)) label->setBackColor(forms::SystemColors::ButtonFace);
        if (plain) {
            for (forms::Label* label : {&w.FinalGrade, &w.pat_grade})
                label->setBackColor(forms::SystemColors::ButtonFace);
            for (forms::TextBox* box : {&w.aSYM, &w.FWGrd, &w.FWTht, &w.TxtSumAB}) box->setBackColor(kWhite);
        }
    }
    const Painter paint(plain);
    switch (lab) {
        case lab::AGS:
        case lab::AGSGold:
            paint(agsPaints(w, shownResult(program, lab)));
            break;
        case lab::GIA:
            giaColours(program, w, paint);
            break;
        case lab::IIDGR:
            iidgrColours(program, w, paint);
            break;
        case lab::HRDHeartsArrows:
            heartsColours(program, w, paint);
            break;
        case lab::HRD2009:
            hrd2009Colours(program, w, paint);
            break;
        case lab::IGI:
            ruleTableMarks(w, false, program.input.LgmValue, paint);
            break;
        case lab::UserLab:
            ruleTableMarks(w, true, program.input.LgmValue, paint);
            break;
        default:
            break;
    }
    program.forms.refreshAfterRoad(w);
}

}  // namespace facetrix
