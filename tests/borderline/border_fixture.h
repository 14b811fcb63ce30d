// A program folder for the border-line tests: the class-name and grading databases
// and the reports database of the installation, the option that enables the cut
// check, a stone in StoneParams, and a stand-in for the GIA engine whose class the
// test decides from the values it is graded on.
#pragma once

#include "app/frmgrading.h"
#include "borderline/border_check.h"
#include "borderline/border_viewer.h"
#include "borderline/symmetry_limits.h"
#include "common/app_state.h"
#include "common/border_buttons.h"
#include "common/common_state.h"
#include "common/grading_state.h"
#include "common/main_api.h"
#include "common/result_panel.h"
#include "engines/engine_state.h"
#include "engines/grading_host.h"
#include "forms/forms.h"
#include "input/input_state.h"
#include "program.h"
#include "support/temp_program.h"
#include "symmetry/symmetry_border_grid.h"

#include <functional>
#include <string>
#include <vector>

namespace facetrix::testing {

// The GIA engine as the border check sees it: LGIAClass grades StoneParams with the
// test's rule and remembers every state it was graded on.
class FakeGiaGrader : public GiaTrialGrader {
public:
    explicit FakeGiaGrader(Program& program) : program_(program) {}

    std::function<int(const ParamArray&)> rule = [](const ParamArray&) { return 0; };
    std::string lastClass = "0";  // the class of the grading before the check
    std::vector<ParamArray> graded;

    std::string AGSGClass(double, const std::string&, const std::string&) override { return "0"; }
    std::string LGIAClass() override {
        graded.push_back(program_.input.StoneParams);
        lastClass = std::to_string(rule(program_.input.StoneParams));
        return lastClass;
    }
    std::string Class() const override { return lastClass; }
    std::string ClassGIA() const override { return lastClass; }
    SuggestionArray eGetSuggestion(double, double, double, double, double, int16_t, int16_t, int16_t) override {
        return {};
    }
    std::string SubGradeSerial(const std::string&) const override { return ""; }

private:
    Program& program_;
};

struct BorderFixture {
    TempProgram t;
    Program& program = t.program;
    FakeGiaGrader gia{program};

    BorderFixture() {
        for (const char* name : {"AGS2006.mdb", "GIA2006.mdb", "Class_name.mdb", "Reports.mdb", "Test.txt"})
            t.install(name);
        t.loadedWindow();  // its load opens the reports database
        program.engines.host().gia = &gia;
        program.app.OptBorderlineChecking = "1";
        program.app.OptDouble = 1;
        program.input.StoneParams = ParamArray(54, "0");
        const std::pair<int, const char*> values[] = {{stone::Diameter, "6.45"},
                                                      {stone::Table, "56.3"},
                                                      {stone::PavilionAngle, "40.8"},
                                                      {stone::CrownAngle, "34.5"},
                                                      {stone::Star, "50.1"},
                                                      {stone::GirdleBezel, "3.4"},
                                                      {stone::GirdleNarrowMin, "1.15"},
                                                      {stone::GirdleNarrowMax, "1.75"},
                                                      {stone::Weight, "1.0065"},
                                                      {stone::LowerHalf, "78"},
                                                      {stone::CrownPainting, "0.3"},
                                                      {stone::PavilionPainting, "0.2"}};
        for (const auto& entry : values)
            program.input.StoneParams.at(static_cast<std::size_t>(entry.first)) = entry.second;
        program.input.GradedParams = program.input.StoneParams;
        main().Manual_entry.setValue(1);  // the values as they stand, no GIA-rounded switch
    }

    frmgrading& main() { return program.forms.get<frmgrading>(program); }
    FrmLimit& viewer() { return program.forms.get<FrmLimit>(program); }
    frmlimit_sym& symViewer() { return program.forms.get<frmlimit_sym>(program); }
    // The border buttons as the checks leave them: the panel's captions and the marks.
    const std::string& cutButton() const { return program.grading.panel[panelRow::CutBorder]; }
    const std::string& symmetryButton() const { return program.grading.panel[panelRow::SymmetryBorder]; }
    BorderMarks& marks() { return program.grading.borderMarks; }
    std::string& param(int index) { return program.input.StoneParams.at(static_cast<std::size_t>(index)); }

    // A stored cut allowance ("" sub-key for AGS and GIA) and a stored symmetry allowance.
    void limit(const std::string& subKey, const std::string& name, const std::string& value) {
        program.common.SettingsApi.RegMakeKey(name, value, HKEY_CURRENT_USER, "SOFTWARE\\Brillora\\Limits\\" + subKey);
    }
    void symLimit(const std::string& name, const std::string& value) {
        program.common.SettingsApi.RegMakeKey(name, value, HKEY_CURRENT_USER, "SOFTWARE\\Brillora\\Limits_sym\\");
    }
    std::string stored(const std::string& key, const std::string& name) {
        return program.common.SettingsApi.RegKeyValues(HKEY_CURRENT_USER, key, name);
    }

    // The cut check of the laboratory, with the viewer shown or not.
    void check(int16_t lab, int16_t show = 0) {
        program.grading.CutLabIndex = lab;
        LimitGridLayout::CheckCutBorder(program, show);
    }

    // Column c of the viewer's rows from 2 on.
    std::vector<std::string> column(forms::Grid& grid, int c) {
        std::vector<std::string> cells;
        for (int r = 2; r < grid.Rows(); ++r) cells.push_back(grid.TextMatrix(r, c));
        return cells;
    }
    forms::Color cellBack(forms::Grid& grid, int row, int col) {
        grid.setRow(row);
        grid.setCol(col);
        return grid.CellBackColor();
    }
};

}  // namespace facetrix::testing
