// The stone id and measure counter of each scan: a numbered archive copy of the
// scanner's files per measurement, the re-measure limit, the measurement log and
// the stone-id label.
#pragma once

#include "input/stone_id_name.h"

#include <vector>

namespace facetrix {

struct Program;

// The records of "Stone_Export.txt" beside the program, five items each.
// vb::Failure when the file cannot be read or ends inside a record.
std::vector<StoneExportRule> readStoneExportRules(Program& program, const std::string& name);

// frmgrading.Stnid. Ends the program (ProgramEnd) when the rule file is missing or
// the re-measure limit is reached; any other failure stops it where it happens.
// An archive name that is not a plain file name (a stone id holding a path
// separator, "..", or NUL characters) is refused that way, so no copy lands
// outside the archive folder.
void Stnid(Program& program);

}  // namespace facetrix
