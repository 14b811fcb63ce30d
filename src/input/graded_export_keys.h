// The scan export keys a round brilliant's grading reads as numbers: what the reader puts
// into the stone's values, what the laboratories, the symmetry grades, the symmetry recut
// and the rule tables' spreads take from the export itself. Each reader takes a missing key
// as 0 (or as the program's default), a value no stone has, so an export without one of
// them is refused rather than graded.
#pragma once

#include <string>
#include <vector>

namespace facetrix {

// The keys, each once, in the order of the table (its families written out, facet 1 to
// n). The GIA-rounded set's own keys are not among them (giaRoundedSetKeys).
std::vector<std::string> gradedBrilliantKeys();

// The keys the report window's road reads from the export of a stone it grades (a fancy or
// step-cut one) besides its rules' parameters: the weight, without which the window's
// load ends the run, and the diameter, which the run's printout takes the stone by.
std::vector<std::string> reportWindowKeys();

}  // namespace facetrix
