// The grade rows of every laboratory, set after every grading from the laboratory's
// results, and the grade panel, which shows the selected laboratory's; the result views
// show it. A laboratory's rows are written with errors ignored.

#include "grading/grade_display.h"

#include "common/app_state.h"
#include "common/classifier_state.h"
#include "common/gia_result.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_state.h"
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

// One row and the engine field it shows (in upper case where it says so).
struct Shown {
    panelRow::Row row;
    const std::string* text;
    bool upper = false;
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

// The laboratories as bits, for the rows several of them show alike.
enum LabBits : unsigned {
    kAgs = 1u << lab::AGS | 1u << lab::AGSGold,
    kGia = 1u << lab::GIA,
    kHearts = 1u << lab::HRDHeartsArrows,
    kHrd = 1u << lab::HRD2009,
    kIgi = 1u << lab::IGI,
    kUser = 1u << lab::UserLab,
    kIidgr = 1u << lab::IIDGR,
};

// Which text of a sub-grade a row shows.
enum class Text { Name, Word, FirstName };

// One row of the panel, the sub-grade and text it shows for the laboratories named: in
// upper case where it says so; only when there is a class where ifSet says so (the user
// laboratory's calculated angle replaces the measured angle's class when there is one).
struct ShownRow {
    unsigned labs;
    panelRow::Row row;
    gradeItem::Item item;
    Text text = Text::Name;
    bool upper = false;
    bool ifSet = false;
};

// GIA's girdle at the bezels, bones and narrow points, its total depth and culet show the
// class its rules leave, which its own table, the records and the printout hold, not the
// band the value lies in (which does not enter the grade): one grading, one class under a
// name.
using namespace gradeItem;
constexpr ShownRow kShownRows[] = {
    {kHrd | kIgi | kUser | kIidgr, panelRow::Table, Table},
    {kGia, panelRow::Table, Proportions},
    {kHrd | kIgi | kIidgr, panelRow::Crown, CrownAngle},
    {kUser, panelRow::Crown, CrownAngle, Text::Name, false, true},
    {kUser, panelRow::Crown, CalcCrownAngle, Text::Name, false, true},
    {kHrd | kIgi | kUser | kIidgr, panelRow::CrownHeight, CrownHeight},
    {kAgs | kHearts, panelRow::Pavilion, Proportions},
    {kHrd | kIgi | kIidgr, panelRow::Pavilion, PavilionAngle},
    {kUser, panelRow::Pavilion, PavilionAngle, Text::Name, false, true},
    {kUser, panelRow::Pavilion, CalcPavilionAngle, Text::Name, false, true},
    {kHrd | kIgi | kUser, panelRow::PavilionDepth, PavilionDepth},
    {kAgs | kGia | kHrd | kIidgr, panelRow::Star, Star},
    {kAgs | kGia | kHearts | kHrd | kIidgr, panelRow::Lower, LowerHalf},
    {kHrd | kIgi | kUser | kIidgr | kGia, panelRow::TotalDepth, TotalDepth},
    {kGia, panelRow::TotalDepthGia, TotalDepthGia, Text::FirstName},
    {kHearts | kHrd | kIgi | kUser | kIidgr, panelRow::BezelAvg, GirdleBezel},
    {kGia, panelRow::BezelAvg, GirdleThickness, Text::FirstName},
    {kHearts | kHrd, panelRow::BezelAvgWord, GirdleBezel, Text::Word, true},
    {kAgs | kGia, panelRow::BezelMax, GirdleBezel},
    {kHrd, panelRow::BoneAvg, GirdleBone},
    {kHrd, panelRow::BoneAvgWord, GirdleBone, Text::Word, true},
    {kAgs | kIidgr | kGia, panelRow::BoneMax, GirdleBone},
    {kHearts, panelRow::NarrowAvg, GirdleNarrow},
    {kHearts, panelRow::NarrowAvgWord, GirdleNarrow, Text::Word, true},
    {kAgs | kIidgr | kGia, panelRow::NarrowMin, GirdleNarrow},
    {kHrd, panelRow::Girdle, SumAB},
    {kIidgr, panelRow::Girdle, FinalGirdle},
    {kAgs | kGia | kIidgr, panelRow::GirdleWord, FinalGirdle, Text::Word},
    {kGia, panelRow::GirdleType, DigPaint, Text::FirstName},
    {kGia, panelRow::GirdleTypeWord, GirdleType, Text::FirstName},
    {kAgs | kHearts | kHrd | kIidgr | kGia, panelRow::Culet, Culet},
    {kAgs | kGia | kHearts | kHrd | kIidgr, panelRow::CuletWord, Culet, Text::Word, true},
    {kAgs | kGia, panelRow::Deduction, Spread},
    {kHrd, panelRow::FishEye, FishEye},
    {kHrd, panelRow::Kozibe, Kozibe},
    {kGia, panelRow::PaintCrown, PaintCrown},
    {kGia, panelRow::PaintPavilion, PaintPavilion},
    {kGia, panelRow::PaintSum, PaintSum},
};

const std::string& textOf(const SubGrade& sub, Text text) {
    switch (text) {
        case Text::Word:
            return sub.word;
        case Text::FirstName:
            return sub.firstName;
        default:
            return sub.name;
    }
}

// Writes one laboratory's grade rows into a panel.
struct Rows {
    Program& program;
    ResultPanel& target;

