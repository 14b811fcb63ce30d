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
#include "engines/gia/main_window_labels.h"
#include "forms/forms.h"
#include "forms/windows/frmgrading.h"
#include "grading/field_layout.h"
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
    forms::Label* label;
    const std::string* text;
    bool upper = false;
};
struct Icon {
    forms::Image* image;
    const std::string* serial;
};

// The girdle descriptions that AGS, GIA and IIDGR show alike.
template <class Engine>
std::array<Shown, 6> girdleDescriptions(frmgrading& w, const Engine& e) {
    return {{{&w.BZminDesc, &e.BezelMinDesc},
             {&w.BZmaxDesc, &e.BezelMaxDesc},
             {&w.BNminDesc, &e.BoneMinDesc},
             {&w.BNmaxDesc, &e.BoneMaxDesc},
             {&w.NRminDesc, &e.NarrowMinDesc},
             {&w.NRmaxDesc, &e.NarrowMaxDesc}}};
}

struct Panel {
    Program& program;
    frmgrading& w;

    void show(forms::Label& label, const std::string& text) const {
        step([&] { label.setCaption(text); });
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
        const auto write = [&](const Shown& s) { show(*s.label, s.upper ? vb::UCase(*s.text) : *s.text); };
        const auto writeAll = [&](const auto& list) {
            for (const Shown& s : list) write(s);
        };
        (writeAll(rows), ...);
        for (const Icon& i : icons)
            step([&] { i.image->setVisible(testOrTrue([&] { return vb::CDbl(*i.serial) > 0; })); });
    }
    using Labels = std::initializer_list<Shown>;

    void ags(AgsEngineCore& e, const std::string& overall) const {
        autoGrade(e.ClassAGS);
        show(w.FinalGrade, overall);
        engineBlock({{&w.SsPavilion, &e.ClassAGS},
                     {&w.SsLower, &e.LowerSerial},
                     {&w.SsStar, &e.StarSerial},
                     {&w.SsBZmax, &e.BezelSerial},
                     {&w.SsBNmax, &e.BoneSerial},
                     {&w.SsNRmin, &e.NarrowSerial},
                     {&w.SsCulet, &e.CuletSerial}},
                    Labels{{&w.Pavilion, &e.TBCClass},
                           {&w.Lower, &e.LowerClass},
                           {&w.Star, &e.StarClass},
                           {&w.BZmax, &e.BezelClass},
                           {&w.BNmax, &e.BoneClass},
                           {&w.NRmin, &e.NarrowClass},
                           {&w.Culet, &e.CuletClass},
                           {&w.CuletDesc, &e.CuletDesc, true},
                           {&w.Deduction, &e.Deduction}},
                    girdleDescriptions(w, e), Labels{{&w.GirdleDesc, &e.FinalGrdDesc}});
    }

    // The panel rows the GIA-family engines graded themselves, as they left them.
    void engineRows(std::initializer_list<std::pair<forms::Label*, const char*>> rows) const {
        const GiaMainWindow& graded = giaWindow(program);
        for (const auto& [label, name] : rows) show(*label, graded.caption(name));
    }

    // GIA's panel as the engines left it; the program keeps it while the panel shows it.
    GiaPanel giaPanel(const MainGIA& e) const {
        const GiaGradingNotes& graded = program.gia.result.notes;
        GiaPanel p;
        p.overall = program.gia.igClass;
        p.proportions = e.TBCClass;
        p.pavilion = graded.gridClass;
        p.girdle = graded.girdleClass;
        p.pavilionDepth = w.pat_grade.Caption();
        p.lower = e.LowerClass;
        p.star = e.StarClass;
        p.paintCrown = e.DIG_PAINT_CRNClass;
        p.paintPavilion = e.DIG_PAINT_PAVClass;
        p.paintSum = e.DIG_PAINT_SUMClass;
        p.girdleThickness = e.shownGirdleThicknessClass;
        p.bezelMax = e.shownBezelClass;
        p.boneMax = e.shownBoneClass;
        p.narrowMin = e.shownNarrowClass;
        p.girdleType = e.shownDigPaintClass;
        p.girdleTypeWord = e.shownGirdleTypeWord;
        p.totalDepth = e.shownTotalDepthClass;
        p.totalDepthGia = e.shownTotalDepthGiaClass;
        p.culet = e.shownCuletClass;
        p.culetWord = vb::UCase(e.CuletDesc);
        p.spread = e.SpreadClass;
        p.bezelMinWord = e.BezelMinDesc;
        p.bezelMaxWord = e.BezelMaxDesc;
        p.boneMinWord = e.BoneMinDesc;
        p.boneMaxWord = e.BoneMaxDesc;
        p.narrowMinWord = e.NarrowMinDesc;
        p.narrowMaxWord = e.NarrowMaxDesc;
        p.girdleWord = e.FinalGrdDesc;
        return p;
    }

