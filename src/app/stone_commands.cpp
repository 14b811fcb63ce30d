// The main window's commands on the stone it shows, each with the name its refusal gives.

#include "app/stone_commands.h"

#include "app/commands_on_stone_shown.h"
#include "app/main_window_shell.h"
#include "app/report_commands.h"
#include "app/stone_file_open.h"
#include "borderline/border_check.h"
#include "borderline/border_viewer.h"
#include "common/app_state.h"
#include "engines/gia/gia_state.h"
#include "forms/windows/small_windows.h"
#include "grading/stone_edit.h"
#include "input/stone_files.h"
#include "program.h"
#include "reportdb/export_refusal.h"
#include "reports/report_file_export.h"

namespace facetrix {

void runOnStone(Program& program, const StoneCommand& command) {
    if (!mainWindowStoneMissing(program, command.name)) command.run(program);
}

namespace stoneCommand {

// These const objects are visible to other files only because the header declares them extern; a
// new command needs its declaration there too. The lambdas below capture nothing, which lets them
// convert to the plain function pointer that run holds.
const StoneCommand save{"Save...", MnuSaveYKData_Click};
const StoneCommand saveAs{"Save As...", MnuSaveAsYKData_Click};
// This needs a stone on the window because outTxtStone starts from a copy of the current
// StoneParams and replaces only the entries the measurement gives.
const StoneCommand outTxt{"Open Out.txt", mnu_text_Click};
const StoneCommand saveDmc{"Save DMC Data...", MnuSaveDMCData_Click};
const StoneCommand exportData{"Export Data...", MnuExpData_Click};
const StoneCommand exportDmc{"Export DMC Data", MnuDMC_Click};
const StoneCommand stoneDataExport{"Vuvide Data Export...", MnuStoneDataExport_Click};
const StoneCommand actualView{"The actual view", actualDataView};
const StoneCommand recutView{"The recut view", recutDataView};
const StoneCommand diamCalc{"DiamCalc", showDiamCalcViewer};
const StoneCommand diamCalcOriginal{"The DiamCalc file of the stone as loaded", Image7_Click};
const StoneCommand diamCalcRecut{"The DiamCalc file of the recut", Image8_Click};
const StoneCommand facetWareForm{"The FacetWare data entry", showFacetWareForm};
const StoneCommand facetWareFormAgain{"The FacetWare data entry", [](Program& program) {
                                          // MnuOpen_Click leaves this flag true, so it is cleared
                                          // before the call; that reset is the one difference from
                                          // facetWareForm.
                                          program.gia.FacetWareFormShown = false;
                                          showFacetWareForm(program);
                                      }};
const StoneCommand symmetryDetails{"The symmetry details", BtnDetailsAGS_Click};
const StoneCommand borderCheck{"The border check", borderCheckOnStoneShown};
const StoneCommand borderLimits{"The border check", [](Program& program) {
                                    // The refusal comes before the option is touched, so a refused
                                    // command leaves OptBorderlineChecking as it was.
                                    if (exportChangeRefused(program, "The border check")) return;
                                    // The option is text, compared with "1" elsewhere, so it is
                                    // set to that one character, and before the check runs.
                                    program.app.OptBorderlineChecking = std::string(1, '1');
                                    // What the check found is what the records and the report
                                    // shown say, as the button does.
                                    if (checkCutBorderOfStoneShown(program, -1)) storeCheckedBorder(program);
                                }};
const StoneCommand symmetryBorderCheck{"The symmetry border check", [](Program& program) {
                                           // This is a second gate: runOnStone has already made
                                           // sure that a stone is shown.
                                           if (!exportChangeRefused(program, "The symmetry border check"))
                                               Border_line_Sym_Click(program);
                                       }};
// A removal that keeps the border-safe values is the grader's edit: the records and the
// report shown follow it.
const StoneCommand removeBorder{"Remove BorderLine Case", [](Program& program) {
                                    // The removal is handed over as a callable, not run
                                    // beforehand, and a refused one never reaches
                                    // editedWhenChanged.
                                    if (!exportChangeRefused(program, "Remove BorderLine Case"))
                                        editedWhenChanged(program, [&] { Remove_border_Click(program); });
                                }};
const StoneCommand print{"Print", printReport};
const StoneCommand reportExport{"The report export", Command_exp_Click};

}  // namespace stoneCommand

}  // namespace facetrix
