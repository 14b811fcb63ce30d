// The details window of a database-defined symmetry laboratory: the parameters whose
// class is shown, with their values and classes.
#pragma once

#include "forms/controls.h"

namespace facetrix {

struct Program;

class FrmSymData : public forms::Form {
public:
    explicit FrmSymData(Program& program);

    forms::Label titleLabel{*this, "Label5"};
    forms::Grid MSF{*this, "MSF"};

    void Form_Load() override;
    void Form_KeyDown(int& keyCode, int shift) override;

private:
    Program& program_;
};

}  // namespace facetrix