    void gia(MainGIA& e) const {
        autoGrade(e.ClassGIA);
        const GiaPanel& p = program.gia.result.panel.emplace(giaPanel(e));
        engineBlock({{&w.SsPavilion, &e.ClassGIA},
                     {&w.SsLower, &e.LowerSerial},
                     {&w.SsStar, &e.StarSerial},
                     {&w.SsBZmax, &e.BezelSerial},
                     {&w.SsBNmax, &e.BoneSerial},
                     {&w.SsNRmin, &e.NarrowSerial},
                     {&w.SsTotalHgt, &e.TotalDepthSerial},
                     {&w.SsCulet, &e.CuletSerial},
                     {&w.ssGirdle, &e.FinalGrdDescID}},
                    Labels{{&w.FinalGrade, &p.overall},
                           {&w.Table, &p.proportions},
                           {&w.Pavilion, &p.pavilion},
                           {&w.Girdle, &p.girdle},
                           {&w.PavilionDpt, &p.pavilionDepth},
                           {&w.Lower, &p.lower},
                           {&w.Star, &p.star},
                           {&w.DIG_PAINT_CRN, &p.paintCrown},
                           {&w.DIG_PAINT_PAV, &p.paintPavilion},
                           {&w.DIG_PAINT_SUM, &p.paintSum},
                           {&w.BZavg, &p.girdleThickness},
                           {&w.BZmax, &p.bezelMax},
                           {&w.BNmax, &p.boneMax},
                           {&w.NRmin, &p.narrowMin},
                           {&w.GirdleType, &p.girdleType},
                           {&w.GirdleTypeDesc, &p.girdleTypeWord},
                           {&w.TotalHgt, &p.totalDepth},
                           {&w.GiaTotalHgt, &p.totalDepthGia},
                           {&w.Culet, &p.culet},
                           {&w.CuletDesc, &p.culetWord},
                           {&w.Deduction, &p.spread},
                           {&w.BZminDesc, &p.bezelMinWord},
                           {&w.BZmaxDesc, &p.bezelMaxWord},
                           {&w.BNminDesc, &p.boneMinWord},
                           {&w.BNmaxDesc, &p.boneMaxWord},
                           {&w.NRminDesc, &p.narrowMinWord},
                           {&w.NRmaxDesc, &p.narrowMaxWord},
                           {&w.GirdleDesc, &p.girdleWord}});
    }

    void iidgr(MainIIDGR& e) const {
        autoGrade(e.ClassGIA);
        show(w.FinalGrade, program.grading.iidgrClass);
        engineRows({{&w.DIG_PAINT_CRN, "DIG_PAINT_CRN"},
                    {&w.DIG_PAINT_PAV, "DIG_PAINT_PAV"},
                    {&w.DIG_PAINT_SUM, "DIG_PAINT_SUM"}});
        engineBlock({{&w.SsTable, &e.TableSerial},
                     {&w.SsTotalHgt, &e.TotalDepthSerial},
                     {&w.SsPavilion, &e.PavlionAngleSerial},
                     {&w.SsCrown, &e.CrownAngleSerial},
                     {&w.SsStar, &e.StarSerial},
                     {&w.SsLower, &e.LowerSerial},
                     {&w.SsBZavg, &e.GirdleSerial},
                     {&w.SsBNavg, &e.BoneSerial},
                     {&w.SsNRavg, &e.NarrowSerial},
                     {&w.SsCulet, &e.CuletSerial}},
                    Labels{{&w.Pavilion, &e.PavlionAngleClass},
                           {&w.Crown, &e.CrownAngleClass},
                           {&w.CrownHgt, &e.CrownHeightClass},
                           {&w.Table, &e.TableClass},
                           {&w.TotalHgt, &e.TotalDepthClass},
                           {&w.Lower, &e.LowerClass},
                           {&w.Star, &e.StarClass},
                           {&w.BZavg, &e.BezelClass},
                           {&w.NRmin, &e.NarrowClass},
                           {&w.BNmax, &e.BoneClass},
                           {&w.Culet, &e.CuletClass},
                           {&w.CuletDesc, &e.CuletDesc, true}},
                    girdleDescriptions(w, e), Labels{{&w.Girdle, &e.FinalGrdClass}, {&w.GirdleDesc, &e.FinalGrdDesc}});
    }

