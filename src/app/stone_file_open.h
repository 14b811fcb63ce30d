// "&Open...": a stone saved earlier becomes the current stone, with its actual and
// edited values, completed, in the recut panel and in the report records; "Open
// &Out.txt": the side measurement taken as a manual entry.
#pragma once

#include "input/stone_files.h"

#include <string>
#include <variant>
#include <vector>

namespace facetrix {

struct Program;

void MnuOpen_Click(Program& program);
// "Open &Out.txt": items 11 to 25 of "out.txt" (the text after "#") into StoneParams,
// then the values as entered by hand, the actual grade and weight captions and an
// empty recut panel.
void mnu_text_Click(Program& program);

// Puts the stone into the recut panel's column of the GIA class giaClass ("0" EX to
// "3" FR) and writes that column's automatic-recut record; a class that is no
// number or above 3 leaves the panel as it is.
void fillRecutPanelColumn(Program& program, const std::string& giaClass);
// The GIA engine's class of its last grading; empty until it has graded.
std::string lastGiaClass(Program& program);

// The stone a stone file gives: its edit with the values it leaves out ("-") filled in,
// and those values in the grader's words ("STAR_RATIO_PC=50").
struct StoneOfFile {
    ParamArray edit;
    std::vector<std::string> filled;
};
// The stone a stone file read whole gives, or why the main window takes none of it.
std::variant<StoneOfFile, std::string> stoneOfFile(Program& program, const StoneFileBlocks& blocks);

}  // namespace facetrix
