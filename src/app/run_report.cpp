// The report of a run without windows.
#include "app/run_report.h"

#include <string>

#include "common/profile_readers.h"
#include "engines/gia/gia_data_files.h"
#include "engines/gia/gia_grade_summary.h"
#include "engines/grade_summary.h"
#include "input/scan_export_reader.h"
#include "input/stone_summary.h"
#include "program.h"
#include "vb/number.h"

namespace facetrix {

int printRunReport(Program& program, std::ostream& out, std::ostream& err) {
    if (!program.folder.present("Test.txt")) {
        err << "No scan export \"Test.txt\" in " << program.folder.path().string() << "\n";
        return 1;
    }
    const std::string diameter = GetString("NumericalParameters", "DIAMETER_MM", program.folder.find("Test.txt"));
    if (diameter == "-" || vb::Val(diameter) <= 0) {
        err << "The scan export " << program.folder.find("Test.txt").string()
            << " holds no stone: no DIAMETER_MM in its section [NumericalParameters]\n";
        return 1;
    }
    out << "CUTTING_TYPE: " << writtenValue(xProfileString::ReadNumericalParameter(program, "CUTTING_TYPE")) << "\n";
    out << "STONE_ID: " << writtenValue(xProfileString::ReadNumericalParameter(program, "STONE_ID")) << "\n";
    if (!program.input.StoneLoaded && !GetPolishData(program, program.folder.find("test.txt").string())) return 1;
    for (const auto& line : stoneSummary(program.input.StoneParams, program.input.ParamUnits))
        out << writtenValue(line) << "\n";
    printTableLookupGrades(program, out);
    for (const char* file : {"GIAGrid.dat", "GIAGrade.mdb"}) joinStoredParts(program.folder, file);
    printGiaGrades(program, out);
    return 0;
}

}  // namespace facetrix
