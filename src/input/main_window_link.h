// The main window's controls that loading and saving a stone write or read: the
// parameter boxes, the polish option pair, the stone-id and grade labels, the
// window caption and the recut panel, by the names the main window gives them.
#pragma once

#include "common/result_panel.h"

#include <string>

namespace facetrix {

struct Program;
class RecutPanel;

namespace mainwin {

void setBoxText(Program& program, int index, const std::string& text);
std::string boxText(Program& program, int index);
void setBoxToolTip(Program& program, int index, const std::string& text);
std::string boxToolTip(Program& program, int index);
void setBoxVisible(Program& program, int index, bool visible);
bool boxVisible(Program& program, int index);

// Selects chkpolish(index): 0 "Polish", 1 "Semi ". A change runs the option's click.
void selectPolishOption(Program& program, int index);
int selectedPolishOption(Program& program);

// giaValuesCaption ("GIA Values") and the check box Gia_valu beside it.
void setGiaValuesVisible(Program& program, bool visible);
bool giaValuesVisible(Program& program);

// A row of the result panel, kept and shown.
void setPanelRow(Program& program, panelRow::Row row, const std::string& text);
std::string stoneIdCaption(Program& program);  // Label1_stone_id
void setStoneIdCaption(Program& program, const std::string& caption);
// The result panel's overall grade (FinalGrade), kept and shown.
void setFinalGradeCaption(Program& program, const std::string& caption);
// The FacetWare total height box (FWTht), kept and shown.
void setFacetWareTotalHeight(Program& program, const std::string& text);
std::string windowCaption(Program& program);
void setWindowCaption(Program& program, const std::string& caption);

// The recut panel, kept in RecutState::panel and shown; the folders read it there.
// Clearing sets the recut weight, the recut column and the grid's cells to "-".
void clearRecutPanel(Program& program);
// The panel as it was kept, shown again whole.
void putBackRecutPanel(Program& program, const RecutPanel& panel);
void setRecutCell(Program& program, int index, const std::string& caption);  // Rct(index), 0 to 19
// The recut column and weight name the column's header and its weight cell.
void showRecutChoice(Program& program, int column);
void setActualGradeCaption(Program& program, const std::string& caption);  // Label_act
// The grades of the grading just made are the grades as loaded: each laboratory's kept,
// the selected one's shown as "Grade as loaded".
void keepGradesAsLoaded(Program& program);
// "Grade as loaded" shows the selected laboratory's grade as loaded.
void showGradeAsLoaded(Program& program);
void setWeightCaption(Program& program, const std::string& caption);  // Org_wt

std::string symmetryClassText(Program& program);  // aSYM
void setSymmetryClassText(Program& program, const std::string& text);
std::string symmetryLabText(Program& program);  // AGSLabs

// Manual_entry: setting the tick runs its click handler when it changes.
bool manualEntryTicked(Program& program);
void setManualEntry(Program& program, bool ticked);
// The operator's marks of the stone shown before a new one is opened: "MANUAL ENTRY" and
// "GIA Values" unticked (each runs its click handler when it was ticked) and the help
// line under the grades emptied, so the new stone is shown and graded as loaded.
void clearOperatorMarks(Program& program);

}  // namespace mainwin
}  // namespace facetrix
