/*
 * Holds the texts of the recut panel and copies them to the labels of a window. The functions that
 * change something write the panel first and the label second, so the panel is the source and the
 * window a copy of it. Labels are found by design name, with an index for the grid and header
 * arrays and -1 for the single ones. showRecutPanel copies everything out, which a window needs
 * when it has none of the texts yet.
 */
#include "common/recut_panel.h"

#include "forms/control_array.h"
#include "forms/form.h"
#include "forms/label.h"

#include <algorithm>

namespace facetrix {

namespace {

// The window's controls of the panel, by their design names.
constexpr const char* kCellLabels = "Rct";
constexpr const char* kHeaderLabels = "Rct1";
constexpr const char* kRecutWeightLabel = "RECT_WGT";
constexpr const char* kRecutColumnLabel = "Label_RECT";
constexpr const char* kLoadedGradeLabel = "Label_act";
constexpr const char* kLoadedWeightLabel = "Org_wt";

template <typename Texts>
std::size_t checked(const Texts& texts, int index) {
    // The negative test comes before the cast, which would turn -1 into a huge unsigned number.
    // failNoSuchElement must not return, since the index is used as a subscript right after.
    if (index < 0 || static_cast<std::size_t>(index) >= texts.size()) forms::failNoSuchElement(index);
    return static_cast<std::size_t>(index);
}

void showOn(forms::Form& window, const char* name, int index, const std::string& text) {
    // The window must have this control; one that is not a label makes the reference cast throw
    // std::bad_cast.
    dynamic_cast<forms::Label&>(*window.findControl(name, index)).setCaption(text);
}

}  // namespace

RecutPanel::RecutPanel() : headers_{"EX", "VG", "GD", "FR", "Wt", "Ls", "D", "H"} {
    const std::string dash(1, '-');
    // Fills cells 0 to 15; the four cells from OutsideGrid on start as empty strings.
    std::fill_n(cells_.begin(), recutCell::kGridCount, dash);
    recutWeight_ = dash;
    recutColumn_ = dash;
}

const std::string& RecutPanel::cell(int index) const { return cells_[checked(cells_, index)]; }
const std::string& RecutPanel::header(int index) const { return headers_[checked(headers_, index)]; }

void RecutPanel::setCell(int index, const std::string& text) { cells_[checked(cells_, index)] = text; }

// The column serves directly as a cell index because the Weight row starts at 0: column 1 takes
// header "VG" and cell 1. The weight is copied, so a later setCell on that cell leaves
// recutWeight_ as it was until the next choose.
void RecutPanel::choose(int column) {
    recutColumn_ = header(column);
    recutWeight_ = cell(column);
}

// Cells 16 to 19 and the loaded grade and weight keep their texts.
void RecutPanel::emptyResults() {
    const std::string dash(1, '-');
    recutWeight_ = dash;
    recutColumn_ = dash;
    std::fill_n(cells_.begin(), recutCell::kGridCount, dash);
}

void showRecutCell(RecutPanel& panel, forms::Form& window, int index, const std::string& text) {
    // An index outside the panel fails here, before the window is touched.
    panel.setCell(index, text);
    showOn(window, kCellLabels, index, text);
}

void showRecutChoice(RecutPanel& panel, forms::Form& window, int column) {
    panel.choose(column);
    showOn(window, kRecutColumnLabel, -1, panel.recutColumn());
    showOn(window, kRecutWeightLabel, -1, panel.recutWeight());
}

void showLoadedGrade(RecutPanel& panel, forms::Form& window, const std::string& text) {
    panel.setLoadedGrade(text);
    showOn(window, kLoadedGradeLabel, -1, text);
}

void showLoadedWeight(RecutPanel& panel, forms::Form& window, const std::string& text) {
    panel.setLoadedWeight(text);
    showOn(window, kLoadedWeightLabel, -1, text);
}

void emptyRecutResults(RecutPanel& panel, forms::Form& window) {
    panel.emptyResults();
    showOn(window, kRecutWeightLabel, -1, panel.recutWeight());
    showOn(window, kRecutColumnLabel, -1, panel.recutColumn());
    for (int i = 0; i < recutCell::kGridCount; ++i) showOn(window, kCellLabels, i, panel.cell(i));
}

void showRecutPanel(const RecutPanel& panel, forms::Form& window) {
    // Runs over all 20 cells, including the four that emptyRecutResults leaves alone.
    for (int i = 0; i < recutCell::kCount; ++i) showOn(window, kCellLabels, i, panel.cell(i));
    for (int i = 0; i < kRecutHeaderCount; ++i) showOn(window, kHeaderLabels, i, panel.header(i));
    showOn(window, kRecutWeightLabel, -1, panel.recutWeight());
    showOn(window, kRecutColumnLabel, -1, panel.recutColumn());
    showOn(window, kLoadedGradeLabel, -1, panel.loadedGrade());
    showOn(window, kLoadedWeightLabel, -1, panel.loadedWeight());
}

}  // namespace facetrix
