// The main window's controls that loading and saving a stone write or read: the
// parameter boxes, the polish option pair, the stone-id and grade labels, the
// window caption and the recut panel, by the names the main window gives them.
#pragma once

#include <string>

namespace facetrix {

struct Program;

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

std::string stoneIdCaption(Program& program);  // Label1_stone_id
void setStoneIdCaption(Program& program, const std::string& caption);
// The result panel's overall grade (FinalGrade), kept and shown.
void setFinalGradeCaption(Program& program, const std::string& caption);
std::string windowCaption(Program& program);
void setWindowCaption(Program& program, const std::string& caption);

// The recut panel: RECT_WGT, Label_RECT and Rct(0) to Rct(15) set to "-".
void clearRecutPanel(Program& program);
std::string recutCell(Program& program, int index);  // Rct(index), 0 to 19
void setRecutCell(Program& program, int index, const std::string& caption);
std::string recutHeader(Program& program, int index);  // recutColumnHeaders(index), 0 to 3
std::string recutWeightCaption(Program& program);      // RECT_WGT
void setRecutWeightCaption(Program& program, const std::string& caption);
std::string recutColumnCaption(Program& program);  // Label_RECT
void setRecutColumnCaption(Program& program, const std::string& caption);

std::string actualGradeCaption(Program& program);  // Label_act
void setActualGradeCaption(Program& program, const std::string& caption);
std::string weightCaption(Program& program);  // Org_wt
void setWeightCaption(Program& program, const std::string& caption);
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
