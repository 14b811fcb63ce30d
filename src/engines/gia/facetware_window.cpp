// The FacetWare data entry window: its design and its own handlers (close, print, the
// double-click that starts "GIA_1.bat").

#include "engines/gia/facetware_window.h"

#include "common/window_print.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/hooks.h"
#include "program.h"

namespace facetrix {

FrmGiaFCT::FrmGiaFCT(Program& program) : Form("FrmGiaFCT"), program_(program) {
    setCaption("GIA FacetWare 2.2 Data Entry form");
    setBorderStyle(forms::FormBorder::FixedSingle);
    setMinButton(false);
    setMaxButton(false);
    setKeyPreview(true);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    Move(0, 0, 12000, 8400);
    // Three columns on FacetWare's screen, then the captions beside it and a row below.
    for (int i = 0; i <= 14; ++i) valueLabels[i].Move(1800 + (i / 6) * 3600, 900 + (i % 6) * 420, 1200, 300);
    const int below[] = {16, 19, 20, 21, 22};
    for (int k = 0; k < 5; ++k) valueLabels[below[k]].Move(240 + k * 1500, 3600, 1400, 300);
    valueLabels[fctLabel::Table].setCaption("57");
    valueLabels[fctLabel::CrownAngle].setCaption("34.1");
    valueLabels[fctLabel::DigPaint].setCaption("NEG");
    valueLabels[fctLabel::Diameter].setCaption("0.000");
    // The values beside the screen, each under its own caption.
    const struct {
        forms::Label& caption;
        const char* text;
        int value;
    } beside[] = {{finalGradeCaption, "Final Grade", fctLabel::FinalGrade},
                  {totalHeightCaption, "Tot Height(%)", fctLabel::TotalDepth},
                  {patternGradeCaption, "Patrn Grade", fctLabel::PatternGrade},
                  {diameterCaption, "Diameter(mm)", fctLabel::Diameter}};
    for (int k = 0; k < 4; ++k) {
        beside[k].caption.setCaption(beside[k].text);
        beside[k].caption.Move(10200, 660 + k * 720, 1700, 240);
        valueLabels[beside[k].value].Move(10200, 900 + k * 720, 1500, 300);
    }
    onlineFacetWareLink.Move(10200, 3600, 1200, 500);
    Lview.Move(240, 4200, 6000, 3600);
    Lview.addColumn("Parameters", 3000);
    Lview.addColumn("Values", 2800);
    onlineFacetWareLink.setToolTipText(
        "Click here for online GIA Facetware on net... (Internet connection is required)");
    BtnPrn.setCaption("&PRINT");
    BtnPrn.Move(7200, 7200, 1500, 450);
    BtnPrn.Click = [this] { BtnPrn_Click(); };
    BtnCliose.setCaption("&CLOSE");
    BtnCliose.Move(9000, 7200, 1500, 450);
    BtnCliose.Click = [this] { BtnCliose_Click(); };
}

void FrmGiaFCT::Form_Load() { valueLabels[fctLabel::Table].setCaption(""); }

// A missing script is told in a message box, as the main window's launchers tell theirs.
void FrmGiaFCT::Form_DblClick() { platform::runHookOrSay(program_.folder, program_.dialogs(), "GIA_1.bat", "GIA_1"); }

void FrmGiaFCT::Form_KeyDown(int& keyCode, int) {
    if (keyCode == 27) Unload();
}

// The window's image on the default printer.
void FrmGiaFCT::BtnPrn_Click() { printWindow(program_, *this); }

void FrmGiaFCT::BtnCliose_Click() { Unload(); }

}  // namespace facetrix
