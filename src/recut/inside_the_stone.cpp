// The size cap every recut proposal passes: its diameter scaled down, the proportions
// kept, until the proposal fits inside the stone.

#include "recut/inside_the_stone.h"

#include "input/input_state.h"
#include "input/stone_params.h"
#include "input/stone_size.h"
#include "program.h"
#include "recut/recut_steps.h"

#include <algorithm>

namespace facetrix {

void keepInsideTheStone(Program& program, bool full) {
    auto& input = program.input;
    auto& P = input.StoneParams;
    // The shrink is rounded to whole thousandths; a pass after one that left the proposal a
    // rounding too large takes a thousandth at least.
    for (int pass = 0; pass < 3; ++pass) {
        const double diameter = recut::s(P, stone::Diameter);
        const auto outside = outgrowth(input, diameter, recut::v(P, stone::TotalDepthMm));
        if (!outside) return;
        const double shrink = std::max(vb::CDbl(vb::Format(diameter - diameter * outside->ratio, "0.000")), 0.001);
        for (int i : {stone::Diameter, stone::DiameterMax, stone::DiameterMin})
            P[static_cast<size_t>(i)] = vb::Format(recut::s(P, i) - shrink, "0.000");
        recut::updateData(program, stone::WholeSetChanged, full);
    }
}

}  // namespace facetrix
