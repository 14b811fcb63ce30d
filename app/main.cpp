// The facetrix executable: facetrix [--home DIR] [--gui] | --help | --version.
// Every run takes the start-up road. Without --gui it runs without windows and ends with
// a report of the stone on standard output; with --gui it shows the windows with Qt and
// leaves the main window to the operator. Without a display the windowed run also ends
// after the road with the report (after the direct print, when one waits). The windows
// and the drawing of reports come from a module loaded when the run needs them, so a run
// without windows that prints nothing never loads the window libraries. One copy of the
// program works on a program folder at a time: a second start on it ends at once. With
// FACETRIX_TRACE set, the run ends by listing on standard error every failure its steps
// caught and went on from.
#include "app/command_line.h"
#include "app/reports_db_upkeep.h"
#include "app/run_report.h"
#include "app/startup_road.h"
#include "app/windowed_side.h"
#include "common/app_state.h"
#include "forms/forms.h"
#include "platform/folder_lock.h"
#include "platform/fs.h"
#include "platform/process_memory.h"
#include "platform/program_end.h"
#include "program.h"
#include "reports/reports_state.h"
#include "reports/show_report.h"
#include "vb/failure_trace.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

// Exit codes besides the report's own (README, "Command line and exit codes").
constexpr int kRefusedRun = 3;
constexpr int kFailedReport = 4;
constexpr int kNotRecorded = 6;
constexpr int kFolderInUse = 7;

bool displayAvailable() {
    const auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    if (set("QT_QPA_PLATFORM")) return std::string(std::getenv("QT_QPA_PLATFORM")) != "offscreen";
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// Another copy of the program works on the folder: this start ends before it reads or
// writes anything, saying so on standard error and, to a grader at a screen who started
// the windows, in a message box.
int refuseSecondCopy(const facetrix::CommandLine& line, int argc, char** argv, const std::filesystem::path& folder,
                     const std::string& holder) {
    const std::string text = "The program folder " + folder.string() + " is in use by another copy of the program, " +
                             holder +
                             ". One copy works on a folder at a time: this one ends without reading or writing "
                             "anything.";
    std::cerr << text << "\n";
    if (line.gui && displayAvailable())
        if (const facetrix::WindowedSide* side = facetrix::windowedSide()) side->tellAtStart(argc, argv, text);
    return kFolderInUse;
}

// Runs the road; returns whether it ended the program.
bool runRoad(facetrix::Program& program) {
    try {
        facetrix::SetR7ProcessStatus::Main(program);
        return false;
    } catch (const facetrix::ProgramEnd&) {
        return true;
    }
}

// The end of a run: a run the road refused (an export it cannot grade, a damaged
// reports database) or one whose stone the reports database did not take (in use by
// another program, read-only, a failed commit) gives its exit code and no report;
// otherwise the report of the stone. A failure while reporting, or a direct print that
// printed nothing, ends the run with a message and an exit code, never with an abort.
int finishRun(facetrix::Program& program) {
    if (!program.app.runRefused.empty()) {
        std::cerr << program.app.runRefused << "\n";
        return kRefusedRun;
    }
    if (!program.app.runFailed.empty()) {
        std::cerr << program.app.runFailed << "\n";
        return kNotRecorded;
    }
    try {
        const int code = facetrix::printRunReport(program, std::cout, std::cerr);
        const auto& reports = program.reports;
        bool failed = false;
        const std::string* const whys[] = {&reports.showFailed, &reports.printFailed, &program.app.fileNotWritten};
        for (const std::string* why : whys)
            if (!why->empty()) {
                std::cerr << *why << "\n";
                failed = true;
            }
        return code == 0 && failed ? kFailedReport : code;
    } catch (const std::exception& e) {
        std::cout.flush();
        std::cerr << "The report of the stone failed: " << e.what() << "\n";
        return kFailedReport;
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace facetrix;
    platform::prepareProcessMemory();
    // A write past the file-size limit fails (and is reported) instead of killing the run.
    std::signal(SIGXFSZ, SIG_IGN);
    const CommandLine line = parseCommandLine(argc, argv);
    if (!line.error.empty()) {
        std::cerr << line.error << "\n" << Usage << "\n";
        return 2;
    }
    if (line.help || line.version) {
        std::cout << (line.help ? helpText() : versionText());
        return 0;
    }
    platform::ProgramFolder folder = platform::ProgramFolder::locate(argc, argv);
    if (std::error_code ec; !std::filesystem::is_directory(folder.path(), ec)) {
        const std::string text = "The program folder " + folder.path().string() +
                                 (std::filesystem::exists(folder.path(), ec) ? " is no folder" : " does not exist") +
                                 ": no stone was read, nothing was written.";
        std::cerr << text << "\n";
        if (line.gui && displayAvailable())
            if (const facetrix::WindowedSide* side = facetrix::windowedSide()) side->tellAtStart(argc, argv, text);
        return 1;
    }
    // Held until the process ends, however it ends.
    const platform::FolderLock lock(folder.path());
    if (lock.refused()) return refuseSecondCopy(line, argc, argv, folder.path(), lock.holder());
    Program program(std::move(folder));
    // Lists the run's caught failures when asked, whichever way the run ends.
    struct TraceAtEnd {
        const vb::FailureTrace& trace;
        ~TraceAtEnd() {
            if (vb::traceRequested()) trace.print(std::cerr);
        }
    } traceAtEnd{program.trace};
    const bool display = displayAvailable();
    // Nobody sees the splash window without a display: its texts go to standard error.
    if (!line.gui || !display) program.app.progressEcho = &std::cerr;
    program.reports.nobodyAtScreen = !line.gui || !display;

    if (!line.gui) {
        // Reports are drawn (PDF files, prints) by the windowed side on Qt's offscreen
        // platform, loaded at the first drawing.
        program.reports.rendererOnDemand = []() -> reports::ReportRenderer* {
            const WindowedSide* side = windowedSide();
            return side ? side->renderer() : nullptr;
        };
        runRoad(program);
        const int code = finishRun(program);
        program.forms.closeDown();
        SetR7ProcessStatus::noteCleanEnd(program);
        return code;
    }
    std::string why;
    const WindowedSide* side = windowedSide(&why);
    if (!side) {
        std::cerr << "facetrix cannot show its windows: " << why << "\n";
        return 1;
    }
    int code = 0;
    const int loopCode = side->runWindowed(argc, argv, program, [&](Program& p) {
        // Without a display, or once the road ended the program, nothing is left to wait
        // for but a report waiting to be printed directly: the run ends with its report
        // after the road, or after that print.
        bool ended = true;
        try {
            ended = runRoad(p);
        } catch (const std::exception& failure) {
            if (display) throw;
            vb::noteCaught(failure);
        } catch (...) {
            if (display) throw;
        }
        const auto finish = [&] {
            code = finishRun(p);
            endProgram();
        };
        if (ended || (!display && !printPending(p))) finish();
        if (!display) p.reports.afterPrintStep = finish;
        facetrix::SetR7ProcessStatus::showGradersWindow(p);
    });
    SetR7ProcessStatus::noteCleanEnd(program);
    if (code == 0 && loopCode == 0 && !program.reports.printFailed.empty()) {
        // The window was closed by the operator after a direct print that printed nothing.
        std::cerr << program.reports.printFailed << "\n";
        return kFailedReport;
    }
    return code != 0 ? code : loopCode;
}
