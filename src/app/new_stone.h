// The step every load of a new stone takes: the start-up road's, a scan export opened
// (Ctrl+H, and "Load Reports" or "New Reports" on the export the scanner wrote in place of
// the stone shown), a stone file opened.
#pragma once

#include <string>

namespace facetrix {

struct Program;

// The stone loaded now starts from what its own unattended run starts from: nothing the
// stone before left stays. No table the reports read keeps it; the GIA symmetry table and
// its recut side, the symmetry grades and the symmetry recut's target are empty; no cut or
// symmetry border mark, border-safe set or check of it is left; the FacetWare figures are
// gone; the recut candidates and the recut panel (its candidate chosen too) are empty; the
// first GIA class is to be taken again; no stone is recorded of it yet; the cutting type is cuttingType, the new stone's,
// whatever mode an import of the run before set; and the report window, which is about the
// stone before, is closed. The reports database is written on the shared connection as it
// is (the load opened it). What the load itself read (the stone's values, its semi-polished
// flag, its measured symmetry details) stays.
void forgetStoneBefore(Program& program, const std::string& cuttingType);

}  // namespace facetrix
