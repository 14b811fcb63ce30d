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
// Asks, releases the databases and starts "report_start.bat".
void openReports(Program& program);
// Click of the picture "Open Reports": openReports.
void Image6_Click(Program& program);
// A chosen entry of tool button 8's or 9's list: recorded in the settings and marked.
void ToolBar_ButtonMenuClick(Program& program, forms::ToolbarButton& button, int entry);

}  // namespace facetrix
