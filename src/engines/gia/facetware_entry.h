// The main window's FacetWare commands: the data entry that puts the GIA-rounded values
// into the parameter array and fills (and the first time shows) the FacetWare window,
// and the command that starts GIA FacetWare through the hook "GIA_FW.bat".
#pragma once

#include "input/stone_params.h"

namespace facetrix {

struct Program;

// frmgrading.MnuGiaFacetWareData_Click: shows the window only while FacetWareFormShown
// is false; callers that want it filled only set the flag first.
void MnuGiaFacetWareData_Click(Program& program);
// The same entry on the values p of the stone loaded (the stone shown's, or the stone as
// recorded's beside a recut proposal), which a recut search drives when recutValues is set.
void facetWareEntry(Program& program, ParamArray& p, bool recutValues);
// After the first grading of a stone just read from an export: the FacetWare pavilion
// depth and total height, which its data entry filled before that grading showed the
// stone's culet description, worked out again by that description. Nothing when the data
// entry did not fill this stone's figures.
void refreshFacetWareHeights(Program& program);
// "GIA_FW.bat" beside the program started, after a warning for a semi-polished stone
// (the "GIA &FW" button, the menu item and key F).
void openGiaFacetWare(Program& program);
// Double-click of the main window's FacetWare picture: openGiaFacetWare.
void Image9_DblClick(Program& program);

}  // namespace facetrix
