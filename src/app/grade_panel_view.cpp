// The grade panel of the selected laboratory on the main window, shown after every
// grading. Each statement runs with errors ignored; a serial test that cannot read its
// serial goes on as if it held (the tool button disabled, an icon shown).

#include "app/grade_panel_view.h"

#include "app/field_layout_view.h"
#include "common/classifier_state.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/leading_number.h"
#include "common/result_panel.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
#include "forms/forms.h"
#include "forms/windows/main_window_controls.h"
#include "grading/grading_dispatch.h"
#include "grading/lab_results.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace facetrix {

namespace {

using vb::step;
using vb::testOrTrue;

// One range icon and the serial it is tested by.
struct Icon {
    forms::Image* image;
    const std::string* serial;
};

struct Icons {
    MainWindowControls& w;
    // Whether the grading graded the laboratory: one it left out shows no icon, and its
    // automatic recut is off.
    bool graded = true;

    // The tool button of the automatic recut search: off on the best class.
    void autoGrade(const std::string& serial) const {
        step([&] {
            w.ToolBar.Buttons("AutoGRD").setEnabled(graded && !testOrTrue([&] { return vb::CDbl(serial) == 0; }));
        });
    }
    void autoGradeOff() const {
        step([&] { w.ToolBar.Buttons("AutoGRD").setEnabled(false); });
    }
    // An engine laboratory's icons in order, each shown while its serial reads above 0 or
    // cannot be read.
    void engine(std::initializer_list<Icon> icons) const {
        for (const Icon& i : icons)
            step([&] { i.image->setVisible(graded && testOrTrue([&] { return vb::CDbl(*i.serial) > 0; })); });
    }

    void ags(const LabResult& r) const {
        using namespace gradeItem;
        autoGrade(r[Proportions].serial);
        engine({{&w.SsPavilion, &r[Proportions].serial},
                {&w.SsLower, &r[LowerHalf].serial},
                {&w.SsStar, &r[Star].serial},
                {&w.SsBZmax, &r[GirdleBezel].serial},
                {&w.SsBNmax, &r[GirdleBone].serial},
                {&w.SsNRmin, &r[GirdleNarrow].serial},
                {&w.SsCulet, &r[Culet].serial}});
    }

    void gia(const MainGIA& e) const {
        using namespace gradeItem;
        autoGrade(e.result[Proportions].serial);
        engine({{&w.SsPavilion, &e.result[Proportions].serial},
                {&w.SsLower, &e.result[LowerHalf].serial},
                {&w.SsStar, &e.result[Star].serial},
                {&w.SsBZmax, &e.result[GirdleBezel].serial},
                {&w.SsBNmax, &e.result[GirdleBone].serial},
                {&w.SsNRmin, &e.result[GirdleNarrow].serial},
                {&w.SsTotalHgt, &e.result[TotalDepth].serial},
                {&w.SsCulet, &e.result[Culet].serial},
                {&w.ssGirdle, &e.result[FinalGirdle].serial}});
    }

    void iidgr(const MainIIDGR& e) const {
        using namespace gradeItem;
        autoGrade(e.result[Proportions].serial);
        engine({{&w.SsTable, &e.result[Table].serial},
                {&w.SsTotalHgt, &e.result[TotalDepth].serial},
                {&w.SsPavilion, &e.result[PavilionAngle].serial},
                {&w.SsCrown, &e.result[CrownAngle].serial},
                {&w.SsStar, &e.result[Star].serial},
                {&w.SsLower, &e.result[LowerHalf].serial},
                {&w.SsBZavg, &e.result[GirdleBezel].serial},
                {&w.SsBNavg, &e.result[GirdleBone].serial},
                {&w.SsNRavg, &e.result[GirdleNarrow].serial},
                {&w.SsCulet, &e.result[Culet].serial}});
    }

    void hearts(const LabResult& r) const {
        using namespace gradeItem;
        autoGrade(r[Proportions].serial);
        engine({{&w.SsPavilion, &r[Proportions].serial},
                {&w.SsLower, &r[LowerHalf].serial},
                {&w.SsBZavg, &r[GirdleBezel].serial},
                {&w.SsNRavg, &r[GirdleNarrow].serial},
                {&w.SsCulet, &r[Culet].serial}});
    }

