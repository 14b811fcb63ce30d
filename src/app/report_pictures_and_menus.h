// The main window's report pictures (an enlarged view in the picture window), the hand-over
// to the installation's own report program, and the tool bar's report menus.
#pragma once

namespace facetrix {

struct Program;
namespace forms {
class ToolbarButton;
}

enum class ReportPicture { Simple, Diameter };

// Image_act, simpleReportPicture (Simple) and Image_grd_act (Diameter): the picture of the
// "ReportPhoto" folder at the drive root in the picture window; a picture that is missing
// is named in a message and nothing is shown.
void showReportPicture(Program& program, ReportPicture picture);
// Asks, releases the databases and starts "report_start.bat". The program goes on running.
void openReports(Program& program);
// The databases "Open Reports" released, opened again as the grader's next step begins (a
// timer's tick takes nothing back): the reports database as its writers open it (a file gone
// is offered back from its backup; one that stays closed refuses the step's records, saying
// why) and the class database.
void takeDatabasesBack(Program& program);
// Click of the picture "Open Reports": openReports.
void Image6_Click(Program& program);
// A chosen entry of tool button 8's or 9's list: recorded in the settings and marked.
void ToolBar_ButtonMenuClick(Program& program, forms::ToolbarButton& button, int entry);

}  // namespace facetrix