    void hearts(MainHA& e) const {
        autoGrade(e.ClassGIA);
        show(w.FinalGrade, program.grading.haClass);
        engineBlock({{&w.SsPavilion, &e.ClassGIA},
                     {&w.SsLower, &e.LowerSerial},
                     {&w.SsBZavg, &e.BezelSerial},
                     {&w.SsNRavg, &e.NarrowSerial},
                     {&w.SsCulet, &e.CuletSerial}},
                    Labels{{&w.Pavilion, &e.TBCClass},
                           {&w.Lower, &e.LowerClass},
                           {&w.BZavg, &e.BezelClass},
                           {&w.BZavgDesc, &e.BezelDesc, true},
                           {&w.NRavg, &e.NarrowClass},
                           {&w.NRavgDesc, &e.NarrowDesc, true},
                           {&w.Culet, &e.CuletClass},
                           {&w.CuletDesc, &e.CuletDesc, true}});
    }

    void hrd2009(MainHRD2009& e) const {
        autoGrade(e.ClassHRD09);
        step([&] { w.FinalGrade.setCaption(e.HRD09Class()); });
        engineBlock({{&w.SsTable, &e.TableSerial},
                     {&w.SsTotalHgt, &e.TotalDepthSerial},
                     {&w.SsPavilion, &e.PavlionAngleSerial},
                     {&w.SsCrown, &e.CrownAngleSerial},
                     {&w.SsStar, &e.StarSerial},
                     {&w.SsLower, &e.HalvesSerial},
                     {&w.SsBZavg, &e.GirdleSerial},
                     {&w.SsBNavg, &e.BoneSerial},
                     {&w.SsCulet, &e.CuletSerial}},
                    Labels{{&w.Pavilion, &e.PavlionAngleClass},
                           {&w.PavilionDpt, &e.PavlionDepthClass},
                           {&w.Crown, &e.CrownAngleClass},
                           {&w.CrownHgt, &e.CrownHeightClass},
                           {&w.Table, &e.TableClass},
                           {&w.Star, &e.StarClass},
                           {&w.Lower, &e.HalvesClass},
                           {&w.BZavg, &e.GirdleClass},
                           {&w.BZavgDesc, &e.GirdleDesc, true},
                           {&w.BNavg, &e.BoneClass},
                           {&w.BNavgDesc, &e.BoneDesc, true},
                           {&w.TotalHgt, &e.TotalDepthClass},
                           {&w.Culet, &e.CuletClass},
                           {&w.CuletDesc, &e.CuletDesc, true},
                           {&w.FishEye, &e.FishEyeClass},
                           {&w.Kozibe, &e.KozibeClass},
                           {&w.Girdle, &e.SumABClass}});
    }

    // IGI: an icon stays hidden only on serial 1, the laboratory's best.
    void igi() const {
        const auto& m = program.classifier.IgiClassMatrix;
        autoGradeOff();
        show(w.FinalGrade, program.classifier.cnvClass1);
        const std::pair<forms::Label*, forms::Image*> rows[] = {
            {&w.Crown, &w.SsCrown}, {&w.CrownHgt, nullptr}, {&w.Pavilion, &w.SsPavilion}, {&w.PavilionDpt, nullptr},
            {&w.BZavg, &w.SsBZavg}, {&w.Table, &w.SsTable}, {&w.TotalHgt, &w.SsTotalHgt},
        };
        for (std::size_t r = 0; r < std::size(rows); ++r) {
            show(*rows[r].first, m[r][3]);
            if (rows[r].second)
                step([&] { rows[r].second->setVisible(testOrTrue([&] { return vb::CDbl(m[r][2]) != 1; })); });
        }
    }

