// The field sets of the laboratories: one set for AGS and AGS Gold, then one per
// laboratory in the tabs' order.

#include "grading/field_layout.h"

#include "common/border_buttons.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/result_panel.h"
#include "grading/cut_verdict_shown.h"
#include "input/borderline_state.h"
#include "program.h"

#include <optional>

namespace facetrix::FieldOnOff {

namespace {

// The field set of a laboratory: AGS and AGS Gold share the first, the others follow in
// the tabs' order; none for GIA after a border-line check.
std::optional<int> fieldSetOf(Program& program, int16_t lab) {
    if (lab < lab::AGS || lab > lab::IIDGR) return std::nullopt;
    if (lab == lab::GIA && program.borderline.BorderChecked == 1) return std::nullopt;
    return lab == lab::AGS ? 0 : lab - 1;
}

}  // namespace

void ClearGradeFields(Program& program) {
    for (int row = 0; row < panelRow::kGradeRowCount; ++row)
        program.grading.panel.set(static_cast<panelRow::Row>(row), "");
}

void ShowLabFields(Program& program, int16_t Index) {
    program.grading.ShownFieldSet = kNoFieldSet;
    resetCutBorder(program, true);
    ClearGradeFields(program);
    if (const std::optional<int> set = fieldSetOf(program, Index)) {
        program.grading.ShownFieldSet = *set;
        resetCutBorder(program, true);
    }
    // The cut border button says what the stone's check found, whichever laboratory is
    // laid out, as the records and the report do; the check runs once per stone.
    showCutVerdictOfStoneShown(program);
    program.grading.resultViews->fieldsLaidOut(program, Index);
}

}  // namespace facetrix::FieldOnOff
