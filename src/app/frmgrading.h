// The main window: its controls (forms/windows/main_window_controls.h), its life cycle,
// its design steps and placement, and the panels it owns.
//
// Where the window is implemented:
//   app/frmgrading.cpp                  constructor: makes the panels, calls the design steps,
//                                       keeps the result panel, the boxes and the choices
//   app/frmgrading_shell_design.cpp     designShell: the shell's captions and events
//   app/main_window_life_cycle.cpp      Form_Initialize, Form_Activate, Form_QueryUnload, Form_Unload
//   app/main_window_load.cpp            Form_Load
//   app/keyboard_and_toolbar.cpp        Form_KeyDown, Form_KeyPress, Form_CommandChosen, the tool bar
//   app/main_window_placement.cpp       placeControls, followWith and the button rows
//   app/window_layout.cpp               setwindowsize: the layout file "winpos.txt"
//   app/recut_panel_design.cpp          designRecutControls: recut panel and check buttons
//   app/editing_controls_design.cpp     designEditingControls: boxes, locks, spinners, presets
//   app/grading_controls_design.cpp     designGradingControls: the laboratory tabs
//   app/report_controls_design.cpp      designReportControls: report list, buttons, print timer
#pragma once

#include "forms/windows/main_window_controls.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace facetrix {

class frmgrading : public MainWindowControls {
public:
    explicit frmgrading(Program& program);
    ~frmgrading() override;

    void Form_Initialize() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;
    void Form_Unload(int& cancel) override;
    void Form_KeyDown(int& KeyCode, int Shift) override;
    void Form_KeyPress(int& KeyAscii) override;
    // A menu entry, a tool button or a command key chosen while a value box holds a typed
    // value: the value is taken first, as Enter takes it, so the command works on the stone
    // the boxes show (or the box shows the stone's value again, the value refused).
    void Form_CommandChosen() override;
    void Form_MouseMove(int, int, double, double) override {}

    // The button rows that "winpos.txt" moves (main_window_placement.cpp). The first row
    // stands on two lines: the report keys, the DNA check and the laboratory pair at the
    // row top, the commands one line below; the second row below both.
    static constexpr int kFirstRowSecondLine = 450, kSecondRowOffset = 900;
    std::vector<forms::Control*> firstRowFirstLine();
    std::vector<forms::Control*> firstRowSecondLine();
    std::vector<forms::Control*> secondRow();

    // The text a parameter box showed before it got the focus (its value with its unit),
    // which it shows again when an Enter changes nothing.
    struct BoxBeforeFocus {
        int16_t box = -1;
        std::string text;
    } boxBeforeFocus;

    // The pictures of the folder "icons" the design gave the tool bar, the tabs, the lock
    // boxes and the range icons; the load names those that cannot be drawn.
    std::vector<std::filesystem::path> iconFiles;

private:
    // The shell's controls: captions, places and the events they raise.
    void designShell();
    // The recut panel, its commands and the checks' buttons: places and events.
    void designRecutControls();
    // The report controls: captions, places and the events they raise.
    void designReportControls();
    // The parameter boxes' help texts, the lock boxes, spinners, presets and mode
    // boxes: the events that edit the stone.
    void designEditingControls();
    // The laboratory tabs' captions and events, the tab looks, the painting labels.
    void designGradingControls();
    // Every control's place and the captions of the fields (main_window_placement.cpp).
    void placeControls();
    // The caption is shown while one of the fields is.
    void followWith(forms::Label& caption, std::initializer_list<forms::Control*> fields);
    std::vector<forms::Subscription> captionFollow_;
    // The grader's choices (GradingState::choices) as a new window shows them, kept as
    // their controls change.
    void keepChoices();
    std::vector<forms::Subscription> choiceFollow_;

    // The panels the window owns; MainWindowControls::suggestions and ::editing point at them.
    std::unique_ptr<SuggestionPanel> ownSuggestions_;
    std::unique_ptr<MainWindowEditing> ownEditing_;
};

}  // namespace facetrix