    void show(panelRow::Row row, const std::string& text) const { target.set(row, text); }
    void show(const Shown& s) const { show(s.row, s.upper ? vb::UCase(*s.text) : *s.text); }
    template <std::size_t N>
    void show(const std::array<Shown, N>& rows) const {
        for (const Shown& s : rows) show(s);
    }

    // The laboratory's overall grade and the sub-grades of its rows in the table.
    void rows(int lab, const LabResult& r) const {
        show(panelRow::Overall, r.grade);
        for (const ShownRow& s : kShownRows) {
            if (!(s.labs & 1u << lab)) continue;
            const std::string& text = textOf(r[s.item], s.text);
            if (s.ifSet && text.empty()) continue;
            show(s.row, s.upper ? vb::UCase(text) : text);
        }
    }

    // GIA's rows the table does not hold: the grid and girdle classes its grading left
    // and the pattern grade.
    void gia() const {
        const GiaGradingNotes& graded = program.gia.result.notes;
        show(panelRow::Pavilion, graded.gridClass);
        show(panelRow::Girdle, graded.girdleClass);
        show(panelRow::PavilionDepth, std::string(target[panelRow::PatternGrade]));
    }

    // IIDGR's: the painting classes as the last GIA-family grading left them.
    void iidgr() const {
        const GiaGradingNotes& graded = program.gia.result.notes;
        show(panelRow::PaintCrown, graded.paintCrownClass);
        show(panelRow::PaintPavilion, graded.paintPavilionClass);
        show(panelRow::PaintSum, graded.paintSumClass);
    }
};

// The grade rows laboratory lab's tab shows: the rows it does not grade are empty rather
// than another laboratory's class.
ResultPanel gradeRowsOf(Program& program, int lab, const std::string& pattern) {
    ResultPanel panel;
    for (int row = 0; row < panelRow::kGradeRowCount; ++row) panel.set(static_cast<panelRow::Row>(row), "");
    panel.set(panelRow::PatternGrade, pattern);
    // A laboratory the grading left out shows no class, not even one another grading left.
    if (!dispatchGrades(program, lab)) {
        panel.set(panelRow::Overall, "");
        return panel;
    }
    const Rows rows{program, panel};
    step([&] {
        const LabResult& r = shownResult(program, lab);
        rows.rows(lab, r);
        if (lab == lab::AGS || lab == lab::AGSGold || lab == lab::GIA || lab == lab::IIDGR)
            rows.show(girdleDescriptions(r));
        if (lab == lab::GIA) rows.gia();
        if (lab == lab::IIDGR) rows.iidgr();
    });
    return panel;
}

}  // namespace

std::string giaPatternGrade(Program& program) {
    MainGIA& e = program.gia.GIAEngine(program);
    return e.Strict(vb::CSng(e.result[gradeItem::Proportions].serial),
                    vb::CSng(shownResult(program, lab::AGS)[gradeItem::Proportions].serial));
}

bool giaPatternGraded(Program& program) {
    return vb::IsNumeric(program.gia.GIAEngine(program).result[gradeItem::Proportions].serial) &&
           vb::IsNumeric(shownResult(program, lab::AGS)[gradeItem::Proportions].serial);
}

void ShowSelectedGrades(Program& program) {
    // The pattern grade is the stone's whichever laboratory the panel shows, as its record
    // stores it; without the engines' grading there is none.
    std::string pattern;
    if (program.input.StoneLoaded && program.app.OptFast != "1" && giaPatternGraded(program))
        step([&] { pattern = giaPatternGrade(program); });
    auto& grading = program.grading;
    for (int lab = 0; lab < kLabCount; ++lab)
        grading.labPanels[static_cast<std::size_t>(lab)] = gradeRowsOf(program, lab, pattern);
    const int16_t lab = grading.CutLabIndex;
    if (lab < lab::AGS || lab > lab::IIDGR) return;
    // The panel shows the selected laboratory's classes alone.
    const ResultPanel& shown = grading.labPanels[static_cast<std::size_t>(lab)];
    for (int row = 0; row < panelRow::kGradeRowCount; ++row) {
        const auto r = static_cast<panelRow::Row>(row);
        grading.panel.set(r, shown[r]);
    }
    grading.panel.set(panelRow::Overall, shown[panelRow::Overall]);
    grading.panel.set(panelRow::PatternGrade, pattern);
    grading.resultViews->gradesShown(program);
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
