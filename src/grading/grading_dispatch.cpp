// The least of the tab selection and the view switches that the window shell and the
// start-up road rely on; the grading with every engine, the lock-box rules and the
// presets are filled in by the interactive grading.

#include "grading/grading_dispatch.h"

#include <string>

#include "app/field_layout.h"
#include "grading/linked_values.h"
#include "program.h"

namespace facetrix {

void FindClass(Program& /*program*/, int16_t /*fu_ll*/) {}

void TbPic_Click(Program& program, int16_t& Index) {
    program.grading.CutLabIndex = Index;
    program.common.SettingsApi.RegMakeKey("LastSelLab", std::to_string(Index), HKEY_CURRENT_USER,
                                          "SOFTWARE\\Brillora\\Settings");
    FieldOnOff::ShowLabFields(program, program.grading.CutLabIndex);
    bool full = true;
    UpdateData(program, full);
}

}  // namespace facetrix
