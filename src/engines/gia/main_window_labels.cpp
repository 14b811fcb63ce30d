// The main window's result labels as the engines write them: on the main window where
// it holds the label, in a store of their own for the others.

#include "engines/gia/main_window_labels.h"

#include "common/grading_state.h"
#include "common/result_panel.h"
#include "engines/gia/gia_state.h"
#include "forms/forms.h"
#include "forms/windows/main_window_controls.h"
#include "program.h"

#include <initializer_list>
#include <memory>
#include <optional>

namespace facetrix {

namespace {
template <typename Map>
typename Map::mapped_type lookup(const Map& map, std::string_view key) {
    const auto it = map.find(key);
    return it == map.end() ? typename Map::mapped_type{} : it->second;
}
}  // namespace

void HeadlessGiaMainWindow::setCaption(std::string_view label, const std::string& caption) {
    captions_[std::string(label)] = caption;
}
void HeadlessGiaMainWindow::setToolTip(std::string_view label, const std::string& tip) {
    toolTips_[std::string(label)] = tip;
}
void HeadlessGiaMainWindow::setBackColor(std::string_view label, const vb::Variant& colour) {
    backColors_[std::string(label)] = colour;
}
std::string HeadlessGiaMainWindow::caption(std::string_view label) const { return lookup(captions_, label); }
std::string HeadlessGiaMainWindow::toolTip(std::string_view label) const { return lookup(toolTips_, label); }
vb::Variant HeadlessGiaMainWindow::backColor(std::string_view label) const { return lookup(backColors_, label); }

std::string HeadlessGiaMainWindow::boxText(std::string_view box) const { return lookup(boxes_, box); }
void HeadlessGiaMainWindow::setBoxText(std::string_view box, const std::string& text) {
    boxes_[std::string(box)] = text;
}

// The grade labels the main window holds go to it, through the result panel the program
// keeps; the others stay in the store. (The painting classes the engines grade are kept
// in the GIA grading notes: the grade panel shows them when their laboratory is the
// selected one, so an engine grading for a record or a check never writes into another
// laboratory's panel.)
namespace {
class FrmgradingLabels : public HeadlessGiaMainWindow {
public:
    explicit FrmgradingLabels(Program& program) : program_(program) {}

    void setCaption(std::string_view label, const std::string& caption) override {
        if (const auto row = ownRow(label))
            return showRow(program_.grading.panel, program_.forms.made<MainWindowControls>(), *row, caption);
        HeadlessGiaMainWindow::setCaption(label, caption);
    }
    void setToolTip(std::string_view label, const std::string& tip) override {
        if (auto* l = own(label)) return l->setToolTipText(tip);
        HeadlessGiaMainWindow::setToolTip(label, tip);
    }
    void setBackColor(std::string_view label, const vb::Variant& colour) override {
        if (auto* l = own(label)) {
            if (!colour.isEmpty()) l->setBackColor(static_cast<forms::Color>(colour.toNumber()));
            return;
        }
        HeadlessGiaMainWindow::setBackColor(label, colour);
    }
    std::string caption(std::string_view label) const override {
        if (const auto row = ownRow(label)) return program_.grading.panel[*row];
        return HeadlessGiaMainWindow::caption(label);
    }
    std::string toolTip(std::string_view label) const override {
        if (auto* l = own(label)) return l->ToolTipText();
        return HeadlessGiaMainWindow::toolTip(label);
    }
    vb::Variant backColor(std::string_view label) const override {
        if (auto* l = own(label)) return static_cast<double>(l->BackColor());
        return HeadlessGiaMainWindow::backColor(label);
    }
    std::string boxText(std::string_view box) const override {
        if (const auto row = ownBoxRow(box)) return program_.grading.panel[*row];
        return HeadlessGiaMainWindow::boxText(box);
    }
    void setBoxText(std::string_view box, const std::string& text) override {
        if (const auto row = ownBoxRow(box))
            return showRow(program_.grading.panel, program_.forms.made<MainWindowControls>(), *row, text);
        HeadlessGiaMainWindow::setBoxText(box, text);
    }

private:
    // The result panel's rows the engines write: their text is the program's, their
    // tool tip and colour the window's.
    static std::optional<panelRow::Row> rowNamed(std::string_view name, std::initializer_list<panelRow::Row> rows) {
        for (panelRow::Row row : rows)
            if (name == panelRow::kLabel[row]) return row;
        return std::nullopt;
    }
    static std::optional<panelRow::Row> ownRow(std::string_view label) {
        return rowNamed(label, {panelRow::Overall, panelRow::PatternGrade, panelRow::GirdleWord, panelRow::CuletWord});
    }
    static std::optional<panelRow::Row> ownBoxRow(std::string_view box) {
        return rowNamed(box, {panelRow::FacetWareTotalHeight, panelRow::GiaGirdleThickness});
    }
    forms::Label* own(std::string_view label) const {
        const auto row = ownRow(label);
        return row ? &panelLabel(program_.forms.made<MainWindowControls>(), *row) : nullptr;
    }
    Program& program_;
};
}  // namespace

GiaMainWindow& giaWindow(Program& program) {
    GiaState& gia = program.gia;
    if (!gia.mainWindow_) gia.mainWindow_ = std::make_unique<FrmgradingLabels>(program);
    return *gia.mainWindow_;
}

}  // namespace facetrix
