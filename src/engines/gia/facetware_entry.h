// The main window's FacetWare commands: the data entry that puts the GIA-rounded values
// into the parameter array and fills (and the first time shows) the FacetWare window,
// and the command that starts GIA FacetWare through the hook "GIA_FW.bat".
#pragma once

namespace facetrix {

struct Program;

// frmgrading.MnuGiaFacetWareData_Click: shows the window only while FacetWareFormShown
// is false; callers that want it filled only set the flag first.
void MnuGiaFacetWareData_Click(Program& program);
// frmgrading.Image9_DblClick (also the "GIA &FW" button, the menu item and key F).
void Image9_DblClick(Program& program);

}  // namespace facetrix
