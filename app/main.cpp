// The facetrix executable: facetrix [--home DIR] [--gui].
#include <iostream>

#include "app/command_line.h"
#include "app/frmgrading.h"
#include "app/main_job.h"
#include "program.h"
#if FACETRIX_WITH_QT
#include "qt/windowed_run.h"
#endif

int main(int argc, char** argv) {
    using namespace facetrix;
    const CommandLine line = parseCommandLine(argc, argv);
    if (!line.error.empty()) {
        std::cerr << line.error << "\n" << Usage << "\n";
        return 2;
    }
    Program program(platform::ProgramFolder::locate(argc, argv));
    if (!line.gui) {
        return runMainJob(program, std::cout);
    }
#if FACETRIX_WITH_QT
    return qt::runWindowed(argc, argv, program, [](Program& p) { p.forms.get<frmgrading>(p).Show(); });
#else
    std::cerr << "facetrix was built without windows\n";
    return 1;
#endif
}
