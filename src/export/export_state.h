// What the export files keep for the whole run: the output stream of "Grade.txt",
// held from the main window's load until the program ends.
#pragma once

#include <fstream>

namespace facetrix {

struct ExportState {
    std::ofstream GradeExport;
};

}  // namespace facetrix
