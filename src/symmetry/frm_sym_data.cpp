// Lists the symmetry classifier's details: every parameter with a class shown.

#include "symmetry/frm_sym_data.h"

#include "common/grading_state.h"
#include "common/result_panel.h"
#include "common/symmetry_state.h"
#include "program.h"

namespace facetrix {

// Shows the symmetry details already held in the program's shared state and computes no grade
// itself. The constructor sets up the window and its grid; loading then puts the laboratory and
// its grade in the title and copies the graded parameters into the grid. The details must
// therefore be filled before the window loads. Key preview lets the form see Escape and Return
// first, and either one unloads it.
FrmSymData::FrmSymData(Program& program) : Form("FrmSymData"), program_(program) {
    setCaption("SYMMETRY GRADE DETAILS");
    setBorderStyle(forms::FormBorder::FixedSingle);
    setMinButton(false);
    setMaxButton(false);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setKeyPreview(true);
    Move(0, 0, 7350, 8745);
    setFont({"Tahoma", 9.75, true, false, false});
    titleLabel.setCaption("SYMMETRY GRADE");
    titleLabel.setFont({"Tahoma", 14.25, true, false, false});
    titleLabel.setAlignment(2);
    titleLabel.Move(120, 120, 6975, 495);
    MSF.Move(120, 720, 6975, 7455);
}

void FrmSymData::Form_Load() {
    const std::string title = " SYMMETRY FOR  " + program_.grading.choices.symmetryLab + " =  " +
                              program_.grading.panel[panelRow::SymmetryGrade];
    setCaption(title);
    titleLabel.setCaption(title);
    MSF.setFormatString("PARAMETERS|^VALUE|^GRADE");
    MSF.setColWidth(0, 4000);
    MSF.setColWidth(1, 1400);
    MSF.setColWidth(2, 1400);
    // Cuts the grid back to its heading row, so rows from an earlier load are not listed twice.
    MSF.setRows(1);
    const auto& details = program_.symmetry.SymmetryDetails;
    for (int row = 0; row <= 27; ++row) {
        const std::string& grade = details[symmetryDetailIndex(row, 4)];
        // A parameter without a class, "-" or empty, gets no line, so the grid can have fewer than
        // 28 entries.
        if (grade == "-" || grade.empty()) continue;
        MSF.AddItem(details[symmetryDetailIndex(row, 0)] + "\t" + details[symmetryDetailIndex(row, 1)] + "\t" + grade);
    }
}

void FrmSymData::Form_KeyDown(int& keyCode, int /*shift*/) {
    if (keyCode == forms::KeyCodes::Escape || keyCode == forms::KeyCodes::Return) Unload();
}

}  // namespace facetrix
