// The scan export keys a round brilliant's grading reads as numbers, by their readers: what
// the reader puts into the stone's values (read by place by every engine, record and
// report), the grade data the laboratory pairs, the grade export and the stone-data export
// read by name, what the report window's road, the symmetry grades, the symmetry recut and
// the rule tables' spreads take from the export itself. Each reader takes a missing key as
// 0 (or as the program's default), a value no stone has, so an export without one of them
// is refused rather than graded.
#pragma once

#include <string>
#include <vector>

namespace facetrix {

// The keys, each once, in the order of the table (its families written out, facet 1 to
// n). The GIA-rounded set's own keys are not among them (giaRoundedSetKeys).
std::vector<std::string> gradedBrilliantKeys();

// The keys the grade data holds (the reports database's view GradeData), in its order:
// what the report window's laboratory pairs and the grade export grade a round brilliant
// from.
std::vector<std::string> gradeDataKeys();

// The keys the report window's road reads from the export of any stone it grades (a round
// brilliant through "New Reports", a fancy or step-cut one) besides its rules' parameters:
// the weight, without which the window's load ends the run, and the diameter, which the
// run's printout takes the stone by.
std::vector<std::string> reportWindowKeys();

}  // namespace facetrix
