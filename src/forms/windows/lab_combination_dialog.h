// The "Lab Combination" dialog: the user laboratory ("LastCnvLab", read by the main
// window's load at the next start) and a laboratory combination ("Combi"), kept under
// "SOFTWARE\Brillora\Settings".
#pragma once

#include "forms/controls.h"
#include "platform/db/recordset.h"

namespace facetrix {

struct Program;

class FrmLabCombi : public forms::Form {
public:
    explicit FrmLabCombi(Program& program);

    forms::Label userLabsCaption{*this, "Label2"};
    forms::ComboBox CmbLab{*this, "CmbLab"};
    forms::Label combinationCaption{*this, "Label1"};
    forms::ComboBox CmbCombi{*this, "CmbCombi"};
    forms::CommandButton BtnSave{*this, "BtnSave"};

    void Form_Load() override;
    void BtnSave_Click();

private:
    Program& program_;
    db::Recordset labs_;
};

}  // namespace facetrix
