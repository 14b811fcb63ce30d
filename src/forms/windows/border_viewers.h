// The two border-line viewer windows: "Border Line Viewer" (FrmLimit) for the cut
// check of the selected laboratory and "Border Line Symmetry Viewer" (frmlimit_sym)
// for the GIA symmetry check. Each holds a result grid that the checks fill and a
// limits grid whose allowances the operator edits and saves to the settings. Their
// commands live in src/borderline.
#pragma once

#include "forms/controls.h"

namespace facetrix {

struct Program;

// The limits grid beside a viewer's result grid: as many rows as the result grid, each
// 290 high, the captions of rows 2 on copied, the result cells from column 1 centred.
void matchLimitsGrid(forms::Grid& MSF, forms::Grid& ssGrid);
// The limits grid's header row in bold ("PARAMETERS", "           LIMITS"); row 1 empty.
void headLimitsGrid(forms::Grid& ssGrid);

class FrmLimit : public forms::Form {
public:
    explicit FrmLimit(Program& program);

    // Result grid: column 0 the caption, 1 the value, then per scenario s (0 to 6) the
    // class at value minus allowance, at the value and at value plus allowance in
    // columns 2 + 3s to 4 + 3s. Rows 0 and 1 are headers.
    forms::Grid MSF{*this, "MSF"};
    // Limits grid: column 0 the parameter, column 1 the allowance as text.
    forms::Grid ssGrid{*this, "ssGrid"};
    forms::CommandButton extensiveCheckButton{*this, "Command1"};
    forms::CommandButton BtnSetLimit{*this, "BtnSetLimit"};
    forms::CommandButton BtnOK{*this, "BtnOK"};
    forms::Label refreshingLabel{*this, "Label2"};
    forms::Label downgradeNote{*this, "Label1"};
    forms::ControlArray<forms::Label> legendLabels{*this, "Label3", 0, 4};
    forms::Menu helpMenu{*this, "hk1"};

    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void Form_Unload(int& cancel) override;

    // "&Extensive Border Check": the check again, with the extensive scenarios.
    void Command1_Click();
    // "&SAVE": the allowances into the settings, then the check again.
    void BtnSetLimit_Click();
    void BtnOK_Click() { Hide(); }
    // "&Help": the installation's "Gia_Cut_help.bat"; a missing one is said.
    void hk1_Click();

private:
    Program& program_;
    bool commandRunning_ = false;  // a check started here lets window events through
};

class frmlimit_sym : public forms::Form {
public:
    explicit frmlimit_sym(Program& program);

    // Result grid: parameter, deviation, grade at value minus allowance, at the value
    // and at value plus allowance, short code. Rows 0 and 1 are headers.
    forms::Grid MSF{*this, "MSF"};
    // Limits grid: column 0 the parameter, column 1 the allowance as text.
    forms::Grid ssGrid{*this, "ssGrid"};
    forms::CommandButton BtnSetLimit{*this, "BtnSetLimit"};
    forms::CommandButton BtnOK{*this, "BtnOK"};
    forms::Menu helpMenu{*this, "hlpp1"};

    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;

    // "SAVE": the allowances into the settings, the GIA symmetry recomputed and the
    // symmetry check shown again.
    void BtnSetLimit_Click();
    void BtnOK_Click() { Unload(); }
    // "Help": the installation's "Gia_sym_help.bat"; a missing one is said.
    void hlpp1_Click();

private:
    Program& program_;
};

}  // namespace facetrix
