// The "COLOURS" dialog: a back and a fore colour for each of four laboratory labels and
// the laboratory whose colour serves as fore colour, kept under
// "SOFTWARE\Brillora\Tools" ("BColor0".."BColor3", "FColor0".."FColor3", "ForeColor").
#pragma once

#include "forms/controls.h"

#include <cstdint>
#include <optional>

namespace facetrix {

struct Program;

class FrmColor : public forms::Form {
public:
    explicit FrmColor(Program& program);

    // Sample labels "AGS", "GIA", "HRD H&A", "AGS GOLD".
    forms::ControlArray<forms::Label> ShC{*this, "ShC", 0, 3};
    forms::ControlArray<forms::CommandButton> BtnBColor{*this, "BtnBColor", 0, 3};
    forms::ControlArray<forms::CommandButton> BtnFColor{*this, "BtnFColor", 0, 3};
    // The fore-colour choice: indexes 0 to 3 and 5 ("DEFAULT FORE COLOR"); there is no 4.
    forms::ControlArray<forms::OptionButton> OpnForeColor{*this, "OpnForeColor", 0, 3};
    forms::OptionButton OpnForeColorDefault{*this, "OpnForeColor", 5};
    forms::CommandButton okButton{*this, "Command1"};

    int16_t ForeColorOption = 0;

    // The option button of an index, none for 4 and above 5.
    forms::OptionButton* foreColorOption(int index);

    void Form_Load() override;
    void BtnBColor_Click(int Index);
    void BtnFColor_Click(int Index);
    void OpnForeColor_Click(int Index) { ForeColorOption = static_cast<int16_t>(Index); }
    void Command1_Click();

private:
    // The colour the common colour dialog gives; none when it was cancelled.
    std::optional<std::uint32_t> chooseColour(forms::Color current);

    Program& program_;
};

}  // namespace facetrix
