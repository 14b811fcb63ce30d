// Which stone the cut border button's verdict stands for. The GIA check looks at one stone
// (`BorderlineState::checkedStone`) and runs once for it; its "BorderLine" table names that
// stone, the stone as loaded or a recut proposal the extensive command checked. A recut
// proposal shown beside the stone checked is a stone the check did not look at: the button
// and the recut record say so instead of giving it the verdict of the stone it was made from.
#pragma once

namespace facetrix {

struct Program;

// The last GIA check's verdict stands for other values than the ones GIA grades now.
bool cutVerdictOfAnotherStone(const Program& program);
// The cut border button as the stone shown may show it: the verdict the check kept where it
// looked at that stone, "not checked" on a recut proposal it did not look at. Nothing
// changes before the stone's first check.
void showCutVerdictOfStoneShown(Program& program);

}  // namespace facetrix
