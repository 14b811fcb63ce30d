/*
 * Moves one control within its form's tab order by shifting the controls between its old and new
 * index by one, then writing its own. Moving 0 to 2 turns 1 and 2 into 0 and 1.
 */
#include "forms/tab_order.h"

#include "forms/control.h"
#include "forms/form.h"

#include <algorithm>

namespace facetrix::forms {

void placeInTabOrder(Control& control, int place) {
    const auto& controls = control.form().Controls();
    // The inner max keeps the upper bound at 0 for an empty list, since std::clamp needs ordered
    // bounds.
    place = std::clamp(place, 0, std::max(0, static_cast<int>(controls.size()) - 1));
    const int old = control.TabIndex();
    if (place == old) return;
    for (Control* other : controls) {
        const int t = other->TabIndex();
        if (other == &control) continue;
        if (old < place && t > old && t <= place) other->setTabIndex(t - 1);
        if (place < old && t >= place && t < old) other->setTabIndex(t + 1);
    }
    control.setTabIndex(place);
}

}  // namespace facetrix::forms
