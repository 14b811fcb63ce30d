// A control's place in its window's tab order, as the window designer sets it.
#pragma once

namespace facetrix::forms {

class Control;

// Control takes place `place` of its window's tab order (0 first, beyond the last: last);
// the controls between its old and its new place move one place up or down, so that every
// place stays held by one control.
void placeInTabOrder(Control& control, int place);

}  // namespace facetrix::forms