    void hrd2009(const LabResult& r) const {
        using namespace gradeItem;
        autoGrade(r.serial);
        engine({{&w.SsTable, &r[Table].serial},
                {&w.SsTotalHgt, &r[TotalDepth].serial},
                {&w.SsPavilion, &r[PavilionAngle].serial},
                {&w.SsCrown, &r[CrownAngle].serial},
                {&w.SsStar, &r[Star].serial},
                {&w.SsLower, &r[LowerHalf].serial},
                {&w.SsBZavg, &r[GirdleBezel].serial},
                {&w.SsBNavg, &r[GirdleBone].serial},
                {&w.SsCulet, &r[Culet].serial}});
    }

    // IGI: an icon stays hidden only on serial 1, the laboratory's best.
    void igi(const LabResult& r) const {
        autoGradeOff();
        const std::pair<forms::Image*, gradeItem::Item> icons[] = {
            {&w.SsCrown, gradeItem::CrownAngle},    {&w.SsPavilion, gradeItem::PavilionAngle},
            {&w.SsBZavg, gradeItem::GirdleBezel},   {&w.SsTable, gradeItem::Table},
            {&w.SsTotalHgt, gradeItem::TotalDepth},
        };
        for (const auto& icon : icons)
            step([&] {
                icon.first->setVisible(graded && testOrTrue([&] { return vb::CDbl(r[icon.second].serial) != 1; }));
            });
    }

    // The user laboratory: an icon shows on a serial above 0.
    void userLab(const LabResult& r) const {
        autoGradeOff();
        const std::pair<forms::Image*, gradeItem::Item> icons[] = {
            {&w.SsCrown, gradeItem::CrownAngle},    {&w.SsPavilion, gradeItem::PavilionAngle},
            {&w.SsBZavg, gradeItem::GirdleBezel},   {&w.SsTable, gradeItem::Table},
            {&w.SsTotalHgt, gradeItem::TotalDepth}, {&w.SsBNavg, gradeItem::GirdleBone},
            {&w.SsNRavg, gradeItem::GirdleNarrow},  {&w.SsCulet, gradeItem::Culet},
        };
        for (const auto& icon : icons) step([&] { icon.first->setVisible(leadingNumber(r[icon.second].serial) > 0); });
    }
};

// The rows "Table" and "Pavilion" show the grade of the table, crown and pavilion
// together where the laboratory grades them as one (AGS, AGS Gold and HRD Hearts &
// Arrows in the pavilion row, GIA in both): the row is then named after that grade, as
// the reports name it. GIA shows it twice, at the first and at the second phase of its
// grading, and the two rows say which. The other laboratories grade the table and the
// pavilion angle.
void nameProportionRows(MainWindowControls& w, int16_t lab) {
    const bool gia = lab == lab::GIA,
               together = lab == lab::AGS || lab == lab::AGSGold || lab == lab::HRDHeartsArrows || gia;
    const auto name = [&](forms::Label& row, const std::string& caption) {
        if (forms::Label* label = w.captionOf(row)) step([&] { label->setCaption(caption); });
    };
    const std::string proportions = kProportionsCaption;
    name(w.Table, gia ? proportions + " (1)" : "Table");
    name(w.Pavilion, gia ? proportions + " (2)" : together ? proportions : "Pavilion angle");
}

}  // namespace

void showGrades(Program& program) {
    auto& w = program.forms.made<MainWindowControls>();
    const int16_t lab = program.grading.CutLabIndex;
    if (lab < lab::AGS || lab > lab::IIDGR) return;
    for (int row = 0; row <= panelRow::PatternGrade; ++row) {
        const auto r = static_cast<panelRow::Row>(row);
        step([&] { panelLabel(w, r).setCaption(program.grading.panel[r]); });
    }
    const Icons icons{w, dispatchGrades(program, lab)};
    switch (lab) {
        case lab::AGS:
        case lab::AGSGold:
            step([&] { icons.ags(shownResult(program, lab)); });
            break;
        case lab::GIA:
            step([&] { icons.gia(program.gia.GIAEngine(program)); });
            break;
        case lab::IIDGR:
            step([&] { icons.iidgr(program.gia.IIDGREngine(program)); });
            break;
        case lab::HRDHeartsArrows:
            step([&] { icons.hearts(shownResult(program, lab::HRDHeartsArrows)); });
            break;
        case lab::HRD2009:
            step([&] { icons.hrd2009(shownResult(program, lab::HRD2009)); });
            break;
        case lab::IGI:
            icons.igi(program.classifier.igi);
            break;
        case lab::UserLab:
            icons.userLab(program.classifier.userLab);
            break;
        default:
            break;
    }
    nameProportionRows(w, lab);
    showGradedFields(program, w);
}

}  // namespace facetrix
