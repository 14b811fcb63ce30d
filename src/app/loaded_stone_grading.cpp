// The grading of a stone just read into the main window.

#include "app/loaded_stone_grading.h"

#include "common/app_state.h"
#include "common/grading_state.h"
#include "common/result_panel.h"
#include "engines/gia/facetware_entry.h"
#include "engines/gia/gia_state.h"
#include "grading/gia_value_switch.h"
#include "grading/grading_dispatch.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "program.h"
#include "vb/step.h"
#include "vb/text.h"

#include <algorithm>

namespace facetrix {

using vb::step;

void rememberStartGiaGrade(Program& program) {
    auto& app = program.app;
    if (program.grading.panel[panelRow::Overall] == "GIA") return;
    // The class after the tab's line break; the break itself is not part of it.
    std::string text = vb::Mid(program.grading.tabTexts[lab::GIA], 4);
    std::erase_if(text, [](char ch) { return ch == '\r' || ch == '\n'; });
    app.StartGiaClass = vb::Trim(text);
    app.StartGiaSerial = program.gia.GiaCutSerial;
}

void gradeLoadedStone(Program& program) {
    step([&] { TbPic_Click(program, program.grading.CutLabIndex); });
    keepLoadedStone(program);
}

void keepLoadedStone(Program& program) {
    auto& input = program.input;
    // The stone's first grading has shown its culet description, which the FacetWare
    // heights filled before it take.
    step([&] { refreshFacetWareHeights(program); });
    // The stone kept as loaded is the export's: its measured values with the values linked
    // to them, not the lengths the GIA grading derived from its rounded set.
    step([&] { showMeasuredValues(program); });
    step([&] {
        for (std::size_t i = 0; i < input.ActualParams.size(); ++i) {
            input.ActualParams.at(i) = input.StoneParams.at(i);
            input.RecutParams.at(i) = input.StoneParams.at(i);
        }
    });
    step([&] { rememberStartGiaGrade(program); });
    // The grade and weight as loaded are the ones the stone kept here was graded with,
    // whichever laboratory is chosen (the "Actual" view, which also sets them, does not
    // run on every road).
    step([&] { mainwin::keepGradesAsLoaded(program); });
    step([&] { mainwin::setWeightCaption(program, input.StoneParams.at(stone::Weight) + "C"); });
    step([&] { Gia_valu_Click(program); });
}

}  // namespace facetrix
