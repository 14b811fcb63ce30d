// A program with the well-cut sample stone in StoneParams and its main window, for
// driving the change procedures and their rule blocks directly.
#pragma once

#include "../input/test_program.h"
#include "app/frmgrading.h"
#include "common/grading_state.h"
#include "forms/forms.h"
#include "grading/change_rules.h"
#include "input/input_state.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace facetrix::testing {

struct ChangeFixture {
    TestProgram t;
    Program& program = t.program;
    ParamArray& P = program.input.StoneParams;
    frmgrading& window = program.forms.get<frmgrading>(program);
    change::Stone st{program};

    ChangeFixture() {
        fillWellCutStone(P);
        program.input.ActualParams = P;
        program.input.StoneLoaded = true;
        for (int i = 0; i <= 46; ++i) window.CheBx[i].setTag("0");
    }
    void set(std::initializer_list<std::pair<int, const char*>> values) {
        for (const auto& [i, v] : values) P[i] = std::string(v);
    }
    // The lock boxes set ("1"); the others keep their tags.
    void lock(std::initializer_list<int> boxes) {
        for (int b : boxes) window.CheBx[b].setTag("1");
    }
    void show(int box, const std::string& text) { window.TeBox[box].setText(text); }
    void changed(int index) { program.grading.ChangedParamIndex = vb::Variant(index); }
};

}  // namespace facetrix::testing
