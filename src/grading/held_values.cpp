/*
 * Compares the locked entries of the current stone with an earlier copy and stops at the first
 * difference.
 */
#include "grading/held_values.h"

#include "common/grading_state.h"
#include "input/input_state.h"
#include "program.h"
#include "vb/number.h"

namespace facetrix {

std::optional<int> movedHeldValue(const Program& program, const ParamArray& before) {
    const ParamArray& P = program.input.StoneParams;
    for (int i = 0; i < kLockBoxCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Compared as numbers, so "57.0" against "57" is no move; an entry that either array lacks
        // is skipped.
        if (program.grading.choices.locked(i) && at < P.size() && at < before.size() &&
            vb::Val(P[at]) != vb::Val(before[at]))
            return i;
    }
    return std::nullopt;
}

}  // namespace facetrix
