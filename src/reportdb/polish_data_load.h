// The parts of the polished import that the main window and the report window share:
// the operator told when the working export "TEST.txt" is missing, the stone tables
// loader chosen by the cutting type's shape family, and the end hook.
#pragma once

#include "common/shape_names.h"
#include "reportdb/polished_import.h"
#include "reportdb/report_window_import.h"

#include <string_view>

namespace facetrix {

struct Program;

// Whether "TEST.txt" lies beside the program; without it the operator is told that the
// export is missing (OK and Cancel offered, the answer unread).
bool polishExportPresent(Program& program);

// The end of a polished import: with "Data_End.bat" beside the program it is started and
// the program ends at once, noted for the run (AppState::endedAtDataEnd), the mode files
// beside the export neither imported nor deleted; without it nothing happens.
void endAtDataEndHook(Program& program);

// Runs the loader of the cutting type's shape family on the importer, the main window
// (Program) or the report window (ReportForm): LoadRoundTables for a round brilliant,
// LoadFancyTables for a fancy shape, LoadPrinceTables for every other cutting type.
template <class Importer>
void loadShapeTables(Importer& importer, std::string_view cuttingType) {
    switch (shapeFamilyOf(cuttingType)) {
        case ShapeFamily::Round:
            LoadRoundTables(importer);
            break;
        case ShapeFamily::Fancy:
            LoadFancyTables(importer);
            break;
        case ShapeFamily::StepCut:
            LoadPrinceTables(importer);
            break;
    }
}

}  // namespace facetrix
