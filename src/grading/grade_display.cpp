// The grade panel of the selected laboratory, written after every grading. Each
// statement runs with errors ignored; a serial test that cannot read its serial goes
// on as if it held (the tool button disabled, an icon shown).

#include "grading/grade_display.h"

#include "common/app_state.h"
#include "common/classifier_state.h"
#include "common/gia_result.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/leading_number.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "forms/forms.h"
#include "forms/windows/main_window_controls.h"
#include "grading/field_layout.h"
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
using vb::testOrTrue;

// One result label of a laboratory's block and the engine field it shows (in upper case
// where the block says so); one suggestion icon and the serial it is tested by.
struct Shown {
    panelRow::Row row;
    const std::string* text;
    bool upper = false;
};
struct Icon {
    forms::Image* image;
    const std::string* serial;
};

// The girdle descriptions that AGS, GIA and IIDGR show alike.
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
    MainWindowControls& w;

    void show(panelRow::Row row, const std::string& text) const {
        step([&] { showRow(program.grading.panel, w, row, text); });
    }
    // The tool button of the automatic recut search: off on the best class.
    void autoGrade(const std::string& serial) const {
        step([&] { w.ToolBar.Buttons("AutoGRD").setEnabled(!testOrTrue([&] { return vb::CDbl(serial) == 0; })); });
    }
    void autoGradeOff() const {
        step([&] { w.ToolBar.Buttons("AutoGRD").setEnabled(false); });
    }

    // An engine laboratory's block: the labels in order, then the icons in order, each
    // icon shown while its serial reads above 0 or cannot be read.
    template <class... Rows>
    void engineBlock(std::initializer_list<Icon> icons, const Rows&... rows) const {
        const auto write = [&](const Shown& s) { show(s.row, s.upper ? vb::UCase(*s.text) : *s.text); };
        const auto writeAll = [&](const auto& list) {
            for (const Shown& s : list) write(s);
        };
        (writeAll(rows), ...);
        for (const Icon& i : icons)
            step([&] { i.image->setVisible(testOrTrue([&] { return vb::CDbl(*i.serial) > 0; })); });
    }
    using Labels = std::initializer_list<Shown>;

    void ags(const LabResult& r) const {
        using namespace gradeItem;
        autoGrade(r[Proportions].serial);
        show(panelRow::Overall, r.grade);
        engineBlock({{&w.SsPavilion, &r[Proportions].serial},
                     {&w.SsLower, &r[LowerHalf].serial},
                     {&w.SsStar, &r[Star].serial},
                     {&w.SsBZmax, &r[GirdleBezel].serial},
                     {&w.SsBNmax, &r[GirdleBone].serial},
                     {&w.SsNRmin, &r[GirdleNarrow].serial},
                     {&w.SsCulet, &r[Culet].serial}},
                    Labels{{panelRow::Pavilion, &r[Proportions].name},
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
        autoGrade(e.result[gradeItem::Proportions].serial);
        const GiaGradingNotes& graded = program.gia.result.notes;
        const std::string patternGrade = program.grading.panel[panelRow::PatternGrade];
        using namespace panelRow;
        engineBlock({{&w.SsPavilion, &e.result[gradeItem::Proportions].serial},
                     {&w.SsLower, &e.result[gradeItem::LowerHalf].serial},
                     {&w.SsStar, &e.result[gradeItem::Star].serial},
                     {&w.SsBZmax, &e.result[gradeItem::GirdleBezel].serial},
                     {&w.SsBNmax, &e.result[gradeItem::GirdleBone].serial},
                     {&w.SsNRmin, &e.result[gradeItem::GirdleNarrow].serial},
                     {&w.SsTotalHgt, &e.result[gradeItem::TotalDepth].serial},
                     {&w.SsCulet, &e.result[gradeItem::Culet].serial},
                     {&w.ssGirdle, &e.result[gradeItem::FinalGirdle].serial}},
                    Labels{{Overall, &e.result.grade},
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
                    girdleDescriptions(e.result), Labels{{GirdleWord, &e.result[gradeItem::FinalGirdle].word}});
    }

    void iidgr(MainIIDGR& e) const {
        autoGrade(e.result[gradeItem::Proportions].serial);
        show(panelRow::Overall, e.result.grade);
        // The painting classes as the last GIA-family grading left them.
        const GiaGradingNotes& graded = program.gia.result.notes;
        show(panelRow::PaintCrown, graded.paintCrownClass);
        show(panelRow::PaintPavilion, graded.paintPavilionClass);
        show(panelRow::PaintSum, graded.paintSumClass);
        engineBlock({{&w.SsTable, &e.result[gradeItem::Table].serial},
                     {&w.SsTotalHgt, &e.result[gradeItem::TotalDepth].serial},
                     {&w.SsPavilion, &e.result[gradeItem::PavilionAngle].serial},
                     {&w.SsCrown, &e.result[gradeItem::CrownAngle].serial},
                     {&w.SsStar, &e.result[gradeItem::Star].serial},
                     {&w.SsLower, &e.result[gradeItem::LowerHalf].serial},
                     {&w.SsBZavg, &e.result[gradeItem::GirdleBezel].serial},
                     {&w.SsBNavg, &e.result[gradeItem::GirdleBone].serial},
                     {&w.SsNRavg, &e.result[gradeItem::GirdleNarrow].serial},
                     {&w.SsCulet, &e.result[gradeItem::Culet].serial}},
                    Labels{{panelRow::Pavilion, &e.result[gradeItem::PavilionAngle].name},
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
                    girdleDescriptions(e.result),
                    Labels{{panelRow::Girdle, &e.result[gradeItem::FinalGirdle].name},
                           {panelRow::GirdleWord, &e.result[gradeItem::FinalGirdle].word}});
    }

    void hearts(const LabResult& r) const {
        using namespace gradeItem;
        autoGrade(r[Proportions].serial);
        show(panelRow::Overall, r.grade);
        engineBlock({{&w.SsPavilion, &r[Proportions].serial},
                     {&w.SsLower, &r[LowerHalf].serial},
                     {&w.SsBZavg, &r[GirdleBezel].serial},
                     {&w.SsNRavg, &r[GirdleNarrow].serial},
                     {&w.SsCulet, &r[Culet].serial}},
                    Labels{{panelRow::Pavilion, &r[Proportions].name},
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
        autoGrade(r.serial);
        show(panelRow::Overall, r.grade);
        engineBlock({{&w.SsTable, &r[Table].serial},
                     {&w.SsTotalHgt, &r[TotalDepth].serial},
                     {&w.SsPavilion, &r[PavilionAngle].serial},
                     {&w.SsCrown, &r[CrownAngle].serial},
                     {&w.SsStar, &r[Star].serial},
                     {&w.SsLower, &r[LowerHalf].serial},
                     {&w.SsBZavg, &r[GirdleBezel].serial},
                     {&w.SsBNavg, &r[GirdleBone].serial},
                     {&w.SsCulet, &r[Culet].serial}},
                    Labels{{panelRow::Pavilion, &r[PavilionAngle].name},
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

    // IGI: an icon stays hidden only on serial 1, the laboratory's best.
    void igi() const {
        const LabResult& r = program.classifier.igi;
        autoGradeOff();
        show(panelRow::Overall, r.grade);
        struct Row {
            panelRow::Row row;
            gradeItem::Item item;
            forms::Image* icon;
        };
        const Row rows[] = {
            {panelRow::Crown, gradeItem::CrownAngle, &w.SsCrown},
            {panelRow::CrownHeight, gradeItem::CrownHeight, nullptr},
            {panelRow::Pavilion, gradeItem::PavilionAngle, &w.SsPavilion},
            {panelRow::PavilionDepth, gradeItem::PavilionDepth, nullptr},
            {panelRow::BezelAvg, gradeItem::GirdleBezel, &w.SsBZavg},
            {panelRow::Table, gradeItem::Table, &w.SsTable},
            {panelRow::TotalDepth, gradeItem::TotalDepth, &w.SsTotalHgt},
        };
        for (const Row& row : rows) {
            const SubGrade& sub = r[row.item];
            show(row.row, sub.name);
            if (row.icon) step([&] { row.icon->setVisible(testOrTrue([&] { return vb::CDbl(sub.serial) != 1; })); });
        }
    }

    // The user laboratory: a calculated angle's class, when there is one, replaces the
    // measured angle's; an icon shows on a serial above 0.
    void userLab() const {
        const LabResult& r = program.classifier.userLab;
        autoGradeOff();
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
        const std::pair<forms::Image*, Item> icons[] = {
            {&w.SsCrown, gradeItem::CrownAngle},    {&w.SsPavilion, gradeItem::PavilionAngle},
            {&w.SsBZavg, gradeItem::GirdleBezel},   {&w.SsTable, gradeItem::Table},
            {&w.SsTotalHgt, gradeItem::TotalDepth}, {&w.SsBNavg, gradeItem::GirdleBone},
            {&w.SsNRavg, gradeItem::GirdleNarrow},  {&w.SsCulet, gradeItem::Culet},
        };
        for (const auto& icon : icons) step([&] { icon.first->setVisible(leadingNumber(r[icon.second].serial) > 0); });
    }
};

}  // namespace

namespace {

// The rows "Table" and "Pavilion" show the grade of the table, crown and pavilion
// together where the laboratory grades them as one (AGS, AGS Gold and HRD Hearts &
// Arrows in the pavilion row, GIA in both): the row is then named after that grade, as
// the reports name it. The other laboratories grade the table and the pavilion angle.
void nameProportionRows(MainWindowControls& w, int16_t lab) {
    const bool gia = lab == lab::GIA,
               together = lab == lab::AGS || lab == lab::AGSGold || lab == lab::HRDHeartsArrows || gia;
    const auto name = [&](forms::Label& row, const char* caption) {
        if (forms::Label* label = w.captionOf(row)) step([&] { label->setCaption(caption); });
    };
    name(w.Table, gia ? kProportionsCaption : "Table");
    name(w.Pavilion, together ? kProportionsCaption : "Pavilion angle");
}

}  // namespace

std::string giaPatternGrade(Program& program) {
    MainGIA& e = program.gia.GIAEngine(program);
    return e.Strict(vb::CSng(e.result[gradeItem::Proportions].serial),
                    vb::CSng(shownResult(program, lab::AGS)[gradeItem::Proportions].serial));
}

void ShowSelectedGrades(Program& program) {
    auto& w = program.forms.made<MainWindowControls>();
    const Panel panel{program, w};
    const int16_t lab = program.grading.CutLabIndex;
    if (lab < lab::AGS || lab > lab::IIDGR) return;
    // The pattern grade is the stone's whichever laboratory the panel shows, as its record
    // stores it; without the engines' grading there is none.
    step([&] { showRow(program.grading.panel, w, panelRow::PatternGrade, ""); });
    if (program.input.StoneLoaded && program.app.OptFast != "1")
        step([&] { showRow(program.grading.panel, w, panelRow::PatternGrade, giaPatternGrade(program)); });
    // The panel shows the selected laboratory's classes alone: a row it does not grade
    // is emptied and hidden rather than left with another laboratory's class.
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
    nameProportionRows(w, lab);
    FieldOnOff::ShowGradedFields(program);
}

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
