// Exporting a report file through the report engine. Entry point of the report
// presentation.
#pragma once

#include <filesystem>
#include <string>

namespace facetrix {

struct Program;

// Opens the report file with an application object of its own and exports it as PDF
// (format 31) to the disk file, without asking the user. Fails (vb::Failure) when the
// report cannot be opened or exported.
void exportReportAsPdf(Program& program, const std::string& reportFile, const std::filesystem::path& pdfFile);

}  // namespace facetrix
