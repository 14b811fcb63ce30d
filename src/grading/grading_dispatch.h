// The laboratory tabs, the grading dispatch and the view switches of the main window
// as the window shell and the start-up road call them. Entry points of the
// interactive grading.
#pragma once

#include <cstdint>
#include <string>

namespace facetrix {

struct Program;

// Grades the stone with every engine (or the user laboratory alone when "Fast" is
// "1") and shows the results of the selected laboratory.
void FindClass(Program& program, int16_t fu_ll);
// Whether that grading grades laboratory lab under the run's options: with "Fast" at "1"
// the user laboratory alone, IGI only with "Fast" at "0". A laboratory it leaves out has
// no grade of the stone: its tab, rows, records and grade as loaded show none.
bool dispatchGrades(const Program& program, int lab);
// Paints the class colours of the selected laboratory's grading on its result labels
// and the parameter boxes that decided them; every box white first.
void FindColor(Program& program);
// The eight laboratory tab captions: the laboratory's name, a carriage return and the
// class its last grading stored.
void ShowLabCaptions(Program& program);
// The name laboratory lab goes by on its tab: "AGS", "AGS-GOLD", "GIA", "HRD", "HRD[N]",
// "IGI", the user laboratory's own name, "IIDGR".
std::string labTabName(const Program& program, int lab);
// Selects laboratory tab Index: tab looks, pictures, CutLabIndex and "LastSelLab", the
// laboratory's result fields, the stone regraded, the first GIA grading restored on the
// GIA tab, and empty result labels hidden.
void TbPic_Click(Program& program, int16_t& Index);
// The grader's click on laboratory tab Index, on its picture or its caption: the tab is
// selected; where the rules of the box the focus names moved the stone's values, the stone
// counts as edited.
void labTabClicked(Program& program, int16_t Index);
// A click on a tab caption selects its tab; a double-click opens "Lab Combination".
void ScLabo_Click(Program& program, int16_t Index);
void ScLabo_DblClick(Program& program, int16_t Index);

}  // namespace facetrix
