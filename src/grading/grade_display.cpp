// The grade panel of the selected laboratory, written after every grading. Each
// statement runs with errors ignored; a serial test that cannot read its serial goes
// on as if it held (the tool button disabled, an icon shown).

#include "grading/grade_display.h"

#include <string>
#include <utility>

#include "forms/windows/frmgrading.h"
#include "common/leading_number.h"
#include "engines/gia/gia_engine.h"
#include "program.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

namespace facetrix {

namespace {

using vb::step;
using vb::testOrTrue;

struct Panel {
    Program& program;
    frmgrading& w;

    void show(forms::Label& label, const std::string& text) const {
        step([&] { label.setCaption(text); });
    }
    void upper(forms::Label& label, const std::string& text) const { show(label, vb::UCase(text)); }
    // An engine icon: shown while its serial reads above 0 or cannot be read.
    void icon(forms::Image& image, const std::string& serial) const {
        step([&] { image.setVisible(testOrTrue([&] { return vb::CDbl(serial) > 0; })); });
    }
    // The tool button of the automatic recut search: off on the best class.
    void autoGrade(const std::string& serial) const {
        step([&] { w.ToolBar.Buttons("AutoGRD").setEnabled(!testOrTrue([&] { return vb::CDbl(serial) == 0; })); });
    }
    void autoGradeOff() const {
        step([&] { w.ToolBar.Buttons("AutoGRD").setEnabled(false); });
    }

    void ags(AgsEngineCore& e, const std::string& overall) const {
        autoGrade(e.ClassAGS);
        show(w.FinalGrade, overall);
        show(w.Pavilion, e.TBCClass);
        show(w.Lower, e.LowerClass);
        show(w.Star, e.StarClass);
        show(w.BZmax, e.BezelClass);
        show(w.BNmax, e.BoneClass);
        show(w.NRmin, e.NarrowClass);
        show(w.Culet, e.CuletClass);
        upper(w.CuletDesc, e.CuletDesc);
        show(w.Deduction, e.Deduction);
        girdleDescriptions(e.BezelMinDesc, e.BezelMaxDesc, e.BoneMinDesc, e.BoneMaxDesc, e.NarrowMinDesc,
                           e.NarrowMaxDesc);
        show(w.GirdleDesc, e.FinalGrdDesc);
        icon(w.SsPavilion, e.ClassAGS);
        icon(w.SsLower, e.LowerSerial);
        icon(w.SsStar, e.StarSerial);
        icon(w.SsBZmax, e.BezelSerial);
        icon(w.SsBNmax, e.BoneSerial);
        icon(w.SsNRmin, e.NarrowSerial);
        icon(w.SsCulet, e.CuletSerial);
    }

    void girdleDescriptions(const std::string& bzMin, const std::string& bzMax, const std::string& bnMin,
                            const std::string& bnMax, const std::string& nrMin, const std::string& nrMax) const {
        show(w.BZminDesc, bzMin);
        show(w.BZmaxDesc, bzMax);
        show(w.BNminDesc, bnMin);
        show(w.BNmaxDesc, bnMax);
        show(w.NRminDesc, nrMin);
        show(w.NRmaxDesc, nrMax);
    }

