// The main window's design: caption, size and the place of its first controls.
#include "forms/windows/frmgrading.h"

#include "engines/suggestion_panel.h"
#include "grading/linked_values.h"
#include "grading/parameter_sets.h"
#include "multigrade/multi_grading.h"
#include "multigrade/recut_grading.h"
#include "grading/value_setters.h"
#include "program.h"
#include "reports/report_commands.h"

namespace facetrix {

frmgrading::frmgrading(Program& program)
    : Form("frmgrading"),
      program_(program),
      suggestions(std::make_unique<SuggestionPanel>(*this, program)),
      editing(std::make_unique<MainWindowEditing>(program)) {
    setCaption("Tarvo Facetrix");
    Move(0, 0, 15360, 11010);
    setKeyPreview(true);
    // The parameter boxes in six columns of nine.
    for (auto& box : TeBox) {
        const int column = box.Index() / 9, row = box.Index() % 9;
        box.Move(240 + column * 1500, 1200 + row * 420, 1350, 315);
    }
    // The diameter difference beside the smallest diameter's box.
    Label5.Move(9300, 3720, 1200, 315);
    Label14.Move(240, 5400, 6000, 300);
    Label14.setCaption("Loading..................");
    Label_Time.Move(6480, 5400, 5000, 300);

    Label1_stone_id.Move(240, 720, 6000, 300);
    FramePolish.Move(9480, 720, 2400, 360);
    const char* polishCaptions[] = {"Polish", "Semi "};
    for (auto& option : chkpolish) {
        option.setContainer(FramePolish);
        option.setCaption(polishCaptions[option.Index()]);
        option.Move(60 + option.Index() * 1140, 60, 1080, 255);
    }
    chkpolish.on(&forms::OptionButton::Click,
                 [this](int index) { chkpolish_Click(program_, static_cast<int16_t>(index)); });
    Label13.setCaption("GIA Values");
    Label13.Move(12000, 720, 1200, 255);
    Gia_valu.Move(13260, 720, 255, 255);
    FinalGrade.setCaption("GIA");
    FinalGrade.Move(240, 5880, 3000, 480);
    Manual_entry.setCaption("MANUAL ENTRY");
    Manual_entry.Move(9480, 5400, 1200, 255);
    Manual_entry.Click = [this] { Manual_entry_Click(program_); };
    Label_act.Move(3480, 5880, 2400, 480);
    Org_wt.Move(6000, 5880, 1800, 480);
    AGSLabs.Move(240, 9000, 1800, 315);
    aSYM.Move(2160, 9000, 1800, 315);

    // Result labels in three columns below the parameter boxes, each "-" until a grading.
    forms::Label* results[] = {&Table,     &Pavilion,  &Lower,     &Star,      &BZmin,     &BZmax,
                               &BNmin,     &BNmax,     &NRmin,     &NRmax,     &TotalHgt,  &Girdle,
                               &GirdleDesc, &Culet,    &CuletDesc, &Deduction, &BZminDesc, &BZmaxDesc,
                               &BNminDesc, &BNmaxDesc, &NRminDesc, &NRmaxDesc, &BZavgDesc, &BNavgDesc,
                               &NRavgDesc};
    int slot = 0;
    for (forms::Label* label : results) {
        label->setCaption("-");
        label->Move(240 + (slot % 3) * 3000, 6480 + (slot / 3) * 270, 2900, 255);
        ++slot;
    }
    FWTht.setText("-");
    FWTht.Move(4200, 9000, 1200, 315);
    Border_line.setCaption("SAFE CUT BORDER");
    Border_line.Move(240, 9480, 2800, 375);
    Border_line_sym.setCaption("SAFE SYM BORDER");
    Border_line_sym.Move(3240, 9480, 2800, 375);
    aSYM.setText("-");
    designShell();
    // The multi-grading and recut buttons.
    Command9.Click = [this] { Command9_Click(program_); };
    btnRecut.Click = [this] { btnRecut_Click(program_); };
    designRecutControls();
    designReportControls();
    designEditingControls();
    designGradingControls();
}

frmgrading::~frmgrading() = default;

}  // namespace facetrix
