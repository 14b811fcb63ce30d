/*
 * Keeps one text per panel row and shows it on the control that kLabel names for that row. The row
 * number indexes both the texts and the names, so the enum and the name table must stay in the
 * same order.
 */
#include "common/result_panel.h"

#include "forms/command_button.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/text_box.h"

namespace facetrix {

// For rows shown on a label; a border button or a box makes the cast throw std::bad_cast.
forms::Label& panelLabel(forms::Form& window, panelRow::Row row) {
    return dynamic_cast<forms::Label&>(*window.findControl(panelRow::kLabel[row]));
}

namespace {

void showOnControl(forms::Form& window, panelRow::Row row, const std::string& text) {
    forms::Control* control = window.findControl(panelRow::kLabel[row]);
    // The pointer casts give null for another control type, so label, button and text box are
    // tried in turn.
    if (auto* label = dynamic_cast<forms::Label*>(control)) return label->setCaption(text);
    if (auto* button = dynamic_cast<forms::CommandButton*>(control)) return button->setCaption(text);
    dynamic_cast<forms::TextBox&>(*control).setText(text);
}

}  // namespace

ResultPanel::ResultPanel() {
    // The fill must come first, as the lines below replace five of its dashes.
    rows_.fill(std::string(1, '-'));
    rows_[panelRow::Overall] = std::string("GIA");
    rows_[panelRow::PatternGrade].clear();
    rows_[panelRow::CutBorder] = std::string("SAFE CUT BORDER");
    rows_[panelRow::SymmetryBorder] = std::string("SAFE SYM BORDER");
    rows_[panelRow::StoneName].clear();
}

void showRow(ResultPanel& panel, forms::Form& window, panelRow::Row row, const std::string& text) {
    panel.set(row, text);
    showOnControl(window, row, text);
}

void showAllRows(const ResultPanel& panel, forms::Form& window) {
    for (int row = 0; row < panelRow::kCount; ++row)
        showOnControl(window, static_cast<panelRow::Row>(row), panel[static_cast<panelRow::Row>(row)]);
}

}  // namespace facetrix
