// The main window's controls as loading and saving a stone see them.

#include "input/main_window_link.h"

#include "common/grading_state.h"
#include "common/profile_readers.h"
#include "common/recut_panel.h"
#include "common/recut_state.h"
#include "common/result_panel.h"
#include "forms/forms.h"
#include "forms/windows/main_window_controls.h"
#include "input/input_state.h"
#include "program.h"

namespace facetrix::mainwin {

namespace {
MainWindowControls& window(Program& program) { return program.forms.made<MainWindowControls>(); }
}  // namespace

// What the boxes show carries no NUL characters: an empty value of the export shows as "-".
void setBoxText(Program& program, int index, const std::string& text) {
    window(program).TeBox[index].setText(writtenValue(text));
}
std::string boxText(Program& program, int index) {
    return program.input.ShownParams.at(static_cast<std::size_t>(index));
}
void setBoxToolTip(Program& program, int index, const std::string& text) {
    window(program).TeBox[index].setToolTipText(writtenValue(text));
}
std::string boxToolTip(Program& program, int index) { return window(program).TeBox[index].ToolTipText(); }
void setBoxVisible(Program& program, int index, bool visible) { window(program).TeBox[index].setVisible(visible); }
bool boxVisible(Program& program, int index) { return window(program).TeBox[index].Visible(); }

void selectPolishOption(Program& program, int index) { window(program).chkpolish[index].setValue(true); }
int selectedPolishOption(Program& program) { return program.grading.choices.polishOption; }

void setGiaValuesVisible(Program& program, bool visible) {
    window(program).giaValuesCaption.setVisible(visible);
    window(program).Gia_valu.setVisible(visible);
}
bool giaValuesVisible(Program& program) { return program.grading.choices.giaValuesOffered; }

std::string stoneIdCaption(Program& program) { return program.grading.panel[panelRow::StoneName]; }
void setStoneIdCaption(Program& program, const std::string& caption) {
    showRow(program.grading.panel, window(program), panelRow::StoneName, caption);
}
void setFinalGradeCaption(Program& program, const std::string& caption) {
    showRow(program.grading.panel, window(program), panelRow::Overall, caption);
}
void setFacetWareTotalHeight(Program& program, const std::string& text) {
    showRow(program.grading.panel, window(program), panelRow::FacetWareTotalHeight, text);
}
std::string windowCaption(Program& program) { return window(program).Caption(); }
void setWindowCaption(Program& program, const std::string& caption) { window(program).setCaption(caption); }

void clearRecutPanel(Program& program) { emptyRecutResults(program.recut.panel, window(program)); }
void setRecutCell(Program& program, int index, const std::string& caption) {
    showRecutCell(program.recut.panel, window(program), index, caption);
}
void showRecutChoice(Program& program, int column) {
    facetrix::showRecutChoice(program.recut.panel, window(program), column);
}
void setActualGradeCaption(Program& program, const std::string& caption) {
    showLoadedGrade(program.recut.panel, window(program), caption);
}
void setWeightCaption(Program& program, const std::string& caption) {
    showLoadedWeight(program.recut.panel, window(program), caption);
}
std::string symmetryClassText(Program& program) { return program.grading.panel[panelRow::SymmetryGrade]; }
void setSymmetryClassText(Program& program, const std::string& text) { window(program).aSYM.setText(text); }
std::string symmetryLabText(Program& program) { return program.grading.choices.symmetryLab; }

bool manualEntryTicked(Program& program) { return program.grading.choices.manualEntry; }
void setManualEntry(Program& program, bool ticked) { window(program).Manual_entry.setValue(ticked ? 1 : 0); }
void clearOperatorMarks(Program& program) {
    auto& w = window(program);
    w.Manual_entry.setValue(0);
    w.Gia_valu.setValue(0);
    w.CapInfo.setCaption(std::string());
}

}  // namespace facetrix::mainwin
