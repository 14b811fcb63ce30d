// The main window's commands and the stone shown. A main window that shows no stone (opened
// from the report window of a fancy or step-cut stone) runs no command that grades, stores or
// recuts. A command that reads the working export again asks first whether it still holds
// the stone shown: one that loads reports takes the new stone whole, the others refuse.
#pragma once

#include <string>

namespace facetrix {

struct Program;

// The main window shows a stone of its own: a round brilliant it loaded or opened, or whose
// values its boxes hold; never the stone of the report window.
bool mainWindowHasStone(const Program& program);
// A round brilliant (of the export's cutting type, "Brilliant" spelled as it is) opened on the
// main window takes the round road. When the windows showed a stone of another shape (the
// main window is opened from the report window of a fancy or step-cut stone too), the cutting
// type becomes the round stone's, so that its tables, laboratories and reports are a round
// brilliant's, and the report window goes with that stone; closing it no longer ends the
// program. True then: the main window's laboratory lists, report buttons and report list are
// still to be set up for the round road, as its "Load Reports" sets them.
bool takeRoundRoad(Program& program, const std::string& cuttingType);

// A main-window command about to show or grade the stone's records: refused, the grader told
// why, when the window shows no stone. The command then changes nothing.
bool mainWindowStoneMissing(Program& program, const std::string& command);
// A main-window command about to grade, store or recut: refused, the grader told why, when
// the window shows no stone, or when the working export no longer holds the stone shown
// (exportChangeRefused). The command then changes nothing.
bool mainWindowCommandRefused(Program& program, const std::string& command);
// The same for a command that imports the working export or reads it again whole: refused
// also when the export cannot be graded (workingExportRefused).
bool mainWindowImportRefused(Program& program, const std::string& command);

// A step of the grader begins: the status line's note that the step before opened a new stone
// (NewStoneFromExport) tells no longer what the last step did, and goes.
void endNewStoneNote(Program& program);

// A main-window command that loads the reports of the working export ("Load Reports",
// "New Reports"). When the scanner wrote another round brilliant's export over the stone
// shown's, that stone is opened whole, as "&Open Vuvide Polish Data" opens it, and once the
// command is done the status line says so. An export that cannot be opened so, or none, is
// refused as mainWindowImportRefused refuses it.
class NewStoneFromExport {
public:
    NewStoneFromExport(Program& program, std::string command);
    ~NewStoneFromExport();
    NewStoneFromExport(const NewStoneFromExport&) = delete;
    NewStoneFromExport& operator=(const NewStoneFromExport&) = delete;

    // The command goes on, on the stone shown now.
    bool goesOn() const { return goesOn_; }

private:
    Program& program_;
    std::string command_;
    std::string before_;  // the id of the stone the new one replaced
    bool taken_ = false;
    bool goesOn_ = false;
};

}  // namespace facetrix
