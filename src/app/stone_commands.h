// The main window's commands that act on the stone it shows. A command reached from more
// than one place (a menu entry, a key, a tool-bar button, a button, a picture) is one
// StoneCommand, and every road to it runs it through runOnStone: on a window that shows no
// stone (opened from the report window of another shape) it is refused, named, and changes
// nothing, as the grading, recut and report commands are (mainWindowStoneMissing).
#pragma once

namespace facetrix {

struct Program;

struct StoneCommand {
    const char* name;  // as the refusal names it
    void (*run)(Program&);
};

// The command on the stone shown; on a window without one, the refusal alone.
void runOnStone(Program& program, const StoneCommand& command);

namespace stoneCommand {
extern const StoneCommand save;                // "&Save..." and the tool bar's "Export/Save Data"
extern const StoneCommand saveAs;              // "Save &As..."
extern const StoneCommand outTxt;              // "Open &Out.txt"
extern const StoneCommand saveDmc;             // "Save &DMC Data..."
extern const StoneCommand exportData;          // "&Export Data..."
extern const StoneCommand exportDmc;           // "Export D&MC Data"
extern const StoneCommand stoneDataExport;     // "&Vuvide Data Export..."
extern const StoneCommand actualView;          // "Actual", key A, "RELOAD ACTUAL DATA", the tool bar
extern const StoneCommand recutView;           // "Recut", key R, the tool bar
extern const StoneCommand diamCalc;            // "&DiamCalc" and the tool bar's "Diam-Viewer"
extern const StoneCommand diamCalcOriginal;    // the DiamCalc picture of the stone as loaded
extern const StoneCommand diamCalcRecut;       // the DiamCalc picture of the recut
extern const StoneCommand facetWareForm;       // "FacetWare &Data Entry Form"
extern const StoneCommand facetWareFormAgain;  // the tool bar's, which shows the form again
extern const StoneCommand symmetryDetails;     // "D..." and "GIA Facetware &Symmetry"
extern const StoneCommand borderCheck;         // the border button and key B
extern const StoneCommand borderLimits;        // the tool bar's border check, which turns it on
extern const StoneCommand symmetryBorderCheck;
extern const StoneCommand removeBorder;  // "Remove BorderLine Case"
extern const StoneCommand print;         // "&PRINT", "&Print" and key P
extern const StoneCommand reportExport;  // "Export" of the report shown
}  // namespace stoneCommand

}  // namespace facetrix
