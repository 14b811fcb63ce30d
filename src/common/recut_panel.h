// The main window's recut panel as the program keeps it (RecutState::panel): the grid of
// recut results by grade column, its headers, the recut weight and column chosen last,
// and the grade and weight of the stone as loaded. The recut search, the recut columns,
// the loading and opening of a stone and the "Actual" view write it through the show
// functions below, which show the text on the window as well; the recut search and
// commands, the stone file and the symmetry window read it here, never from the window.
#pragma once

#include <array>
#include <string>

namespace facetrix {

namespace forms {
class Form;
}  // namespace forms

namespace recutCell {

// The grid's rows, each with one cell per grade column (EX, VG, GD, FR from 0): the
// cell of a column in a row is the row's number plus the column.
enum Row : int {
    Weight = 0,        // the recut weight, "0.9379C"
    WeightLoss = 4,    // the weight lost, "6.21 Cnt"
    DiameterLoss = 8,  // the diameter lost, "10 Mic"
    HeightLoss = 12,   // the total height lost, "0 Mic"
    OutsideGrid = 16,  // four cells the window hides
};

constexpr int kGridCount = OutsideGrid;
constexpr int kCount = OutsideGrid + 4;

constexpr int at(Row row, int column) { return row + column; }

}  // namespace recutCell

// The headers: the grade columns EX, VG, GD and FR, then the rows Wt, Ls, D and H.
constexpr int kRecutHeaderCount = 8;

class RecutPanel {
public:
    using Cells = std::array<std::string, recutCell::kCount>;

    // As a new main window shows it: "-" in every cell of the grid and as the recut
    // weight and column, the headers' names, no grade or weight as loaded.
    RecutPanel();

    // A cell's or a header's text; an index outside the panel fails as the window's
    // control arrays do.
    const std::string& cell(int index) const;
    const std::string& header(int index) const;
    const Cells& cells() const { return cells_; }
    const std::string& recutWeight() const { return recutWeight_; }
    const std::string& recutColumn() const { return recutColumn_; }
    const std::string& loadedGrade() const { return loadedGrade_; }
    const std::string& loadedWeight() const { return loadedWeight_; }

    // Kept without showing: a cell; the recut column and weight naming a column (its
    // header and its weight cell); the grade and weight as loaded; the recut weight, the
    // recut column and every cell of the grid back to "-".
    void setCell(int index, const std::string& text);
    void choose(int column);
    void setLoadedGrade(const std::string& text) { loadedGrade_ = text; }
    void setLoadedWeight(const std::string& text) { loadedWeight_ = text; }
    void emptyResults();

private:
    Cells cells_;
    std::array<std::string, kRecutHeaderCount> headers_;
    std::string recutWeight_, recutColumn_, loadedGrade_, loadedWeight_;
};

// Each keeps its part of the panel and shows it on its control of the window.
void showRecutCell(RecutPanel& panel, forms::Form& window, int index, const std::string& text);
// The recut column and weight name a column: its header and its weight cell.
void showRecutChoice(RecutPanel& panel, forms::Form& window, int column);
void showLoadedGrade(RecutPanel& panel, forms::Form& window, const std::string& text);
void showLoadedWeight(RecutPanel& panel, forms::Form& window, const std::string& text);
// The recut weight, the recut column and every cell of the grid back to "-".
void emptyRecutResults(RecutPanel& panel, forms::Form& window);
// Shows every part on the window, as a new window does.
void showRecutPanel(const RecutPanel& panel, forms::Form& window);

}  // namespace facetrix
