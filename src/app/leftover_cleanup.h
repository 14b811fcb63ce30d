// What runs cut short (killed, crashed) left behind, removed at the start of a run.
#pragma once

namespace facetrix {

struct Program;

// The copies left beside their targets in the program folder ("1.bak.copy-Ab12Cd") and in
// its folder of printed files ("SAMPLE-001.pdf.copy-Ab12Cd"), and
// the report pictures and scan-export copies of ended processes in the temporary folder.
void removeLeftovers(const Program& program);

}  // namespace facetrix
