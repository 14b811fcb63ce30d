// What a click on a sub-grade icon of the main window does: the range window of the
// better classes of that parameter, the girdle or culet description window, or a
// message. The main window wires its icons' clicks to these.
#pragma once

namespace facetrix {

struct Program;

void SsBZmax_Click(Program& program);
void SsBNmax_Click(Program& program);
void SsNRmin_Click(Program& program);
void SsLower_Click(Program& program);
void SsStar_Click(Program& program);
void SsBZavg_Click(Program& program);
void SsBNavg_Click(Program& program);
void SsNRavg_Click(Program& program);
void SsCrown_Click(Program& program);
void SsTable_Click(Program& program);
void SsTotalHgt_Click(Program& program);
void SsCulet_Click(Program& program);
void ssGirdle_Click(Program& program);
// The range part of the pavilion icon for the rule-table laboratories; the
// proposal pop-up of the other laboratories is the suggestion panel's.
void SsPavilion_RuleTableClick(Program& program);

}  // namespace facetrix
