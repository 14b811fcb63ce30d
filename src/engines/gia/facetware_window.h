// The window "GIA FacetWare 2.2 Data Entry form" (FrmGiaFCT): FacetWare's parameter
// screen with the values to type into FacetWare, a list of further values, print and
// close. The FacetWare data entry fills it; its first touch loads it hidden.
#pragma once

#include "forms/controls.h"

#include <functional>

namespace facetrix {

struct Program;

class FrmGiaFCT : public forms::Form {
public:
    explicit FrmGiaFCT(Program& program);

    // The FacetWare values on the screen and beside its captions.
    forms::ControlArray<forms::Label> valueLabels{*this, "Label1", 0, 23};
    forms::Label patternGradeCaption{*this, "Label2"}, totalHeightCaption{*this, "Label3"},
        finalGradeCaption{*this, "Label4"}, diameterCaption{*this, "Label6"};
    // Further values: parameter and value.
    forms::ListView Lview{*this, "Lview"};
    forms::Image onlineFacetWareLink{*this, "Image1"};
    forms::CommandButton BtnPrn{*this, "BtnPrn"};
    forms::CommandButton BtnCliose{*this, "BtnCliose"};

    // Prints the window's image; the windowed program puts the printer in place.
    std::function<void(FrmGiaFCT&)> PrintForm;

    void Form_Load() override;
    void Form_DblClick() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void BtnPrn_Click();
    void BtnCliose_Click();

private:
    Program& program_;
};

}  // namespace facetrix
