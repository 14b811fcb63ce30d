// The grading of the current stone under every laboratory, the laboratory tabs and
// their captions.

#include "grading/grading_dispatch.h"

#include "classifier/matrix_classifier.h"
#include "common/app_state.h"
#include "common/classifier_state.h"
#include "common/common_state.h"
#include "common/gia_result.h"
#include "common/grading_state.h"
#include "common/laboratory.h"
#include "common/shape_names.h"
#include "engines/engine_state.h"
#include "engines/gia/gia_engine.h"
#include "engines/gia/gia_family_reading.h"
#include "engines/gia/gia_state.h"
#include "engines/lab_readings.h"
#include "engines/suggestion_panel.h"
#include "forms/forms.h"
#include "forms/windows/lab_combination_dialog.h"
#include "grading/field_layout.h"
#include "grading/gia_value_switch.h"
#include "grading/grade_display.h"
#include "grading/lab_results.h"
#include "grading/linked_values.h"
#include "grading/stone_edit.h"
#include "input/input_state.h"
#include "input/main_window_link.h"
#include "input/stone_params.h"
#include "platform/file_stamp.h"
#include "platform/fs.h"
#include "program.h"
#include "vb/step.h"

#include <string>
#include <utility>

namespace facetrix {

namespace {

using vb::step;

// The engines, each fed its laboratory's reading of StoneParams as it stands at its own
// call (the pair rows grade the same readings).
class EngineRun {
public:
    explicit EngineRun(Program& program) : program_(program), p_(program.input.StoneParams) {}

    void ags() {
        step([&] { accept(lab::AGS, gradeAgsReading(program_.engines.AGSEngine(), p_)); });
        step([&] { accept(lab::AGSGold, gradeAgsReading(program_.engines.AGSGoldEngine(), p_)); });
    }
    void hearts() {
        step([&] { accept(lab::HRDHeartsArrows, gradeHeartsArrowsReading(program_.engines.HAEngine(), p_)); });
    }
    void hrd2009() {
        step([&] { accept(lab::HRD2009, gradeHrd2009Reading(program_.engines.HRD2009Engine(), p_)); });
    }
    void gia() {
        step([&] {
            accept(lab::GIA, gradeGiaFamilyReading(program_.gia.GIAEngine(program_), p_,
                                                   program_.gia.result.manualGirdleThickness));
        });
    }
    // Combinations that could not be read whole leave IIDGR ungraded, as its pair rows.
    void iidgr() {
        MainIIDGR& engine = program_.gia.IIDGREngine(program_);
        const auto& input = program_.input;
        std::string grade;
        const bool graded = step([&] {
            grade = gradeIidgrReading(program_, engine, p_, program_.gia.result.manualGirdleThickness,
                                      input.CombinationTable, input.CombinationFault);
        });
        if (!graded) engine.result.clearGrading();
        accept(lab::IIDGR, graded ? grade : std::string());
    }

private:
    // The class name a grading of the shared engine returned becomes the laboratory's grade.
    void accept(int lab, std::string grade) const { shownResult(program_, lab).grade = std::move(grade); }