    void gia(MainGIA& e) const {
        autoGrade(e.ClassGIA);
        show(w.FinalGrade, program.gia.igClass);
        show(w.Table, e.TBCClass);
        step([&] {
            auto& ags = program.engines.AGSEngine();
            w.pat_grade.setCaption(e.Strict(vb::CSng(e.ClassGIA), vb::CSng(ags.ClassAGS)));
        });
        show(w.PavilionDpt, w.pat_grade.Caption());
        show(w.Lower, e.LowerClass);
        show(w.Star, e.StarClass);
        show(w.DIG_PAINT_CRN, e.DIG_PAINT_CRNClass);
        show(w.DIG_PAINT_PAV, e.DIG_PAINT_PAVClass);
        show(w.DIG_PAINT_SUM, e.DIG_PAINT_SUMClass);
        show(w.BZavg, e.rdThkClass);
        show(w.BZmax, e.ezelClass);
        show(w.BNmax, e.oneClass);
        show(w.NRmin, e.arrowClass);
        show(w.GirdleType, e.igPaintClass);
        show(w.GirdleTypeDesc, e.irdleType);
        show(w.TotalHgt, e.otalDepthClass);
        show(w.GiaTotalHgt, e.otalDepth_GIAClass);
        show(w.Culet, e.uletClass);
        upper(w.CuletDesc, e.CuletDesc);
        show(w.Deduction, e.SpreadClass);
        girdleDescriptions(e.BezelMinDesc, e.BezelMaxDesc, e.BoneMinDesc, e.BoneMaxDesc, e.NarrowMinDesc,
                           e.NarrowMaxDesc);
        show(w.GirdleDesc, e.FinalGrdDesc);
        icon(w.SsPavilion, e.ClassGIA);
        icon(w.SsLower, e.LowerSerial);
        icon(w.SsStar, e.StarSerial);
        icon(w.SsBZmax, e.BezelSerial);
        icon(w.SsBNmax, e.BoneSerial);
        icon(w.SsNRmin, e.NarrowSerial);
        icon(w.SsTotalHgt, e.TotalDepthSerial);
        icon(w.SsCulet, e.CuletSerial);
        icon(w.ssGirdle, e.FinalGrdDescID);
    }

    void iidgr(MainIIDGR& e) const {
        autoGrade(e.ClassGIA);
        show(w.FinalGrade, program.grading.iidgrClass);
        show(w.Pavilion, e.PavlionAngleClass);
        show(w.Crown, e.CrownAngleClass);
        show(w.CrownHgt, e.CrownHeightClass);
        show(w.Table, e.TableClass);
        show(w.TotalHgt, e.TotalDepthClass);
        show(w.Lower, e.LowerClass);
        show(w.Star, e.StarClass);
        show(w.BZavg, e.BezelClass);
        show(w.NRmin, e.NarrowClass);
        show(w.BNmax, e.BoneClass);
        show(w.Culet, e.CuletClass);
        upper(w.CuletDesc, e.CuletDesc);
        girdleDescriptions(e.BezelMinDesc, e.BezelMaxDesc, e.BoneMinDesc, e.BoneMaxDesc, e.NarrowMinDesc,
                           e.NarrowMaxDesc);
        show(w.Girdle, e.FinalGrdClass);
        show(w.GirdleDesc, e.FinalGrdDesc);
        icon(w.SsTable, e.TableSerial);
        icon(w.SsTotalHgt, e.TotalDepthSerial);
        icon(w.SsPavilion, e.PavlionAngleSerial);
        icon(w.SsCrown, e.CrownAngleSerial);
        icon(w.SsStar, e.StarSerial);
        icon(w.SsLower, e.LowerSerial);
        icon(w.SsBZavg, e.GirdleSerial);
        icon(w.SsBNavg, e.BoneSerial);
        icon(w.SsNRavg, e.NarrowSerial);
        icon(w.SsCulet, e.CuletSerial);
    }

    void hearts(MainHA& e) const {
        autoGrade(e.ClassGIA);
        show(w.FinalGrade, program.grading.haClass);
        show(w.Pavilion, e.TBCClass);
        show(w.Lower, e.LowerClass);
        show(w.BZavg, e.BezelClass);
        upper(w.BZavgDesc, e.BezelDesc);
        show(w.NRavg, e.NarrowClass);
        upper(w.NRavgDesc, e.NarrowDesc);
        show(w.Culet, e.CuletClass);
        upper(w.CuletDesc, e.CuletDesc);
        icon(w.SsPavilion, e.ClassGIA);
        icon(w.SsLower, e.LowerSerial);
        icon(w.SsBZavg, e.BezelSerial);
        icon(w.SsNRavg, e.NarrowSerial);
        icon(w.SsCulet, e.CuletSerial);
    }

