// The main window's controls as loading and saving a stone see them.

#include "input/main_window_link.h"

#include "common/app_state.h"
#include "common/grading_state.h"
#include "common/profile_readers.h"
#include "common/recut_panel.h"
#include "common/recut_state.h"
#include "common/result_panel.h"
#include "input/input_state.h"
#include "program.h"

namespace facetrix::mainwin {

namespace {
// Dereferenced without a check, so windowViews must be set before anything here that writes to the
// window, or that asks it for a tooltip, a box's visibility or the caption.
WindowViews& views(Program& program) { return *program.app.windowViews; }

// The recut panel keeps a change, the window shows the panel.
template <typename Change>
void changeRecutPanel(Program& program, Change change) {
    // The change comes first because the window is handed the panel as it then stands; shown the
    // other way round, it would lag one change behind. If the change throws, the window is not
    // told.
    change(program.recut.panel);
    views(program).showRecutPanel(program.recut.panel);
}
}  // namespace

// What the boxes show carries no NUL characters: an empty value of the export shows as "-".
void setBoxText(Program& program, int index, const std::string& text) {
    // Only the window is told here. ShownParams, which boxText reads, is not written by this call
    // but kept as the box changes.
    views(program).showBoxText(index, writtenValue(text));
}
std::string boxText(Program& program, int index) {
    // An index outside the boxes throws std::out_of_range; a negative one does too, since the cast
    // turns it into a huge unsigned number.
    return program.input.ShownParams.at(static_cast<std::size_t>(index));
}
void setBoxToolTip(Program& program, int index, const std::string& text) {
    views(program).showBoxToolTip(index, writtenValue(text));
}
std::string boxToolTip(Program& program, int index) { return views(program).boxToolTip(index); }
void setBoxVisible(Program& program, int index, bool visible) { views(program).showBox(index, visible); }
bool boxVisible(Program& program, int index) { return views(program).boxShown(index); }

// The choice goes through the window, while selectedPolishOption reads the kept choice, so this
// function itself does not store the index.
void selectPolishOption(Program& program, int index) { views(program).choosePolishOption(index); }
int selectedPolishOption(Program& program) { return program.grading.choices.polishOption; }

void setGiaValuesVisible(Program& program, bool visible) { views(program).showGiaValuesSwitch(visible); }
bool giaValuesVisible(Program& program) { return program.grading.choices.giaValuesOffered; }

void setPanelRow(Program& program, panelRow::Row row, const std::string& text) {
    // Stored before it is shown, since the window receives the whole panel and the row to take
    // from it. The caption setters below go through here, so the kept text and the shown text
    // change together.
    program.grading.panel.set(row, text);
    views(program).showPanelRow(program.grading.panel, row);
}
std::string stoneIdCaption(Program& program) { return program.grading.panel[panelRow::StoneName]; }
void setStoneIdCaption(Program& program, const std::string& caption) {
    setPanelRow(program, panelRow::StoneName, caption);
}
void setFinalGradeCaption(Program& program, const std::string& caption) {
    setPanelRow(program, panelRow::Overall, caption);
}
void setFacetWareTotalHeight(Program& program, const std::string& text) {
    setPanelRow(program, panelRow::FacetWareTotalHeight, text);
}
std::string windowCaption(Program& program) { return views(program).caption(); }
void setWindowCaption(Program& program, const std::string& caption) { views(program).showCaption(caption); }

void clearRecutPanel(Program& program) {
    changeRecutPanel(program, [](RecutPanel& panel) { panel.emptyResults(); });
}
void putBackRecutPanel(Program& program, const RecutPanel& panel) {
    // Replaces the whole panel by assignment, so whatever was set in it since the copy was taken
    // is lost.
    changeRecutPanel(program, [&](RecutPanel& shown) { shown = panel; });
}
void setRecutCell(Program& program, int index, const std::string& caption) {
    changeRecutPanel(program, [&](RecutPanel& panel) { panel.setCell(index, caption); });
}
void showRecutChoice(Program& program, int column) {
    changeRecutPanel(program, [&](RecutPanel& panel) { panel.choose(column); });
}
void setActualGradeCaption(Program& program, const std::string& caption) {
    changeRecutPanel(program, [&](RecutPanel& panel) { panel.setLoadedGrade(caption); });
}
// Call it once the grading has filled the laboratory panels and the result panel. The loop takes
// each laboratory's overall grade, then the selected one is overwritten from the result panel:
// with CutLabIndex 2, entry 2 ends with the grade on show, not with that of labPanels[2].
void keepGradesAsLoaded(Program& program) {
    auto& g = program.grading;
    for (int lab = 0; lab < kLabCount; ++lab)
        g.gradesAsLoaded[static_cast<std::size_t>(lab)] = g.labPanels[static_cast<std::size_t>(lab)][panelRow::Overall];
    // The selected laboratory's as the panel shows it.
    if (g.CutLabIndex >= 0 && g.CutLabIndex < kLabCount)
        g.gradesAsLoaded[static_cast<std::size_t>(g.CutLabIndex)] = g.panel[panelRow::Overall];
    // Runs even when no laboratory is selected; the caption then still follows the result panel,
    // though no entry was overwritten.
    setActualGradeCaption(program, g.panel[panelRow::Overall]);
}
void showGradeAsLoaded(Program& program) {
    const auto& g = program.grading;
    // With no valid laboratory selected there is no entry to read, so the caption stays as it was.
    if (g.CutLabIndex < 0 || g.CutLabIndex >= kLabCount) return;
    setActualGradeCaption(program, g.gradesAsLoaded[static_cast<std::size_t>(g.CutLabIndex)]);
}
void setWeightCaption(Program& program, const std::string& caption) {
    changeRecutPanel(program, [&](RecutPanel& panel) { panel.setLoadedWeight(caption); });
}
std::string symmetryClassText(Program& program) { return program.grading.panel[panelRow::SymmetryGrade]; }
void setSymmetryClassText(Program& program, const std::string& text) {
    setPanelRow(program, panelRow::SymmetryGrade, text);
}
std::string symmetryLabText(Program& program) { return program.grading.choices.symmetryLab; }

bool manualEntryTicked(Program& program) { return program.grading.choices.manualEntry; }
void setManualEntry(Program& program, bool ticked) { views(program).tickManualEntry(ticked); }
// The ticks are taken off through the window rather than in the kept choices, because that is what
// runs their click handlers. The help line comes last, so a text put there while they run is
// emptied too.
void clearOperatorMarks(Program& program) {
    auto& v = views(program);
    v.tickManualEntry(false);
    v.tickGiaValues(false);
    v.showHelpLine(std::string());
}

}  // namespace facetrix::mainwin
