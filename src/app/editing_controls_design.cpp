// The main window's controls that edit the stone: help texts of the parameter boxes,
// and the events of the boxes, lock boxes, spinners, preset buttons and mode boxes.

#include "app/frmgrading.h"
#include "app/lock_boxes.h"
#include "app/main_window_shell.h"
#include "app/parameter_boxes.h"
#include "grading/gia_value_switch.h"
#include "grading/parameter_sets.h"
#include "grading/stone_edit.h"
#include "program.h"

namespace facetrix {

namespace {

// The help text of each parameter box until a stone's values replace it.
const char* const kBoxToolTips[54] = {
    "Steps",
    "Diameter Average",
    "Table(%)",
    "Table(mm)",
    "Pavilion Angle(\u00b0)",
    "Pavilion Depth(%)",
    "Pavilion Depth(mm)",
    "Crown Angle(\u00b0)",
    "Crown Height(%)",
    "Crown Height(mm)-YK08_LAB_A_",
    "Depth Girdle Facet(%) - IF Depth of Girdle Facet is Absent or ZERO, it will assume \"80%\"",
    "Star Ratio(%) - IF Star is Absent or ZERO, it will assume \"50%\"",
    "Girdle Bezel Average(%)",
    "Girdle Bezel Average(mm)",
    "Girdle Bezel Minimum(%)",
    "Girdle Bezel Minimum(mm)",
    "Girdle Bezel Maximum(%)",
    "Girdle Bezel Maximum(mm) - YK08_LAB_A_GIRDLE_BEZEL_MAX",
    "Girdle Bone Average(%)",
    "Girdle Bone Average(mm)",
    "Girdle Bone Minimum(%)",
    "Girdle Bone Minimum(mm)",
    "Girdle Bone Maximum(%)",
    "Girdle Bone Maximum(mm) -YK08_LAB_A_GIRDLE_BONE_MAX",
    "Girdle Narrow Average(%)",
    "Girdle Narrow Average(mm)",
    "Girdle Narrow Minimum(%)",
    "Girdle Narrow Minimum(mm)",
    "Girdle Narrow Maximum(%)",
    "Girdle Narrow Maximum(mm)-YK08_LAB_A_GIRDLE_NARROW_MIN",
    "girdle Wavy",
    "Total Depth(%)",
    "Total Depth(mm)",
    "Calculated Culet(%)",
    "Calculated Culet(mm)",
    "Spread",
    "Shape",
    "2nd Diameter(mm)",
    "Diameter Deviation or Ratio(%)",
    "Actual Weight",
    "Recut Weight",
    "Culet Actual(%)",
    "Actual Culet(mm)",
    "Length Girdle Facet(%) - IF Length of Girdle Facet is Absent or ZERO, it will assume \"80%\"",
    "Length Girdle Facet(%)",
    "Spread",
    "Spread",
    "Digging Painting at Crown Side",
    "Digging Painting at Pavilion Side",
    "Crown Side Digging or Painting",
    "Pavilion Side Digging or Painting",
    "1st Diameter(mm)",
    "Pavilion Side Digging or Painting",
    "Digging Painting at Pavilion Side",
};

}  // namespace

void frmgrading::designEditingControls() {
    Program& program = this->program();
    for (auto& box : TeBox) box.setToolTipText(kBoxToolTips[box.Index()]);
    const auto index = [](int i) { return static_cast<int16_t>(i); };
    TeBox.on(&forms::TextBox::GotFocus, [&program, index](int i) { TeBox_GotFocus(program, index(i)); });
    // A box left with a typed value takes it as Enter does.
    TeBox.on(&forms::TextBox::LostFocus, [&program, index](int i) {
        if (TeBox_LostFocus(program, index(i))) stoneEdited(program);
    });
    TeBox.on(&forms::TextBox::KeyDown, [&program, index](int i, int& keyCode, int shift) {
        if (TeBox_KeyDown(program, index(i), keyCode, shift)) stoneEdited(program);
    });
    TeBox.on(&forms::TextBox::KeyPress,
             [&program, index](int i, int& keyAscii) { TeBox_KeyPress(program, index(i), keyAscii); });
    TeBox.on(&forms::TextBox::MouseMove,
             [&program, index](int i, int, int, double, double) { TeBox_MouseMove(program, index(i)); });
    CheBx.on(&forms::PictureBox::Click, [&program, index](int i) {
        CheBx_Click(program, index(i));
        stoneEdited(program);
    });
    // A press on an arrow changes the value and then reports the arrow, whose handler runs
    // the manual change once: the stone counts as edited after it, so that the records and
    // the report catch up with the step.
    for (auto& caption : UpDownCaption) {
        caption.setCaption("\u00b15");
        caption.setAlignment(1);  // right
    }
    UpDown[kStarArrow].setToolTipText("Star % by 5");
    UpDown[kLowerHalfArrow].setToolTipText("Lower half % and lower girdle % by 5");
    UpDown.on(&forms::UpDown::Change, [&program, index](int i) { UpDown_Event9(program, index(i)); });
    UpDown.on(&forms::UpDown::DownClick, [&program, index](int i) {
        if (UpDown_Event10(program, index(i))) stoneEdited(program);
    });
    UpDown.on(&forms::UpDown::UpClick, [&program, index](int i) {
        if (UpDown_Event11(program, index(i))) stoneEdited(program);
    });
    cmdF.on(&forms::CommandButton::MouseDown, [&program, index](int i, int button, int shift, double x, double y) {
        // A preset taken is stored and shown at once; a refused one changes nothing.
        if (cmdF_MouseDown(program, index(i), index(button), index(shift), static_cast<float>(x),
                           static_cast<float>(y)))
            stoneEdited(program);
    });

    Semi_Polish.setToolTipText("Click if you want to do Semi_polish Analysis");
    Semi_Polish.Click = [&program] { Semi_Polish_Click(program); };
    Semi_Polish.UserClick = [&program] { stoneEdited(program); };
    // A view of the GIA-rounded set: no edit of the stone.
    Gia_valu.Click = [&program] { giaValuesBoxChanged(program); };
    MnuEnableColor.Click = [&program] { editedWhenChanged(program, [&] { MnuEnableColor_Click(program); }); };
}

}  // namespace facetrix
