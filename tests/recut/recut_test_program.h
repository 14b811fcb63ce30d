// A program for the recut tests: the well-cut sample stone, a scan export naming it
// "Brilliant", and a grading of the test's own in place of the engines, whose GIA class
// is worked out from StoneParams by a rule the test chooses at every full regrade.
#pragma once

#include "../input/test_program.h"
#include "app/frmgrading.h"
#include "common/grading_state.h"
#include "common/recut_state.h"
#include "forms/forms.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "recut/recut_grading.h"
#include "vb/number.h"

#include <functional>
#include <string>
#include <vector>

namespace facetrix::testing {

struct FakeGrading : RecutGrading {
    explicit FakeGrading(Program& program) : program(program) {}

    void UpdateData(bool full) override {
        ++(full ? fullUpdates : derivations);
        if (derive) derive(program.input.StoneParams);
        if (full && classOf) cls = vb::CStr(classOf(program.input.StoneParams));
    }
    // One value taken as an arrow takes it: a full regrade of its own kind.
    void takeOneValue() override {
        ++oneValues;
        UpdateData(true);
    }
    void FindClass() override { ++findClasses; }
    std::string giaClass() override { return cls; }
    std::string giaClassGIA() override { return classGIA; }
    std::string digPaintCrownSerial() override { return crownSerial; }
    std::string digPaintPavilionSerial() override { return pavilionSerial; }
    std::string labClass(int16_t cutLab) override { return cutLab == 3 ? haClass : agsClass; }
    std::string eAutoSuggestion(int16_t cutLab, double, double, double, double, double, double, int16_t cGrade,
                                int16_t sLabs, int16_t, int16_t) override {
        asked.push_back({cutLab, cGrade, sLabs});
        program.grading.fBox = suggestionBox;
        return suggestion;
    }
    void Decr_TotalHgt_AtLAst(bool) override { ++lastSteps; }
    void Decr_TotalHgt_AtFinal(bool) override { ++finalSteps; }

    struct Ask {
        int16_t lab, cGrade, sLabs;
    };

    Program& program;
    // What every UpdateData derives (none: nothing).
    std::function<void(ParamArray&)> derive;
    // The class a full regrade gives; none keeps cls as it is.
    std::function<int(const ParamArray&)> classOf;
    std::string cls = "3", classGIA = "3", crownSerial = "0", pavilionSerial = "0";
    std::string agsClass = "2", haClass = "2";
    std::string suggestion = "0";
    int16_t suggestionBox = 0;
    int fullUpdates = 0, oneValues = 0, derivations = 0, findClasses = 0, lastSteps = 0, finalSteps = 0;
    std::vector<Ask> asked;
};

struct RecutProgram {
    TestProgram t;
    Program& program = t.program;
    ParamArray& P = program.input.StoneParams;
    FakeGrading grading{program};

    RecutProgram() {
        fillWellCutStone(P);
        program.recut.useGrading(grading);
        // Ticking manual entry estimates the recut weight; the stone shows its own.
        window().Manual_entry.setValue(1);
        P[stone::EstimatedWeight] = "0.9950";
        program.input.LoadedDiameter = 6.45;
        program.input.LoadedTotalDepthMm = 3.966;
        writeExport("CUTTING_TYPE=Brilliant\r\n");
    }
    void writeExport(const std::string& keys) { t.home.write("Test.txt", "[NumericalParameters]\r\n" + keys); }
    frmgrading& window() { return program.forms.get<frmgrading>(program); }
    std::string cell(int index) { return window().Rct[index].Caption(); }
    void clearPanel() {
        for (int i = 0; i <= 15; ++i) mainwin::setRecutCell(program, i, "-");
    }
};

}  // namespace facetrix::testing
