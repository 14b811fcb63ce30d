// The lookups of the GIA-rounded set by parameter entry.

#include "input/input_state.h"

#include "vb/number.h"

#include <stdexcept>

namespace facetrix {

namespace {

// Walks the table in order and stops at the first slot with this index; both overloads below share
// it.
const GiaRoundedSlot& slotOf(int index) {
    for (const GiaRoundedSlot& slot : kGiaRoundedSlots)
        if (slot.index == index) return slot;
    throw std::out_of_range("no GIA-rounded value for parameter " + std::to_string(index));
}

}  // namespace

vb::Variant& giaRoundedValue(GiaRoundedParamSet& set, int index) { return set.*slotOf(index).rounded; }

const vb::Variant& giaRoundedValue(const GiaRoundedParamSet& set, int index) { return set.*slotOf(index).rounded; }

double giaRoundedNumber(const vb::Variant& value) {
    if (value.isEmpty()) return 0;
    // Val takes the number a text begins with: "56.3 mm" gives 56.3, "-" gives 0.
    if (value.isText()) return vb::Val(value.text());
    return value.toNumber();
}

}  // namespace facetrix
