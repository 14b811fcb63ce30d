// Single values handed to the main window: by the suggestion panel, the range windows,
// the girdle description window and the automatic suggestion.

#include "app/value_setters.h"

#include "app/frmgrading.h"
#include "app/parameter_boxes.h"
#include "common/cut_geometry.h"
#include "common/grading_state.h"
#include "common/round_off.h"
#include "engines/engine_state.h"
#include "engines/suggestion_panel.h"
#include "forms/forms.h"
#include "grading/linked_values.h"
#include "grading/stone_edit.h"
#include "input/input_state.h"
#include "program.h"
#include "vb/number.h"

#include <cmath>

namespace facetrix {

namespace {

// Callers rewrite the stone's text in place through this reference. A bad index throws from at();
// a negative one turns into a huge size_t and throws too.
std::string& entry(Program& program, int index) {
    return program.input.StoneParams.at(static_cast<std::size_t>(index));
}

}  // namespace

void UpdateTHT(Program& program, double ThT) { entry(program, stone::TotalDepth) = vb::CStr(ThT); }

bool pickValue(Program& program, int16_t index, const std::string& value) {
    // A refused value ends here, so stoneEdited runs just for values the box has taken.
    if (!takeBoxValue(program, index, value, ValueFrom::Picked)) return false;
    stoneEdited(program);
    return true;
}

void UpdateFieldData(Program& program, float arrIndex, double xValue) {
    pickValue(program, vb::CInt(static_cast<double>(arrIndex)), vb::CStr(xValue));
}

void SetData(Program& program, int16_t Index, double Valu) {
    // The answer of pickValue is dropped, so the panel closes after a refusal as well.
    pickValue(program, Index, vb::CStr(Valu));
    program.forms.made<frmgrading>().suggestions->hidePanel();
}

void SetAutoData(Program& program, int16_t Index, double Valu) {
    // The old maximum is read here, before the last line overwrites it; an equal or smaller value
    // leaves the diameter alone.
    if (Index == stone::GirdleBezelMax && vb::CDbl(entry(program, stone::GirdleBezelMax)) < Valu) {
        // A thicker bezel girdle takes its height from the diameter.
        const double d = Valu - vb::CDbl(entry(program, stone::GirdleBezelMax));
        const double tangent = geometry::tanDeg(vb::Val(entry(program, stone::PavilionAngle)));
        // At a pavilion angle of 45 the tangent is 1: a maximum going from 3 to 3.4 gives d = 0.4,
        // so 0.4 * 0.01 / 2 = 0.002 comes off and a diameter of 6.5 becomes 6.498.
        const double diameter = vb::CDbl(entry(program, stone::Diameter)) - d * 0.01 / (2 * tangent);
        entry(program, stone::Diameter) = vb::CStr(xPublicVar::RoundOff(vb::Variant(diameter), 3));
    }
    entry(program, Index) = vb::CStr(Valu);
}

MainWindowEditing::MainWindowEditing(Program& program) : program_(program) {
    GradingHost& host = program.engines.host();
    if (!host.window) host.window = this;
}

MainWindowEditing::~MainWindowEditing() {
    GradingHost& host = program_.engines.host();
    // A second window, which the constructor left unregistered, must not detach the first one when
    // it goes; the registered one must not stay on the host as a dangling pointer.
    if (host.window == this) host.window = nullptr;
}

void MainWindowEditing::setFBox(int16_t value) { program_.grading.fBox = value; }

void MainWindowEditing::setBoxText(int index, const std::string& text) {
    program_.forms.made<frmgrading>().TeBox[index].setText(text);
}

void MainWindowEditing::setChangedParamIndex(int16_t index) {
    program_.grading.ChangedParamIndex = vb::Variant(static_cast<int>(index));
}

void MainWindowEditing::UpdateData(bool full) { stepUpdateData(program_, full); }

void MainWindowEditing::deriveShown() {
    bool full = false;
    // The qualifier is needed: the plain name would find the member, which goes through
    // stepUpdateData.
    facetrix::UpdateData(program_, full);
}

}  // namespace facetrix
