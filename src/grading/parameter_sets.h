// The value sets and working modes of the main window: the "Actual" and "Recut" views,
// "MANUAL ENTRY" and "SEMI POLISH". Each switch copies entries between
// the sets and then derives the linked values (and, for the views, regrades).
#pragma once

namespace facetrix {

struct Program;

// "MANUAL ENTRY" changed: when ticked, the references for the derivation and the
// recut weight (capped below the actual weight); then the linked values.
void Manual_entry_Click(Program& program);
// "Actual": the current vector becomes the recut proposal and the stone as loaded
// becomes current, measured values, regraded, border grid refreshed.
void MnuActual_Click(Program& program);
// The operator's "Actual" (menu, key A, tool bar, button): the view as above, and where
// the view moved the stone shown (an edit, a stone file's stone as edited), the reports and
// records brought back to the stone as loaded with it, so the window, the records and the
// print agree. Pressed again with nothing changed since, it changes nothing.
void showActualValues(Program& program);
// "Recut": the recut proposal becomes current under manual entry, regraded.
void MnuRecut_Click(Program& program);
// "SEMI POLISH" changed: the linked values again.
void Semi_Polish_Click(Program& program);

}  // namespace facetrix
