// The DNA check of the main window's button "DNA Check": are the twenty measurement
// values of the first row of DNA_Check_Export, brought to their decimals, held
// exactly by any row of that table?
#pragma once

namespace facetrix {

struct Program;

// Shows "TEST PASS" on yellow when no row matches, "TEST FAIL" on red when one does;
// only the marker turns yellow for a semi-polished stone. A missing table or column,
// a Null value or a failing query stops the check with label and marker unchanged.
void cmd_DNA_Click(Program& program);

}  // namespace facetrix
