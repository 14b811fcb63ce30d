// Completion of StoneParams: defaults where a value is missing ("-") or out of
// range, dependent values derived again, girdle values rebuilt and the weight
// estimated anew; one routine before a recut, one for semi-polished models.
#pragma once

namespace facetrix {

struct Program;

// The recut completion. A failing step ends it (vb::Failure to the caller); the
// values written before stay.
void completeForRecut(Program& program);
// The semi-polished completion; also fills the GIA set and the boxes it completed.
void completeSemiPolished(Program& program);

}  // namespace facetrix
