// The field sets of the laboratories on the main window, one column per set in a table.

#include "app/field_layout_view.h"

#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/result_panel.h"
#include "forms/forms.h"
#include "forms/windows/main_window_controls.h"
#include "program.h"

#include <optional>

namespace facetrix {

namespace {

// Per field, one letter per field set in the order of GradingState::ShownFieldSet's
// columns: S shown, h hidden, k left as it is.
struct FieldRow {
    // The control's name in the main window, looked up at run time by field().
    const char* name;
    // Indexed directly by the column, so it needs a letter for each of the seven field sets.
    const char* sets;
};

// The result rows, every grade row of the panel in its order; a layout hides and empties
// every one of them first.
struct ResultRow {
    panelRow::Row row;
    const char* sets;
};
// Read a string by position: Table's "hShSSSS" hides the row in columns 0 and 2 and shows it in 1,
// 3, 4, 5 and 6. A new field set needs one more letter in every string of all three tables.
constexpr ResultRow kResultRows[] = {
    {panelRow::Table, "hShSSSS"},
    {panelRow::Crown, "hhhSSSS"},
    {panelRow::CrownHeight, "hhhSSSS"},
    {panelRow::Pavilion, "SSSSSSS"},
    {panelRow::PavilionDepth, "hhhSSSh"},
    {panelRow::Star, "ShhSSSS"},
    {panelRow::Lower, "ShSSSSS"},
    {panelRow::TotalDepth, "hhhSSSS"},
    {panelRow::TotalDepthGia, "hhhhhhh"},
    {panelRow::BezelAvg, "hhSSSSS"},
    {panelRow::BezelAvgWord, "hhSSSSh"},
    {panelRow::BezelMin, "hhhhSSh"},
    {panelRow::BezelMinWord, "hShhSSS"},
    {panelRow::BezelMax, "ShhhSSh"},
    {panelRow::BezelMaxWord, "hShhSSS"},
    {panelRow::BoneAvg, "hhhSSSh"},
    {panelRow::BoneAvgWord, "hhhSSSh"},
    {panelRow::BoneMin, "hhhhSSh"},
    {panelRow::BoneMinWord, "hShhSSS"},
    {panelRow::BoneMax, "ShhhSSS"},
    {panelRow::BoneMaxWord, "hShhSSS"},
    {panelRow::NarrowAvg, "hhShSSh"},
    {panelRow::NarrowAvgWord, "hhShSSh"},
    {panelRow::NarrowMin, "ShhhSSS"},
    {panelRow::NarrowMinWord, "hhhhSSS"},
    {panelRow::NarrowMax, "hhhhSSh"},
    {panelRow::NarrowMaxWord, "hShhSSS"},
    {panelRow::Girdle, "hShShhh"},
    {panelRow::GirdleWord, "hShhShS"},
    {panelRow::GirdleType, "hShhShh"},
    {panelRow::GirdleTypeWord, "hhhhShh"},
    {panelRow::Culet, "SSSSSSS"},
    {panelRow::CuletWord, "SSSSShS"},
    {panelRow::CuletActual, "hhhhhhh"},
    {panelRow::CuletActualWord, "hhhhhhh"},
    {panelRow::Deduction, "SShhhhh"},
    {panelRow::FishEye, "hhhShhh"},
    {panelRow::Kozibe, "hhhShhh"},
    // The painting classes, which only the GIA-family laboratories grade.
    {panelRow::PaintCrown, "hShhhhS"},
    {panelRow::PaintPavilion, "hShhhhS"},
    {panelRow::PaintSum, "hShhhhS"},
};
// Keeps entry i on panel row i, so a row left out, doubled or moved stops the build. The length of
// the letter strings is not checked here.
static_assert(std::size(kResultRows) == panelRow::kGradeRowCount && [] {
    for (int i = 0; i < panelRow::kGradeRowCount; ++i)
        if (kResultRows[i].row != i) return false;
    return true;
}());

// The range icons; a layout hides every one of them first.
constexpr FieldRow kIcons[] = {
    {"SsTable", "hhhhShS"},    {"SsCrown", "hhhhShS"},  {"SsPavilion", "SSShSSS"}, {"SsStar", "SShhhSS"},
    {"SsLower", "SSShhSS"},    {"SsBZavg", "hhShSSS"},  {"SsBZmin", "hhhhhhh"},    {"SsBZmax", "SShhhhh"},
    {"SsBNavg", "hhhhhSS"},    {"SsBNmin", "hhhhhhh"},  {"SsBNmax", "SShhhhh"},    {"SsNRavg", "hhShhSS"},
    {"SsNRmin", "SShhhhh"},    {"SsNRmax", "hhhhhhh"},  {"ssGirdle", "hShhhhh"},   {"SsGirdleType", "hhhhhhh"},
    {"SsTotalHgt", "hShhSSS"}, {"SsCulet", "SSShhSS"},  {"SsCuletAct", "hhhhhhh"}, {"SsDeduction", "hhhhhhh"},
    {"SsFishEye", "hhhhhhh"},  {"SsKozibe", "hhhhhhh"},
};

// The sum group and the FacetWare boxes, which a layout leaves as they are first.
constexpr FieldRow kOthers[] = {
    {"ScSumAB", "hhhShhh"}, {"TxtSumAB", "hhhShSh"}, {"CapSumAB", "hhhShSh"},
    {"FWTht", "hkhhhhh"},   {"FWGrd", "hkhhhhh"},
};

// The name must be that of a control on the window, because the pointer found is dereferenced at
// once.
forms::Control& field(MainWindowControls& w, const char* name) { return *w.findControl(name); }

// The visibility of every field of one column.
void showFieldSet(MainWindowControls& w, int column) {
    // The column has to be a real index here; layOutFields turns away an unset column and
    // kNoFieldSet before the call.
    const auto apply = [&](forms::Control& control, const char* sets) {
        const char set = sets[column];
        // A 'k' leaves the control as the previous layout had it, as FWTht and FWGrd in column 1;
        // every letter other than 'S' and 'k' hides.
        if (set != 'k') control.setVisible(set == 'S');
    };
    for (const auto& row : kResultRows) apply(panelLabel(w, row.row), row.sets);
    for (const auto& row : kIcons) apply(field(w, row.name), row.sets);
    for (const auto& row : kOthers) apply(field(w, row.name), row.sets);
}

}  // namespace

std::vector<forms::Label*> gradeFieldLabels(MainWindowControls& w) {
    std::vector<forms::Label*> labels;
    // Goes in table order, so the label at index i is that of panel row i. The pointers refer to
    // the window's own labels and must not outlive it.
    for (const auto& row : kResultRows) labels.push_back(&panelLabel(w, row.row));
    return labels;
}

std::vector<forms::Image*> rangeIcons(MainWindowControls& w) {
    std::vector<forms::Image*> icons;
    // The cast is not checked at run time, so every name in kIcons has to belong to an Image.
    for (const auto& row : kIcons) icons.push_back(&static_cast<forms::Image&>(field(w, row.name)));
    return icons;
}

// Narrows the layout to rows that have a grade: a row is visible when its letter is 'S' and its
// panel text is not empty. In column 1 Crown stays hidden even with a text, while Pavilion shows
// once it has one. Icons and the sum group are not touched.
void showGradedFields(Program& program, MainWindowControls& w) {
    const std::optional<int> column = program.grading.ShownFieldSet;
    // Before a field set has been chosen the labels stay as they are; kNoFieldSet, by contrast,
    // goes on and hides every result row.
    if (!column) return;
    for (const auto& row : kResultRows) {
        // kNoFieldSet is no index into the letters, so it must be tested before the string is
        // read.
        const bool inSet = *column != kNoFieldSet && row.sets[*column] == 'S';
        panelLabel(w, row.row).setVisible(inSet && !program.grading.panel[row.row].empty());
    }
}

// Starts from a blank panel, then shows the fields of the column and sets the texts special to the
// laboratory. The column comes from ShownFieldSet and lab picks only the texts, so both have to be
// set for the same laboratory before the call.
void layOutFields(Program& program, int lab) {
    auto& w = program.forms.made<MainWindowControls>();
    for (const auto& row : kResultRows) {
        forms::Label& label = panelLabel(w, row.row);
        label.setVisible(false);
        // Captions are filled for hidden rows too, so showGradedFields needs only to switch
        // visibility later.
        label.setCaption(program.grading.panel[row.row]);
    }
    for (const auto& row : kIcons) field(w, row.name).setVisible(false);
    // The general help texts are set on each call, since the cases below replace some of them and
    // a laboratory without a case would otherwise keep those of the one before.
    w.Table.setToolTipText("Table Grade -YK08_RECUT_ACT_TPC");
    w.Pavilion.setToolTipText("Pavilion Grade -YK08_RECUT_ACT_PAV");
    w.Girdle.setToolTipText(" YK08_userlab->LGM_Class");
    w.BZavg.setToolTipText(" Girdle Grade -YK08_RECUT_ACT_GIRDLE");
    const std::optional<int> column = program.grading.ShownFieldSet;
    // Without a field set the result rows and icons stay hidden, while the sum group and the
    // FacetWare boxes keep the state they had.
    if (!column || *column == kNoFieldSet) return;
    // Shows a row by its letter alone, so one without a grade is visible too until
    // showGradedFields hides it.
    showFieldSet(w, *column);
    switch (lab) {
        // The parameter lab does not get in the way of the namespace: a name before "::" is looked
        // up among namespaces and types only.
        case lab::GIA:
            w.Table.setToolTipText(" Combination -Phase-1 Class");
            w.Pavilion.setToolTipText(" Combination -Phase-2 Class");
            w.Girdle.setToolTipText(" Girdle - Phase-3 Class");
            break;
        case lab::HRD2009:
            w.Girdle.setToolTipText("Yk08_userlab->LGM_Class");
            // The sum group's captions are set just here and under UserLab; the other laboratories
            // leave them as they were.
            w.CapSumAB.setCaption("A + B");
            w.ScSumAB.setCaption("SUM");
            break;
        case lab::UserLab:
            w.TxtSumAB.setToolTipText("LGM-> Use data YK08_UserLab");
            w.CapSumAB.setCaption("Td-Pd");
            w.ScSumAB.setCaption("LGM");
            break;
        default:
            break;
    }
}

}  // namespace facetrix
