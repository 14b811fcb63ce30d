// The grid in the manner of a flex grid: Rows x Cols texts, the first FixedRows rows and
// FixedCols columns as headers, a current cell (Row, Col) whose format the Cell...
// properties read and write (back and fore colour, bold, alignment), column widths and
// row heights in twips, column alignment, a format string for the header row, and
// merging of equal neighbouring cells in the rows and columns marked for it.
// A row or column outside the grid fails.
#pragma once

#include "forms/control.h"

#include <optional>
#include <vector>

namespace facetrix::forms {

namespace GridAlign {
inline constexpr int LeftTop = 0, LeftCenter = 1, LeftBottom = 2, CenterTop = 3, CenterCenter = 4, CenterBottom = 5,
                     RightTop = 6, RightCenter = 7, RightBottom = 8, General = 9;
}
namespace GridMerge {
inline constexpr int Never = 0, Free = 1, RestrictRows = 2, RestrictColumns = 3, RestrictAll = 4;
}

struct GridCell {
    std::string text;
    std::optional<Color> backColor, foreColor;
    std::optional<bool> bold;
    std::optional<int> alignment;
    bool operator==(const GridCell&) const = default;
};

class Grid : public Control {
public:
    Grid(Form& form, std::string name, int index = -1);

    int Rows() const { return get(s_.rows); }
    int Cols() const { return get(s_.cols); }
    // Keeps the cells that stay inside; fewer rows or columns than the fixed ones fail.
    void setRows(int rows);
    void setCols(int cols);
    int FixedRows() const { return get(s_.fixedRows); }
    int FixedCols() const { return get(s_.fixedCols); }
    void setFixedRows(int n);
    void setFixedCols(int n);

    const std::string& TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, std::string text);
    // The cell with its format, for the binder and for checks.
    const GridCell& cell(int row, int col) const;

    int Row() const { return get(s_.row); }
    int Col() const { return get(s_.col); }
    void setRow(int row);
    void setCol(int col);
    // The current cell's text and format.
    const std::string& Text() const { return TextMatrix(Row(), Col()); }
    void setText(std::string text) { setTextMatrix(Row(), Col(), std::move(text)); }
    Color CellBackColor() const;
    void setCellBackColor(Color c);
    Color CellForeColor() const;
    void setCellForeColor(Color c);
    bool CellFontBold() const;
    void setCellFontBold(bool bold);
    int CellAlignment() const;
    void setCellAlignment(int alignment);

    // Twips; below 0 for the default width or height.
    double ColWidth(int col) const;
    void setColWidth(int col, double twips);
    double RowHeight(int row) const;
    void setRowHeight(int row, double twips);
    int ColAlignment(int col) const;
    // Alignment of the column's fixed cells; General follows ColAlignment.
    int FixedAlignment(int col) const;

    // "^RANGE|^GRADE": one column per "|" part, written into the first fixed row, "<"
    // left, "^" centred, ">" right; a part after ";" gives the row headers of column 0.
    const std::string& FormatString() const { return get(s_.formatString); }
    void setFormatString(std::string format);

    int MergeCells() const { return get(s_.mergeCells); }
    void setMergeCells(int mode) { assign(s_.mergeCells, mode, Property::Layout); }
    bool MergeRow(int row) const;
    void setMergeRow(int row, bool merge);
    bool MergeCol(int col) const;

    Color BackColorFixed() const { return get(s_.backColorFixed); }
    Color ForeColorFixed() const { return get(s_.foreColorFixed); }
    // While false the screen is not refreshed (the binder waits for true).
    bool Redraw() const { return get(s_.redraw); }

    // Empties every cell's text and format; rows and columns stay.
    void Clear();
    // Adds a row (texts separated by tabs) at the end or before row index.
    void AddItem(const std::string& item, int index = -1);
    void RemoveItem(int row);

    // The user clicked a cell: it becomes the current cell, then Click.
    void userClickCell(int row, int col);

    std::function<void()> RowColChange, EnterCell, LeaveCell, Scroll;

    bool canTakeFocus() const override { return true; }
    void saveDesign() override {
        Control::saveDesign();
        design_ = s_;
    }
    void restoreDesign() override {
        Control::restoreDesign();
        s_ = design_;
    }

private:
    void checkRow(int row) const;
    void checkCol(int col) const;
    GridCell& at(int row, int col) { return s_.cells[static_cast<std::size_t>(row) * s_.cols + col]; }
    const GridCell& at(int row, int col) const { return s_.cells[static_cast<std::size_t>(row) * s_.cols + col]; }
    void resize(int rows, int cols);
    void moveTo(int row, int col);

    struct State {
        int rows = 2, cols = 2, fixedRows = 1, fixedCols = 1;
        std::vector<GridCell> cells = std::vector<GridCell>(4);
        std::vector<double> colWidth = {-1, -1}, rowHeight = {-1, -1};
        std::vector<int> colAlignment = {GridAlign::General, GridAlign::General};
        std::vector<int> fixedAlignment = {GridAlign::General, GridAlign::General};
        std::vector<bool> mergeRow = {false, false}, mergeCol = {false, false};
        int mergeCells = GridMerge::Never;
        int row = 1, col = 1;
        std::string formatString;
        Color backColorFixed = SystemColors::ButtonFace, foreColorFixed = SystemColors::ButtonText;
        bool redraw = true;
    };
    State s_, design_;
};

}  // namespace facetrix::forms
