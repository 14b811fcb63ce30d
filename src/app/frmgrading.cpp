// The main window's design: caption, size and the place of its first controls.
#include "app/frmgrading.h"

#include "common/grading_state.h"
#include "common/result_panel.h"
#include "engines/suggestion_panel.h"
#include "grading/linked_values.h"
#include "grading/parameter_sets.h"
#include "grading/stone_edit.h"
#include "app/value_setters.h"
#include "input/input_state.h"
#include "multigrade/multi_grading.h"
#include "multigrade/recut_grading.h"
#include "program.h"
#include "reports/report_commands.h"

#include <utility>

namespace facetrix {

frmgrading::frmgrading(Program& program)
    : MainWindowControls(program),
      ownSuggestions_(std::make_unique<SuggestionPanel>(*this, program)),
      ownEditing_(std::make_unique<MainWindowEditing>(program)) {
    suggestions = ownSuggestions_.get();
    editing = ownEditing_.get();
    setCaption("Tarvo Facetrix");
    setKeyPreview(true);
    statusLabel.setCaption("Loading..................");
    const char* polishCaptions[] = {"Polish", "Semi "};
    for (auto& option : chkpolish) {
        option.setContainer(FramePolish);
        option.setCaption(polishCaptions[option.Index()]);
    }
    chkpolish.on(&forms::OptionButton::Click,
                 [this](int index) { chkpolish_Click(this->program(), static_cast<int16_t>(index)); });
    giaValuesCaption.setCaption("GIA Values");
    Manual_entry.setCaption("MANUAL ENTRY");
    Manual_entry.Click = [this] { Manual_entry_Click(this->program()); };
    Manual_entry.UserClick = [this] { stoneEdited(this->program()); };

    designShell();
    // The multi-grading and recut buttons.
    multiGradeButton.Click = [this] { Command9_Click(this->program()); };
    btnRecut.Click = [this] { btnRecut_Click(this->program()); };
    designRecutControls();
    designReportControls();
    designEditingControls();
    designGradingControls();
    placeControls();
    // The result panel as a new window shows it, each grade row "-" until a grading; what
    // a grader types into its boxes is kept as they change.
    const std::pair<forms::TextBox*, panelRow::Row> keptBoxes[] = {{&aSYM, panelRow::SymmetryGrade},
                                                                   {&FWTht, panelRow::FacetWareTotalHeight},
                                                                   {&FWGrd, panelRow::GiaGirdleThickness}};
    for (const auto& kept : keptBoxes) {
        forms::TextBox* box = kept.first;
        const panelRow::Row row = kept.second;
        box->Change = [this, box, row] { this->program().grading.panel.keep(row, box->Text()); };
    }
    showAllRows(this->program().grading.panel = ResultPanel{}, *this);
    // The parameter boxes, empty as designed, and kept as they change.
    this->program().input.ShownParams = {};
    TeBox.on(&forms::TextBox::Change,
             [this](int i) { this->program().input.ShownParams.at(static_cast<std::size_t>(i)) = TeBox[i].Text(); });
}

frmgrading::~frmgrading() = default;

}  // namespace facetrix
