// The grade range window (the better classes of one parameter with their bounds,
// from which a double-click applies a value), the girdle description window and the
// culet window, and the two routines that fill the range window.
#pragma once

#include "engines/main_fnc.h"
#include "forms/controls.h"
#include "platform/db/recordset.h"

#include <cstdint>
#include <string>

namespace facetrix {

struct Program;

class FrmTHT : public forms::Form {
public:
    explicit FrmTHT(Program& program);

    forms::Grid MSF{*this, "MSF"};
    // The StoneParams index that a double-click sets.
    float arrIndex = 0;

    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void MSF_DblClick();
    // The header and widths of an empty range list.
    void setUpGrid();

private:
    Program& program_;
};

class FrmGrdDesc : public forms::Form {
public:
    explicit FrmGrdDesc(Program& program);

    forms::Image headerPicture{*this, "Image1"};
    forms::Label titleLabel{*this, "Label1"};
    forms::Label tableTitleLabel{*this, "Label2"};
    forms::CommandButton closeButton{*this, "Command1"};
    forms::Grid MSF{*this, "MSF"};

    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;
    void MSF_DblClick();
    void Command1_Click() { Unload(); }

private:
    Program& program_;
    MainFNC* fnc_ = nullptr;
};

class FrmCuletDesc : public forms::Form {
public:
    explicit FrmCuletDesc(Program& program);

    forms::CommandButton BtnAGS{*this, "BtnAGS"};
    forms::CommandButton BtnGIA{*this, "BtnGIA"};
    forms::CommandButton closeButton{*this, "Command1"};
    forms::Label CrLab{*this, "CrLab"};
    forms::Label culetGradeCaption{*this, "Label1"};
    forms::Label culetDescriptionCaption{*this, "Label2"};
    forms::Label titleLabel{*this, "Label3"};
    forms::ListView LviewGrade{*this, "LviewGrade"};
    forms::ListView LviewDesc{*this, "LviewDesc"};

    void BtnAGS_Click();
    void BtnGIA_Click();
    void Command1_Click() { Unload(); }
    void Form_KeyDown(int& keyCode, int shift) override;
    // Fills both lists from the AGS (LB 1) or GIA (LB 2) grading database.
    void DataUpdate(int32_t LB);

private:
    Program& program_;
    std::unique_ptr<MainFNC> fnc_;
    db::Recordset rec_;
};

namespace xPublicVar {
// Fills FrmTHT with the classes of table below serial from laboratory xLabs's
// grading database and shows it modally.
void ShowGradeRangeTable(Program& program, const std::string& table, int16_t serial, int16_t xLabs,
                         const std::string& caption, float arrIndex);
// Fills FrmTHT with the bands below serial of rule parameter cfPara of rule-table
// laboratory eLabs from the class database and shows it modally.
vb::Variant ShowUserGradeRangeTable(Program& program, const std::string& cfPara, int16_t serial,
                                    const std::string& eLabs, const std::string& caption, float arrIndex);
}  // namespace xPublicVar

}  // namespace facetrix
