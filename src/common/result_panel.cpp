#include "common/result_panel.h"

#include "forms/form.h"
#include "forms/label.h"

namespace facetrix {

forms::Label& panelLabel(forms::Form& window, panelRow::Row row) {
    return dynamic_cast<forms::Label&>(*window.findControl(panelRow::kLabel[row]));
}

namespace {

void showOnLabel(forms::Form& window, panelRow::Row row, const std::string& text) {
    panelLabel(window, row).setCaption(text);
}

}  // namespace

ResultPanel::ResultPanel() {
    rows_.fill(std::string(1, '-'));
    rows_[panelRow::Overall] = std::string("GIA");
    rows_[panelRow::PatternGrade].clear();
}

void showRow(ResultPanel& panel, forms::Form& window, panelRow::Row row, const std::string& text) {
    panel.rows_[row] = text;
    showOnLabel(window, row, text);
}

void showAllRows(const ResultPanel& panel, forms::Form& window) {
    for (int row = 0; row < panelRow::kCount; ++row)
        showOnLabel(window, static_cast<panelRow::Row>(row), panel[static_cast<panelRow::Row>(row)]);
}

}  // namespace facetrix
