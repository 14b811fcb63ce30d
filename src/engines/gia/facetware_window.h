// The window "GIA FacetWare 2.2 Data Entry form" (FrmGiaFCT): FacetWare's parameter
// screen with the values to type into FacetWare, a list of further values, print and
// close. The FacetWare data entry fills it; its first touch loads it hidden.
#pragma once

#include "forms/controls.h"

namespace facetrix {

struct Program;

// The slots of FrmGiaFCT's Label1, by the value each shows (slot 22 shows nothing).
namespace fctLabel {
constexpr int Table = 0;
constexpr int CrownAngle = 1;
constexpr int PavilionAngle = 2;
constexpr int Star = 3;
constexpr int LowerHalf = 4;
constexpr int GirdleThickness = 5;
constexpr int GirdleMin = 6;
constexpr int GirdleMax = 7;
constexpr int CuletSize = 8;
constexpr int Polish = 9;
constexpr int Symmetry = 10;
constexpr int DigPaint = 11;
constexpr int CrownHeight = 12;
constexpr int PavilionDepth = 13;
constexpr int TotalHeight = 14;  // the FacetWare total height
constexpr int FinalGrade = 15;
constexpr int CrownPainting = 16;
constexpr int TotalDepth = 17;  // the stone's total depth, one decimal
constexpr int PatternGrade = 18;
constexpr int CrownPaintingClass = 19;
constexpr int PavilionPainting = 20;
constexpr int PavilionPaintingClass = 21;
constexpr int Diameter = 23;
}  // namespace fctLabel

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

    void Form_Load() override;
    void Form_DblClick() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void BtnPrn_Click();
    void BtnCliose_Click();

private:
    Program& program_;
};

}  // namespace facetrix
