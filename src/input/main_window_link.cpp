// The main window's controls as loading and saving a stone see them.

#include "input/main_window_link.h"

#include "program.h"
#include "grading/linked_values.h"
#include "reports/report_commands.h"

namespace facetrix::mainwin {

namespace {
MainWindowControls& controls(Program& program) { return program.input.window; }
}  // namespace

void setBoxText(Program& program, int index, const std::string& text) { controls(program).boxText.at(index) = text; }
std::string boxText(Program& program, int index) { return controls(program).boxText.at(index); }
void setBoxToolTip(Program& program, int index, const std::string& text) {
    controls(program).boxToolTip.at(index) = text;
}
std::string boxToolTip(Program& program, int index) { return controls(program).boxToolTip.at(index); }
void setBoxVisible(Program& program, int index, bool visible) { controls(program).boxVisible.at(index) = visible; }
bool boxVisible(Program& program, int index) { return controls(program).boxVisible.at(index); }

void selectPolishOption(Program& program, int index) {
    if (controls(program).polishOption == index) return;
    controls(program).polishOption = index;
    chkpolish_Click(program, static_cast<int16_t>(index));
}
int selectedPolishOption(Program& program) { return controls(program).polishOption; }

void setGiaValuesVisible(Program& program, bool visible) { controls(program).giaValuesVisible = visible; }
bool giaValuesVisible(Program& program) { return controls(program).giaValuesVisible; }

std::string stoneIdCaption(Program& program) { return controls(program).stoneIdCaption; }
void setStoneIdCaption(Program& program, const std::string& caption) { controls(program).stoneIdCaption = caption; }
std::string finalGradeCaption(Program& program) { return controls(program).finalGradeCaption; }
void setFinalGradeCaption(Program& program, const std::string& caption) {
    controls(program).finalGradeCaption = caption;
}
std::string windowCaption(Program& program) { return controls(program).windowCaption; }
void setWindowCaption(Program& program, const std::string& caption) { controls(program).windowCaption = caption; }

void clearRecutPanel(Program& program) {
    auto& c = controls(program);
    const std::string dash(1, '-');
    c.recutWeight = dash;
    c.recutColumn = dash;
    for (int i = 0; i <= 15; ++i) c.recutCells[i] = dash;
}
std::string recutCell(Program& program, int index) { return controls(program).recutCells.at(index); }
void setRecutCell(Program& program, int index, const std::string& caption) {
    controls(program).recutCells.at(index) = caption;
}
std::string recutHeader(Program& program, int index) { return controls(program).recutHeaders.at(index); }
std::string recutWeightCaption(Program& program) { return controls(program).recutWeight; }
void setRecutWeightCaption(Program& program, const std::string& caption) { controls(program).recutWeight = caption; }
std::string recutColumnCaption(Program& program) { return controls(program).recutColumn; }
void setRecutColumnCaption(Program& program, const std::string& caption) { controls(program).recutColumn = caption; }

std::string actualGradeCaption(Program& program) { return controls(program).actualGrade; }
void setActualGradeCaption(Program& program, const std::string& caption) { controls(program).actualGrade = caption; }
std::string weightCaption(Program& program) { return controls(program).weight; }
void setWeightCaption(Program& program, const std::string& caption) { controls(program).weight = caption; }
std::string symmetryClassText(Program& program) { return controls(program).symmetryClass; }
void setSymmetryClassText(Program& program, const std::string& text) { controls(program).symmetryClass = text; }
std::string symmetryLabText(Program& program) { return controls(program).symmetryLab; }

bool manualEntryTicked(Program& program) { return controls(program).manualEntry; }
void setManualEntry(Program& program, bool ticked) {
    if (controls(program).manualEntry == ticked) return;
    controls(program).manualEntry = ticked;
    Manual_entry_Click(program);
}

}  // namespace facetrix::mainwin
