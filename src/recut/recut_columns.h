// The result columns of the recut panel: recording the current stone as the column
// of a grade (weight and its losses against the loaded stone, and the whole
// parameter set behind it), writing a column to its report table, and making a
// column the current stone by a double-click.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace facetrix {

struct Program;

// Why the stone in StoneParams is no recut proposal, in words for the grader: values that
// are no stone (recut::properStone), or what it holds that no typed value could make from
// the stone as loaded (impossibleEdit: a girdle minimum above its mean, a value out of its
// range). None when it may be proposed.
std::optional<std::string> notProposable(const Program& program);

// Records StoneParams as result column t (0 EX to 3 FR), first brought inside the stone
// (keepInsideTheStone). weightAsText: the weight
// cell formats the text of StoneParams(40) itself (a text that is no number shows
// as it stands) instead of its value read as a number. Fails (vb::Failure) on a
// diameter or total depth that is no number; what was written before stays. False,
// with nothing recorded, for a stone that may not be proposed (notProposable).
bool RecordRecutColumn(Program& program, int t, bool weightAsText = false);
// Rewrites "YK08_AutoGrade_" + t from column t of RecutCandidates; nothing for t > 3.
void WriteRecutCandidate(Program& program, int t);

// Double-click on Rct(Index) and on the column header recutColumnHeaders(Index): columns 0 to 3
// become the current stone as they stand, under MANUAL ENTRY, re-estimated and regraded;
// any other index ends with ScanValuesMode False. A column that shows "-" (no candidate)
// changes nothing.
void Rct_DblClick(Program& program, int16_t Index);
void Rct1_DblClick(Program& program, int16_t Index);

}  // namespace facetrix
