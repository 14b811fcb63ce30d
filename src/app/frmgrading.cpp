// The main window's design: caption, size and the place of its first controls.
#include "app/frmgrading.h"

#include "app/commands_on_stone_shown.h"
#include "app/report_commands.h"
#include "app/value_setters.h"
#include "common/grading_state.h"
#include "common/result_panel.h"
#include "common/window_choices.h"
#include "engines/suggestion_panel.h"
#include "grading/linked_values.h"
#include "grading/parameter_sets.h"
#include "grading/stone_edit.h"
#include "input/input_state.h"
#include "multigrade/multi_grading.h"
#include "multigrade/recut_grading.h"
#include "program.h"
#include "vb/number.h"

#include <functional>
#include <initializer_list>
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
    multiGradeButton.Click = [this] {
        if (!mainWindowCommandRefused(this->program(), "MULTI GRADE")) Command9_Click(this->program());
    };
    btnRecut.Click = [this] {
        if (!mainWindowCommandRefused(this->program(), "RECUT")) btnRecut_Click(this->program());
    };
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
        box->Change = [this, box, row] { this->program().grading.panel.set(row, box->Text()); };
    }
    showAllRows(this->program().grading.panel = ResultPanel{}, *this);
    this->program().grading.borderMarks = BorderMarks{};
    // The parameter boxes, empty as designed, and kept as they change.
    this->program().input.ShownParams = {};
    TeBox.on(&forms::TextBox::Change,
             [this](int i) { this->program().input.ShownParams.at(static_cast<std::size_t>(i)) = TeBox[i].Text(); });
    keepChoices();
}

// Each choice is kept when its control's property changes, before the control's own
// event runs: a click or change handler reads the choice as it now stands. A value set
// by a step and the grader's click, a chosen or typed entry and an emptied list alike.
void frmgrading::keepChoices() {
    this->program().grading.choices = WindowChoices{};
    const auto follow = [this](forms::Control& control, forms::Property property, std::function<void()> keep) {
        choiceFollow_.push_back(control.observe([property, keep](forms::Control&, forms::Property changed) {
            if (changed == property) keep();
        }));
    };
    const auto choices = [this]() -> WindowChoices& { return this->program().grading.choices; };
    follow(Manual_entry, forms::Property::Value,
           [this, choices] { choices().manualEntry = Manual_entry.Value() == 1; });
    follow(Gia_valu, forms::Property::Value, [this, choices] { choices().giaValues = Gia_valu.Value() == 1; });
    follow(Semi_Polish, forms::Property::Value, [this, choices] { choices().semiPolish = Semi_Polish.Value() == 1; });
    for (forms::Control* shown : std::initializer_list<forms::Control*>{&giaValuesCaption, &Gia_valu})
        follow(*shown, forms::Property::Visible,
               [this, choices] { choices().giaValuesOffered = giaValuesCaption.Visible() && Gia_valu.Visible(); });
    for (auto& option : chkpolish)
        follow(option, forms::Property::Value, [&option, choices] {
            int& chosen = choices().polishOption;
            if (option.Value())
                chosen = option.Index();
            else if (chosen == option.Index())
                chosen = -1;
        });
    for (auto& lockBox : CheBx)
        follow(lockBox, forms::Property::Tag, [&lockBox, choices] {
            choices().locks.at(static_cast<std::size_t>(lockBox.Index())) = vb::Val(lockBox.Tag());
        });
    const std::pair<forms::ComboBox*, std::string WindowChoices::*> labBoxes[] = {
        {&AGSLabs, &WindowChoices::symmetryLab},
        {&cboCutLab, &WindowChoices::cutLab},
        {&cboSymLab, &WindowChoices::symLab}};
    for (const auto& [box, lab] : labBoxes)
        follow(*box, forms::Property::Text, [box = box, lab = lab, choices] { choices().*lab = box->Text(); });
}

frmgrading::~frmgrading() = default;

}  // namespace facetrix