    // The user laboratory: a calculated angle's class, when there is one, replaces the
    // measured angle's; an icon shows on a serial above 0.
    void userLab() const {
        const auto& m = program.classifier.UserLabClassMatrix;
        autoGradeOff();
        show(w.FinalGrade, program.classifier.cnvClass2);
        const auto either = [&](forms::Label& label, std::size_t measured, std::size_t calculated) {
            if (!m[measured][3].empty()) show(label, m[measured][3]);
            if (!m[calculated][3].empty()) show(label, m[calculated][3]);
        };
        either(w.Crown, 0, 13);
        show(w.CrownHgt, m[1][3]);
        either(w.Pavilion, 2, 14);
        show(w.PavilionDpt, m[3][3]);
        show(w.BZavg, m[4][3]);
        show(w.Table, m[7][3]);
        show(w.TotalHgt, m[8][3]);
        const std::pair<forms::Image*, std::size_t> icons[] = {
            {&w.SsCrown, 0},    {&w.SsPavilion, 2}, {&w.SsBZavg, 4}, {&w.SsTable, 7},
            {&w.SsTotalHgt, 8}, {&w.SsBNavg, 5},    {&w.SsNRavg, 6}, {&w.SsCulet, 9},
        };
        for (const auto& icon : icons) step([&] { icon.first->setVisible(leadingNumber(m[icon.second][2]) > 0); });
    }
};

}  // namespace

namespace {

// The rows "Table" and "Pavilion" show the grade of the table, crown and pavilion
// together where the laboratory grades them as one (AGS, AGS Gold and HRD Hearts &
// Arrows in the pavilion row, GIA in both): the row is then named after that grade, as
// the reports name it. The other laboratories grade the table and the pavilion angle.
void nameProportionRows(frmgrading& w, int16_t lab) {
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
    return e.Strict(vb::CSng(e.ClassGIA), vb::CSng(program.engines.AGSEngine().ClassAGS));
}

void ShowSelectedGrades(Program& program) {
    auto& w = program.forms.made<frmgrading>();
    const Panel panel{program, w};
    const int16_t lab = program.grading.CutLabIndex;
    if (lab < lab::AGS || lab > lab::IIDGR) return;
    // The pattern grade is the stone's whichever laboratory the panel shows, as its record
    // stores it; without the engines' grading there is none.
    step([&] { w.pat_grade.setCaption(""); });
    if (program.input.StoneLoaded && program.app.OptFast != "1")
        step([&] { w.pat_grade.setCaption(giaPatternGrade(program)); });
    // The panel shows the selected laboratory's classes alone: a row it does not grade
    // is emptied and hidden rather than left with another laboratory's class.
    FieldOnOff::ClearGradeFields(program);
    switch (lab) {
        case lab::AGS:
            step([&] { panel.ags(program.engines.AGSEngine(), program.grading.agsClass); });
            break;
        case lab::AGSGold:
            step([&] { panel.ags(program.engines.AGSGoldEngine(), program.grading.agsGoldClass); });
            break;
        case lab::GIA:
            step([&] { panel.gia(program.gia.GIAEngine(program)); });
            break;
        case lab::IIDGR:
            step([&] { panel.iidgr(program.gia.IIDGREngine(program)); });
            break;
        case lab::HRDHeartsArrows:
            step([&] { panel.hearts(program.engines.HAEngine()); });
            break;
        case lab::HRD2009:
            step([&] { panel.hrd2009(program.engines.HRD2009Engine()); });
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

std::array<forms::Label*, 35> resultLabels(frmgrading& w) {
    return {&w.Table,      &w.Pavilion,      &w.PavilionDpt,   &w.Crown,     &w.CrownHgt,  &w.Star,
            &w.Lower,      &w.Culet,         &w.Kozibe,        &w.Deduction, &w.Girdle,    &w.GirdleDesc,
            &w.GirdleType, &w.DIG_PAINT_CRN, &w.DIG_PAINT_PAV, &w.TotalHgt,  &w.Culetact,  &w.BZavg,
            &w.BZavgDesc,  &w.BZmax,         &w.BZmaxDesc,     &w.BZmin,     &w.BZminDesc, &w.BNavg,
            &w.BNavgDesc,  &w.BNmax,         &w.BNmaxDesc,     &w.BNmin,     &w.BNminDesc, &w.NRavg,
            &w.NRavgDesc,  &w.NRmax,         &w.NRmaxDesc,     &w.NRmin,     &w.NRminDesc};
}

}  // namespace facetrix
