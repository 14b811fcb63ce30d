// The "Export" button of both report windows: the report shown last written to a file
// named by the stone id, in the folder, format and per-stone folder that
// "export_path.txt" beside the program names.
#pragma once

#include "reports/show_report.h"

#include <filesystem>
#include <optional>
#include <string>

namespace facetrix {

struct Program;

// The three fields of "export_path.txt": folder (a plain prefix of the file name),
// extension and per-stone folder flag.
struct ExportTarget {
    std::string folder;
    std::string extension;
    std::string flag;
};
// Reads the fields as delimited text (a comma or a line end ends a field; double quotes
// around a field are removed); missing fields keep the defaults given.
ExportTarget readExportTarget(const std::filesystem::path& file, ExportTarget defaults);

// frmgrading.ExportReportFile and ReportForm.ExportReportFile: writes the report at
// CurrentReportPath. Returns the file written; none when nothing was written, which the
// operator is told.
std::optional<std::filesystem::path> ExportReportFile(Program& program, Display display);
// Removes the copies under way that an export killed part-way left in the folder
// export_path.txt names (and, with its flag, in each stone's folder there): the start's
// clean-up. Names of other programs' files, and a damaged export_path.txt, are left alone.
void removeKilledExports(const Program& program);
// The main window's "Export" button: the export, then CurrentReportPath becomes the
// report chosen in the list.
void Command_exp_Click(Program& program);

}  // namespace facetrix
