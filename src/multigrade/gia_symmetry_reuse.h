// The GIA symmetry step run once per state within a pass over the laboratory pairs: a
// step that finds the stone, its grading and the symmetry tables as the pass's last
// whole step left them would only make them again, the same, and write the same
// FacetWare and symmetry records; it writes the pair's own symmetry columns alone.
#pragma once

namespace facetrix {

struct Program;

// A pass of the main window's gradings over its pairs (the chosen pair, then every pair
// of the multi-grading): the steps within it may take what the last one left.
class GiaSymmetryPass {
public:
    explicit GiaSymmetryPass(Program& program);
    ~GiaSymmetryPass();
    GiaSymmetryPass(const GiaSymmetryPass&) = delete;
    GiaSymmetryPass& operator=(const GiaSymmetryPass&) = delete;

private:
    Program& program_;
    bool outer_;
};

// Whether a pass is open and the state is what its last whole step left, the recut
// proposal aside; if so, what the step would make whatever it found (the recut proposal
// from the stone's values, the spread, the GIA grading's notes) is made as it would.
bool giaSymmetryAsLeft(Program& program);
// After a whole step: what it left (when it ran without a failure and a pass is open),
// or nothing.
void keepGiaSymmetryLeft(Program& program, bool succeeded);

}  // namespace facetrix
