// What the report presentation keeps for the whole run.
#pragma once

#include <string>

namespace facetrix {

struct ReportsState {
    // The report file the report window last opened in its own display; "" before any.
    std::string ReportFilePath;
};

}  // namespace facetrix
