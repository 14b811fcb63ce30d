// The main window's report commands: the report list and buttons, "&Refresh Reports",
// "Load Reports" and the regrade after a laboratory change, the print step and its timer,
// and the User Information frame. Entry points of the report presentation.
#pragma once

#include <cstdint>
#include <string>

namespace facetrix {

struct Program;

// Click of chkpolish(Index): refills the report list while a stone is loaded.
void chkpolish_Click(Program& program, int16_t Index);
// The report files of ReportShape in the main window's list (semi not 0: the "-Semi" ones).
void FillReportList(Program& program, int semi);
// The list's choice: shows that report.
void cboReportName_Click(Program& program);
// The regrade after a laboratory change: import, laboratories, one of the two gradings,
// the default row's print settings.
void regradeAfterLabChange(Program& program);
// Click of either laboratory list: regrade, then refresh the report.
void cboLab_Click(Program& program);
// The border checks and the records a refresh of the reports rests on: the recut record,
// the extra fields and the facet data.
void refreshReportRecords(Program& program);
// "&Refresh Reports": refreshReportRecords, then the current report shown again.
void Command13_Click(Program& program);
// The end of a road that opened a stone: refreshReportRecords, the actual record written
// again with the border lines the checks found when rewriteActual (not while it keeps the
// stone as loaded beside a recut proposal), then the current report shown from them.
void refreshOpenedStoneReports(Program& program, bool rewriteActual);
// The operator's "&Refresh Reports": the records first catch up with an edited stone.
void refreshReportsCommand(Program& program);
// After an edit of the stone: the laboratory pairs graded again into the result table and
// the actual record rewritten from the stone the window shows; false when it was not edited.
bool catchUpEditedStone(Program& program);
// Every record of the stone the window shows written again, as its open writes them: the
// tables of its scan export ("Test.txt"), the edits since, the laboratory pairs, the actual
// and recut records and the facet data. Nothing for a stone graded on the report window.
void storeShownStone(Program& program);
// catchUpEditedStone, then the records and the current report refreshed (Command13_Click).
void showEditedStone(Program& program);
// The current report shown again: the one of the last report button, or the list's choice.
void showReportAgain(Program& program);
// Click of "Refresh &Reports": showReportAgain; refused, and the grader told why, while the
// window shows no stone.
void Command3_Click(Program& program);
// "Load Reports": import, laboratory lists, grading of the laboratory pairs and the
// shape's default report row. onStoneShown: the window's command on the stone it shows,
// which a mode file beside the program leaves that stone (see PolishMain).
void Command5_Click(Program& program, bool onStoneShown = false);
// The operator's "Load Reports" (see NewStoneFromExport), then loadReportsOfStoneShown.
void loadReportsCommand(Program& program);
// Command5_Click on the stone shown: the window keeps showing the stone it showed, the
// values the laboratories grade, once the command is done.
void loadReportsOfStoneShown(Program& program);
// Report button Index (F1 to F12, 12 the User Information frame).
void cmdsd_Click(Program& program, int16_t Index);
// The hover text of report button Index.
void cmdsd_MouseMove(Program& program, int16_t Index);
// The shown report printed once the edited stone is caught up; "Nothing to Print" while
// the display is busy.
void printReport(Program& program);
// The print timer stopped and the report settings window shown.
void openPrinterSettings(Program& program);
// The focus to the report list.
void focusReportList(Program& program);
// The edited stone caught up, then the print step once the display is free; while it is
// busy, the next try in 2.5 s.
void printWhenIdle(Program& program);
// Clicks of "&PRINT", "&Default Settings", "&EXPORT DATA" and "&Select ".
void Command2_Click(Program& program);
void Command4_Click(Program& program);
void Command6_Click(Program& program);
void Command8_Click(Program& program);
// The print timer's tick: printWhenIdle.
void Timer2_Timer(Program& program);
// An unattended run ends with its road, before a print timer could tick: the direct print
// that waits on the main window or the report window is made now, once its display has
// drawn the report (the print says where it went, or why it printed nothing).
void printWhatWaits(Program& program);

// The User Information frame: fill it from "UserData" and its lists; write it back.
void LoadUserData(Program& program);
void SaveUserData(Program& program);
// The frame's fields into the first "UserData" row, as SaveUserData writes them.
void writeUserData(Program& program);
// The frame hidden with what was typed in it stored, the keys given back; leaving it (its
// last box, a "User Data" button) shows the default report again, which reads it.
void hideUserInformation(Program& program);
void leaveUserInformation(Program& program);
void UserComboOpt_LostFocus(Program& program, int16_t Index);
// Adds the name the operator types to the list table "opt".
void addOperator(Program& program);
// Click of "...": addOperator.
void Command7_Click(Program& program);

}  // namespace facetrix