    Program& program_;
    const ParamArray& p_;
};

// The GIA value switch set to mode (1 rounded, 0 measured) unless the operator enters
// values by hand; the box is read afresh at each test.
void giaValues(Program& program, int16_t mode) {
    step([&] {
        if (program.grading.choices.manualEntry) return;
        program.grading.GiaRoundedMode = mode;
        Gia_valu1_Click(program);
    });
}

}  // namespace

void FindClass(Program& program, int16_t /*fu_ll*/) {
    if (!isBrilliant(program.app.CuttingType)) return;
    leaveGiaValuesView(program);
    ++program.grading.GradingRuns;
    // One grading looks at each grading database's stamp once, as a road does (inside a
    // road this pass is the road's): its many table lookups cost one look per file.
    const platform::StampPass oneLook;
    // Every laboratory but GIA grades the values as measured, the ones the boxes show once
    // the grading is over, so a later regrade of the same stone gives the same grade; GIA
    // grades its own rounded set. The option "Fast", which grades the user laboratory
    // alone, changes which laboratories are graded, not the values they grade.
    if (program.input.ScanValuesMode) giaValues(program, 0);
    if (program.app.OptFast != "1") {
        EngineRun run(program);
        run.ags();
        run.hearts();
        run.hrd2009();
        if (program.grading.CutLabIndex == lab::IIDGR) {
            giaValues(program, 1);
            run.gia();
            giaValues(program, 0);
            run.iidgr();
        } else {
            run.iidgr();
            giaValues(program, 1);
            run.gia();
            giaValues(program, 0);
        }
    }
    if (program.app.OptFast == "0") step([&] { GetCnvClass1(program); });
    step([&] { GetCnvClass2(program); });
    // A laboratory left out keeps no grade of an earlier grading (the option changed since).
    for (int lab = 0; lab < kLabCount; ++lab)
        if (!dispatchGrades(program, lab)) shownResult(program, lab) = LabResult(lab);
    ShowSelectedGrades(program);
    FindColor(program);
    // The tabs name the classes of this grading, whichever road asked for it.
    ShowLabCaptions(program);
}

bool dispatchGrades(const Program& program, int lab) {
    const std::string& fast = program.app.OptFast;
    if (lab == lab::UserLab) return true;
    if (lab == lab::IGI) return fast == "0";
    return fast != "1";
}

std::string labTabName(const Program& program, int lab) {
    const char* const names[] = {"AGS", "AGS-GOLD", "GIA", "HRD", "HRD[N]", "IGI", nullptr, "IIDGR"};
    if (lab < 0 || lab >= kLabCount) return std::string();
    return lab == lab::UserLab ? program.app.usLabName : names[lab];
}

void ShowLabCaptions(Program& program) {
    for (int i = 0; i < kLabCount; ++i) {
        auto& text = program.grading.tabTexts[static_cast<size_t>(i)];
        text = labTabName(program, i) + "\r" + shownResult(program, i).grade;
    }
    program.app.windowViews->showLabTabs(program.grading.tabTexts);
}

void TbPic_Click(Program& program, int16_t& Index) {
    auto& CutLabIndex = program.grading.CutLabIndex;
    auto& views = *program.app.windowViews;
    views.showChosenLab(Index);
    CutLabIndex = Index;
    step([&] {
        program.common.SettingsApi.RegMakeKey("LastSelLab", std::to_string(Index), HKEY_CURRENT_USER,
                                              "SOFTWARE\\Brillora\\Settings");
    });
    step([&] { FieldOnOff::ShowLabFields(program, CutLabIndex); });
    bool full = true;
    step([&] { UpdateData(program, full); });
    FindColor(program);

    auto& input = program.input;
    auto& app = program.app;
    if (Index == lab::GIA && input.ScanValuesMode && input.GiaSetsOfStone && !app.StartGiaClass.empty()) {
        shownResult(program, lab::GIA).grade = app.StartGiaClass;
        program.gia.GiaCutSerial = app.StartGiaSerial;
        if (input.SemiPolishedFlag == 0) {
            // The boxes show the measured values the grading left in the array, with
            // their unit, as after every other grading.
            for (int box : {stone::Diameter, stone::CrownAngle, stone::Table, stone::PavilionAngle, stone::CrownHeight,
                            stone::Star, stone::LowerGirdleDepth, stone::LowerHalf, stone::Culet, stone::TotalDepth,
                            stone::PavilionDepth, stone::GirdleBezel}) {
                const auto i = static_cast<std::size_t>(box);
                step([&] { views.showBoxText(box, input.StoneParams.at(i) + input.ParamUnits.at(i)); });
            }
        }
    }
    for (panelRow::Row row : kRowsHiddenWhenEmpty)
        if (program.grading.panel[row].empty()) views.hidePanelRow(row);
    // Beside the selected laboratory's grade, its grade of the stone as loaded.
    step([&] { mainwin::showGradeAsLoaded(program); });
}

void labTabClicked(Program& program, int16_t Index) {
    editedWhenChanged(program, [&] { TbPic_Click(program, Index); });
}

void ScLabo_Click(Program& program, int16_t Index) { labTabClicked(program, Index); }

void ScLabo_DblClick(Program& program, int16_t /*Index*/) {
    program.forms.made<FrmLabCombi>().Show(forms::ShowMode::Modal);
}

}  // namespace facetrix