    void hrd2009(MainHRD2009& e) const {
        autoGrade(e.ClassHRD09);
        step([&] { w.FinalGrade.setCaption(e.HRD09Class()); });
        show(w.Pavilion, e.PavlionAngleClass);
        show(w.PavilionDpt, e.PavlionDepthClass);
        show(w.Crown, e.CrownAngleClass);
        show(w.CrownHgt, e.CrownHeightClass);
        show(w.Table, e.TableClass);
        show(w.Star, e.StarClass);
        show(w.Lower, e.HalvesClass);
        show(w.BZavg, e.GirdleClass);
        upper(w.BZavgDesc, e.GirdleDesc);
        show(w.BNavg, e.BoneClass);
        upper(w.BNavgDesc, e.BoneDesc);
        show(w.TotalHgt, e.TotalDepthClass);
        show(w.Culet, e.CuletClass);
        upper(w.CuletDesc, e.CuletDesc);
        show(w.FishEye, e.FishEyeClass);
        show(w.Kozibe, e.KozibeClass);
        show(w.Girdle, e.SumABClass);
        icon(w.SsTable, e.TableSerial);
        icon(w.SsTotalHgt, e.TotalDepthSerial);
        icon(w.SsPavilion, e.PavlionAngleSerial);
        icon(w.SsCrown, e.CrownAngleSerial);
        icon(w.SsStar, e.StarSerial);
        icon(w.SsLower, e.HalvesSerial);
        icon(w.SsBZavg, e.GirdleSerial);
        icon(w.SsBNavg, e.BoneSerial);
        icon(w.SsCulet, e.CuletSerial);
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
            {&w.SsCrown, 0}, {&w.SsPavilion, 2}, {&w.SsBZavg, 4},  {&w.SsTable, 7},
            {&w.SsTotalHgt, 8}, {&w.SsBNavg, 5}, {&w.SsNRavg, 6}, {&w.SsCulet, 9},
        };
        for (const auto& icon : icons) step([&] { icon.first->setVisible(leadingNumber(m[icon.second][2]) > 0); });
    }
};

}  // namespace

void ShowSelectedGrades(Program& program) {
    const Panel panel{program, program.forms.get<frmgrading>(program)};
    switch (program.grading.CutLabIndex) {
    case 0: step([&] { panel.ags(program.engines.AGSEngine(), program.grading.agsClass); }); break;
    case 1: step([&] { panel.ags(program.engines.AGSGoldEngine(), program.grading.agsGoldClass); }); break;
    case 2: step([&] { panel.gia(program.gia.GIAEngine(program)); }); break;
    case 7: step([&] { panel.iidgr(program.gia.IIDGREngine(program)); }); break;
    case 3: step([&] { panel.hearts(program.engines.HAEngine()); }); break;
    case 4: step([&] { panel.hrd2009(program.engines.HRD2009Engine()); }); break;
    case 5: panel.igi(); break;
    case 6: panel.userLab(); break;
    default: break;
    }
}

std::array<forms::Label*, 35> resultLabels(frmgrading& w) {
    return {&w.Table,   &w.Pavilion,  &w.PavilionDpt, &w.Crown,     &w.CrownHgt,      &w.Star,
            &w.Lower,   &w.Culet,     &w.Kozibe,      &w.Deduction, &w.Girdle,        &w.GirdleDesc,
            &w.GirdleType, &w.DIG_PAINT_CRN, &w.DIG_PAINT_PAV, &w.TotalHgt, &w.Culetact, &w.BZavg,
            &w.BZavgDesc, &w.BZmax,   &w.BZmaxDesc,   &w.BZmin,     &w.BZminDesc,     &w.BNavg,
            &w.BNavgDesc, &w.BNmax,   &w.BNmaxDesc,   &w.BNmin,     &w.BNminDesc,     &w.NRavg,
            &w.NRavgDesc, &w.NRmax,   &w.NRmaxDesc,   &w.NRmin,     &w.NRminDesc};
}

}  // namespace facetrix
