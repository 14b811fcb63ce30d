// The interactive grading's shared values that the loaders set or read.
#pragma once

#include "common/border_buttons.h"
#include "common/laboratory.h"
#include "common/result_panel.h"
#include "common/result_views.h"
#include "common/window_choices.h"
#include "vb/variant.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace facetrix {

struct Program;

// GradingState::ShownFieldSet when the panel shows no result field.
constexpr int kNoFieldSet = -1;

struct GradingState {
    // Lends UpdateData to the stone's loading (InputState::UpdateData).
    explicit GradingState(Program& program);

    // The StoneParams index changed last; 899 means that the whole set changed.
    vb::Variant ChangedParamIndex;
    // The selected laboratory's number (lab::Lab) as the tab or the settings gave it,
    // which may lie outside 0 to 7.
    int16_t CutLabIndex = lab::AGS;
    // The laboratory tabs' texts, by lab::Lab: the laboratory's name, then after a line
    // break ("\r") the class the last grading gave; the name alone before the first.
    std::array<std::string, kLabCount> tabTexts;
    // How many gradings of the stone (FindClass runs) this program has made: the work a
    // view or road costs, which the tests and benchmarks check.
    std::uint64_t GradingRuns = 0;
    // 1: the GIA value switch copies the GIA-rounded set, any other value the measured one.
    int16_t GiaRoundedMode = 0;
    // What the last laboratory suggestion concerns: 1 a pavilion angle, 2 a crown
    // angle, 5 and 6 a change the GIA-family engines made to the stone themselves
    // (6 also after the recut search's culet correction).
    int16_t fBox = 0;

    // The column of the result panel's field set laid out last (0 AGS and AGS Gold, 1 GIA,
    // 2 HRD H&A, 3 HRD 2009, 4 IGI, 5 user laboratory, 6 IIDGR), kNoFieldSet when the
    // layout shows no result field; none before the first layout.
    std::optional<int> ShownFieldSet;
    // The result panel's rows as the main window shows them.
    ResultPanel panel;
    // Each laboratory's grade rows as its tab shows them after the last grading (its
    // overall grade, sub-grades and descriptions), by lab::Lab, whichever tab is chosen:
    // the panel's grade rows are the chosen laboratory's. What is stored for a
    // laboratory is taken from its own rows here, never from the panel.
    std::array<ResultPanel, kLabCount> labPanels;
    // Each laboratory's overall grade of the stone as loaded, by lab::Lab, as the grading
    // that kept the stone as loaded gave it ("" for one it left out): "Grade as loaded"
    // shows the selected laboratory's.
    std::array<std::string, kLabCount> gradesAsLoaded;
    // The grader's choices on the main window. They live with the grading, not with the
    // stone's input, because they steer how the stone is graded: the manual entry and the
    // GIA value switch choose the values, the locks bind the change procedures, the
    // laboratory boxes choose whose rules grade.
    WindowChoices choices;

    // Direction of the last parameter-spinner step: 1 up, -1 down, 0 before the first.
    int16_t SpinDirection = 0;
    // The step of the arrow pressed was refused by its value's rule: the press's click
    // that follows runs no change.
    bool stepRefused = false;
    // While a recut search runs, the lock boxes hold the locks it set for its own trials
    // (crown angle and crown height), not the grader's, which it puts back at its end.
    bool searchLocks = false;
    // The total depth in % that the change procedures' closing steps work with,
    // chosen by their derivation step; 0 until the first run.
    double WorkTotalDepth = 0;
    // The bezel girdle of a recut proposal whose change against the last grading the
    // crown height has taken up: the grading it was measured against (its run and the
    // girdle it graded) and the girdle it left. A later change counts from that girdle
    // until the stone is graded again, so a shift is taken up once.
    struct AbsorbedGirdle {
        std::uint64_t gradingRun = 0;
        std::string graded;
        double girdle = 0;
    };
    std::optional<AbsorbedGirdle> absorbedGirdle;
    // The stone as the last run of UpdateData that took the rules of the value named last
    // (pavilion angle, table, crown angle or height) left it: the value named, every entry
    // but the estimated weight, the boxes' texts, the locks and the spin direction. A run
    // that finds it so (a tab, MANUAL ENTRY or SEMI POLISH pressed again with nothing
    // changed in between) takes those rules no second time. The recut search and the
    // suggestion engines forget it: each of their runs takes its rules.
    std::optional<std::vector<std::string>> stoneAfterRules;
    // The value named last and its text when its change was last taken: by the manual
    // change of a typed or stepped value, or by a run of its rules. While it holds that text, nobody changed it,
    // and UpdateData takes no rule of it. The recut search and the suggestion engines
    // forget it as they forget stoneAfterRules.
    struct TakenValue {
        int index = -1;
        std::string text;
        bool operator==(const TakenValue&) const = default;
    };
    std::optional<TakenValue> valueTaken;
    // The stone as the grader's last change left it (a typed or stepped value, a preset, a
    // command that moved a value): every entry but the estimated weight, the boxes, the
    // locks and the semi-polish box. A run of UpdateData that finds it so (a tile, MANUAL
    // ENTRY after a value typed on a recut proposal) takes none of the recut links: the
    // change took the stone where it stands, and the links would work the typed table out
    // again from the crown (62.3 to 62.29 %). The recut search and the suggestion engines
    // forget it as they forget stoneAfterRules, so each of their steps takes the links.
    std::optional<std::vector<std::string>> stoneAfterChange;

    // While the "GIA Values" box shows the GIA-rounded set in the parameter boxes: the texts
    // the boxes showed of the stone shown, which they show again when the view ends. The
    // view changes no value of the stone.
    std::optional<std::vector<std::string>> giaValuesView;

    // The cut border check of the selected laboratory, its viewer not shown, which the
    // closing steps of a change and the "Actual" view run. Put in place by the
    // border-line analysis; while it is missing no check runs.
    std::function<void(Program&)> CheckCutBorder;
    // Brings the report records and the shown report up to the edited stone. Put in place
    // by the report presentation; while it is missing the reports stay as they were.
    std::function<void(Program&)> ShowEditedStone;

    // The border buttons as the border checks left them, and the window's views of the
    // results; the program puts the main window's in place, the default shows nothing.
    BorderMarks borderMarks;
    std::unique_ptr<ResultViews> resultViews = std::make_unique<ResultViews>();
};

}  // namespace facetrix
