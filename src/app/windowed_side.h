// The windowed side of the program (the windows, their dialogs and the drawing of
// reports, on Qt) lives in a module beside the executable, loaded at its first use: a
// run without windows that prints nothing never loads the window libraries.
#pragma once

#include <functional>
#include <string>

namespace facetrix {

struct Program;

namespace reports {
class ReportRenderer;
}

// What the module hands the program through its entry point kWindowedSideEntry.
struct WindowedSide {
    // The process's report renderer, made at the first call; it lives until the process
    // ends (an application object made for it could not be torn down safely).
    reports::ReportRenderer* (*renderer)();
    // Runs the program with its windows: start(program) opens the first window, then the
    // window loop runs until every window is unloaded or the program ends.
    int (*runWindowed)(int argc, char** argv, Program& program, const std::function<void(Program&)>& start);
    // Shows a message of a start that ends before any window (the grader who started the
    // program sees why it did not open), and returns when it is answered.
    void (*tellAtStart)(int argc, char** argv, const std::string& text);
};

inline constexpr const char* kWindowedSideEntry = "facetrix_windowed_side";
// The module's file, beside the executable.
inline constexpr const char* kWindowedSideFile = "facetrix-windows.so";

// The module, loaded at the first call; null when it cannot be loaded (why then says why).
const WindowedSide* windowedSide(std::string* why = nullptr);

}  // namespace facetrix
