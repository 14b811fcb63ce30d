// The main window's shell as other parts call it: the drive of the program folder, the
// small command handlers of its buttons and menus, the tool bar and the layout file.
#pragma once

#include <string>

namespace facetrix {

struct Program;

namespace forms {
class ToolbarButton;
}

// The path up to and including its first colon ("C:"); empty for a path without one.
std::string appDriveOf(const std::string& folderPath);

// Starts a tool or help batch file beside the program without waiting; a missing file
// fails (vb::Failure) for the caller to see.
void startLauncher(Program& program, const char* batName, const std::string& what);

// "E&xit ": closes the main window as its close box does (asking first when an edit would
// be lost), which ends the program.
void MnuExit_Click(Program& program);

// The symmetry-laboratory box and its details button "D...".
void AGSLabs_Click(Program& program);
void BtnDetailsAGS_Click(Program& program);
// View menu: "GIA Facetware &Cut" opens GIA FacetWare ("GIA Facetware &Symmetry" is the
// symmetry details of "D...").
void GIAFWUTIL_Click(Program& program);
// The FacetWare figures of the stone shown filled for the data-entry form and the report
// window; the stone, its boxes and its grades stay as they were.
void fillFacetWareFigures(Program& program);
// The same of the stone the actual record holds: beside a recut proposal, of the stone as
// recorded, whose values the entry takes without the proposal leaving the window.
void fillRecordedStoneFacetWareFigures(Program& program);
// "FacetWare &Data Entry Form" (and the tool bar's button, which shows it every time): the
// figures filled as above, and the form shown while it has not been shown yet.
void showFacetWareForm(Program& program);
// "SAFE CUT BORDER" (also key B) and "SAFE SYM BORDER".
// "OK" of the suggestion panel.
void BtnHideSug_Click(Program& program);
// The layout file "winpos.txt" applied again; a short or malformed one is told.
void resizeWindow(Program& program);
// "SAFE CUT BORDER" (and key B): the cut border check of the stone shown, with the viewer.
void borderCheckOnStoneShown(Program& program);
// Clicks of "Resize Window", "GIA &FW" (openGiaFacetWare), "HP  Secure" ("RELOAD ACTUAL
// DATA" is the actual view).
void Command14_Click(Program& program);
void Command15_Click(Program& program);
void Command16_Click(Program& program);
// Menu launchers: "&Export Data Utility", "Lab Creation and Editing",
// "Help Manual-Contents", About, "Color", "User Laboratory".
void expDatautil_Click(Program& program);
// Opens the stone-data export window ("Vuvide Data Export") on the stone beside the program.
void MnuStoneDataExport_Click(Program& program);
void labce_Click(Program& program);
void MnuContents_Click(Program& program);
void MnuAboutYK_Click(Program& program);
void MnuColors_Click(Program& program);
void MnuCombinations_Click(Program& program);
// "Disable Color": the check mark reversed and kept in the settings; a loaded stone's
// results shown again with or without their class colours.
void MnuEnableColor_Click(Program& program);
// The help line under the two grade labels.
void FinalGrade_MouseMove(Program& program);
void pat_grade_MouseMove(Program& program);
// The size toggle of the User Information frame.
void frmUserData_DblClick(Program& program);

// "Grade.txt" started anew beside the program: "[GRADE]", the stone's id from the scan
// export and the laboratory pairs' grade blocks; the stream stays open in the main window.
void StartGradeExport(Program& program);

// The "Actual" view (key A, the tool bar's "Actual Data", "RELOAD ACTUAL DATA", the menu
// "Actual") and the "Recut" view (key R, "Recut Data", the menu "Recut"), with the two tool
// buttons enabled opposite to each other.
void actualDataView(Program& program);
void recutDataView(Program& program);

// The tool bar's buttons, by key.
void ToolBar_ButtonClick(Program& program, const forms::ToolbarButton& Button);

// Places the movable areas and the two button rows from "winpos.txt" beside the
// program. A short or malformed file stops it at that value (vb::Failure).
void setwindowsize(Program& program);

}  // namespace facetrix
