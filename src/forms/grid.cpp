// Cells, current cell, sizes, format string and merging of the grid.
#include "forms/grid.h"

#include "vb/failure.h"

#include <algorithm>

namespace facetrix::forms {

namespace {
// Keeps the cells row by row in one vector, with sizes, alignments and merge marks in vectors
// beside it that resize brings to the same row and column counts. Setters check the index before
// they write, and report what changed so that the display can follow. The Cell... properties work
// on the current cell, which moveTo changes while raising the events around the move. A format
// value missing from a cell falls back to that of its column or of the grid.
[[noreturn]] void badRow() { throw vb::Failure(vb::ErrorNumber::SubscriptOutOfRange, "Invalid Row value"); }
[[noreturn]] void badCol() { throw vb::Failure(vb::ErrorNumber::SubscriptOutOfRange, "Invalid Col value"); }

// Gives one part more than there are separators: "a||b" yields "a", "" and "b", and an empty text
// yields one empty part, so the result is never empty.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}
}  // namespace

Grid::Grid(Form& form, std::string name, int index) : Control(form, std::move(name), index) {
    setBackColor(SystemColors::WindowBackground);
    setForeColor(SystemColors::WindowText);
}

void Grid::checkRow(int row) const {
    if (row < 0 || row >= s_.rows) badRow();
}
void Grid::checkCol(int col) const {
    if (col < 0 || col >= s_.cols) badCol();
}

void Grid::resize(int rows, int cols) {
    std::vector<GridCell> cells(static_cast<std::size_t>(rows) * cols);
    for (int r = 0; r < std::min(rows, s_.rows); ++r)
        for (int c = 0; c < std::min(cols, s_.cols); ++c)
            cells[static_cast<std::size_t>(r) * cols + c] = std::move(at(r, c));
    s_.cells = std::move(cells);
    s_.rowHeight.resize(rows, -1);
    s_.mergeRow.resize(rows, false);
    s_.colWidth.resize(cols, -1);
    s_.colAlignment.resize(cols, GridAlign::General);
    s_.fixedAlignment.resize(cols, GridAlign::General);
    s_.mergeCol.resize(cols, false);
    s_.rows = rows;
    s_.cols = cols;
    // The current cell stays inside, at the first scrollable cell when it can.
    if (s_.row >= rows) s_.row = std::min(s_.fixedRows, rows - 1);
    // When only fixed columns remain, the last of them is taken: cut to 1 column with 1 fixed,
    // min(1, 0) gives column 0.
    if (s_.col >= cols) s_.col = std::min(s_.fixedCols, cols - 1);
    // With no rows left the line above gives -1, which is lifted to 0. The current cell moves here
    // without LeaveCell, RowColChange or EnterCell.
    s_.row = std::max(s_.row, 0);
    s_.col = std::max(s_.col, 0);
    changed(Property::Layout);
}

void Grid::setRows(int rows) {
    touch();
    if (rows < s_.fixedRows || rows < 0) badRow();
    if (rows != s_.rows) resize(rows, s_.cols);
}

void Grid::setCols(int cols) {
    touch();
    if (cols < s_.fixedCols || cols < 0) badCol();
    if (cols != s_.cols) resize(s_.rows, cols);
}

void Grid::setFixedRows(int n) {
    touch();
    if (n < 0 || n > s_.rows) badRow();
    assign(s_.fixedRows, n, Property::Layout);
}

void Grid::setFixedCols(int n) {
    touch();
    if (n < 0 || n > s_.cols) badCol();
    assign(s_.fixedCols, n, Property::Layout);
}

const std::string& Grid::TextMatrix(int row, int col) const { return cell(row, col).text; }

const GridCell& Grid::cell(int row, int col) const {
    touch();
    checkRow(row);
    checkCol(col);
    return at(row, col);
}

void Grid::setTextMatrix(int row, int col, std::string text) {
    touch();
    checkRow(row);
    checkCol(col);
    // Writing the text a cell already has reports no change.
    if (at(row, col).text == text) return;
    at(row, col).text = std::move(text);
    changed(Property::Cells);
}

// LeaveCell runs while Row and Col still name the old cell; RowColChange and EnterCell run once
// they name the new one. Moving to the current cell raises none of them.
void Grid::moveTo(int row, int col) {
    if (row == s_.row && col == s_.col) return;
    if (LeaveCell) LeaveCell();
    s_.row = row;
    s_.col = col;
    changed(Property::CurrentCell);
    if (RowColChange) RowColChange();
    if (EnterCell) EnterCell();
}

void Grid::setRow(int row) {
    touch();
    checkRow(row);
    moveTo(row, s_.col);
}

void Grid::setCol(int col) {
    touch();
    checkCol(col);
    moveTo(s_.row, col);
}

Color Grid::CellBackColor() const {
    const GridCell& c = cell(s_.row, s_.col);
    const bool fixed = s_.row < s_.fixedRows || s_.col < s_.fixedCols;
    // The cell's own colour wins. Otherwise a cell in a fixed row or a fixed column takes the
    // fixed colour, and the others take the control's.
    return c.backColor.value_or(fixed ? s_.backColorFixed : BackColor());
}

void Grid::setCellBackColor(Color color) {
    touch();
    at(s_.row, s_.col).backColor = color;
    changed(Property::Cells);
}

Color Grid::CellForeColor() const {
    const GridCell& c = cell(s_.row, s_.col);
    const bool fixed = s_.row < s_.fixedRows || s_.col < s_.fixedCols;
    return c.foreColor.value_or(fixed ? s_.foreColorFixed : ForeColor());
}

void Grid::setCellForeColor(Color color) {
    touch();
    at(s_.row, s_.col).foreColor = color;
    changed(Property::Cells);
}

bool Grid::CellFontBold() const { return cell(s_.row, s_.col).bold.value_or(FontBold()); }

void Grid::setCellFontBold(bool bold) {
    touch();
    at(s_.row, s_.col).bold = bold;
    changed(Property::Cells);
}

int Grid::CellAlignment() const {
    const GridCell& c = cell(s_.row, s_.col);
    // Three levels: the cell's own alignment, then for a header cell the column's fixed alignment,
    // then the column's alignment. A header whose fixed alignment is General in a RightCenter
    // column therefore reads as RightCenter.
    if (c.alignment) return *c.alignment;
    const bool fixed = s_.row < s_.fixedRows || s_.col < s_.fixedCols;
    return fixed && s_.fixedAlignment[s_.col] != GridAlign::General ? s_.fixedAlignment[s_.col]
                                                                    : s_.colAlignment[s_.col];
}

void Grid::setCellAlignment(int alignment) {
    touch();
    at(s_.row, s_.col).alignment = alignment;
    changed(Property::Cells);
}

double Grid::ColWidth(int col) const {
    touch();
    checkCol(col);
    return s_.colWidth[col];
}

void Grid::setColWidth(int col, double twips) {
    touch();
    checkCol(col);
    assign(s_.colWidth[col], twips, Property::Layout);
}

double Grid::RowHeight(int row) const {
    touch();
    checkRow(row);
    return s_.rowHeight[row];
}

void Grid::setRowHeight(int row, double twips) {
    touch();
    checkRow(row);
    assign(s_.rowHeight[row], twips, Property::Layout);
}

int Grid::ColAlignment(int col) const {
    touch();
    checkCol(col);
    return s_.colAlignment[col];
}

int Grid::FixedAlignment(int col) const {
    touch();
    checkCol(col);
    return s_.fixedAlignment[col];
}

void Grid::setFormatString(std::string format) {
    touch();
    const std::size_t semicolon = format.find(';');
    const std::string columnPart = format.substr(0, semicolon);
    const std::vector<std::string> columns = split(columnPart, '|');
    // The format sets the column count, down as well as up, but never below the fixed columns.
    // With 2 fixed columns, "A" leaves 2 columns and the second keeps its alignment and text.
    const int cols = std::max(static_cast<int>(columns.size()), s_.fixedCols);
    if (cols != s_.cols) resize(s_.rows, cols);
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        std::string text = columns[c];
        int alignment = GridAlign::General;
        if (!text.empty() && (text[0] == '<' || text[0] == '^' || text[0] == '>')) {
            alignment = text[0] == '<'   ? GridAlign::LeftCenter
                        : text[0] == '^' ? GridAlign::CenterCenter
                                         : GridAlign::RightCenter;
            // Only the first character counts as a mark: "^^A" is centred and shows "^A". A part
            // without a mark sets its column back to General.
            text.erase(0, 1);
        }
        s_.colAlignment[c] = alignment;
        s_.fixedAlignment[c] = alignment;
        if (s_.fixedRows > 0) at(0, c).text = text;
    }
    if (semicolon != std::string::npos) {
        const std::vector<std::string> rows = split(format.substr(semicolon + 1), '|');
        const int needed = static_cast<int>(rows.size());
        // Row headers only add rows, never remove them. They count from row 0, so ";|a|b" puts "a"
        // in row 1 and "b" in row 2, with an empty text in the corner.
        if (needed > s_.rows) resize(needed, s_.cols);
        for (int r = 0; r < needed; ++r)
            if (s_.fixedCols > 0) at(r, 0).text = rows[r];
    }
    s_.formatString = std::move(format);
    changed(Property::Layout);
    changed(Property::Cells);
}

bool Grid::MergeRow(int row) const {
    touch();
    checkRow(row);
    return s_.mergeRow[row];
}

void Grid::setMergeRow(int row, bool merge) {
    touch();
    checkRow(row);
    // An element of vector<bool> is a proxy that a bool reference can't bind to, so the comparison
    // and the notice are written out here.
    if (s_.mergeRow[row] == merge) return;
    s_.mergeRow[row] = merge;
    changed(Property::Layout);
}

bool Grid::MergeCol(int col) const {
    touch();
    checkCol(col);
    return s_.mergeCol[col];
}

void Grid::Clear() {
    touch();
    // Header cells are emptied too; column widths, alignments, merge marks and the current cell
    // stay.
    for (GridCell& c : s_.cells) c = GridCell{};
    changed(Property::Cells);
}

void Grid::AddItem(const std::string& item, int index) {
    touch();
    // An index equal to the row count is allowed and appends, as -1 does.
    if (index < -1 || index > s_.rows) badRow();
    const int at_ = index < 0 ? s_.rows : index;
    // The row is added at the end first, then the shift runs from the bottom up so that no row is
    // overwritten before it has moved. Inserting at 1 into 3 rows moves row 2 to 3, then row 1 to
    // 2, and fills row 1.
    resize(s_.rows + 1, s_.cols);
    // Shift the rows below down by one, then fill the new row.
    for (int r = s_.rows - 1; r > at_; --r)
        for (int c = 0; c < s_.cols; ++c) at(r, c) = std::move(at(r - 1, c));
    const std::vector<std::string> texts = split(item, '\t');
    for (int c = 0; c < s_.cols; ++c) {
        // A moved-from cell can still hold its colours and alignment, so it is reset before the
        // new text goes in. Texts beyond the last column are dropped, and columns without a text
        // stay empty.
        at(at_, c) = GridCell{};
        if (c < static_cast<int>(texts.size())) at(at_, c).text = texts[c];
    }
    changed(Property::Cells);
}

void Grid::RemoveItem(int row) {
    touch();
    checkRow(row);
    // The fixed rows must still fit afterwards: with 2 rows and 1 fixed one a removal works, and
    // the next one fails.
    if (s_.rows - 1 < s_.fixedRows) badRow();
    // Rows below move up from the top down, which leaves the spare row at the bottom for resize to
    // cut off.
    for (int r = row; r + 1 < s_.rows; ++r)
        for (int c = 0; c < s_.cols; ++c) at(r, c) = std::move(at(r + 1, c));
    resize(s_.rows - 1, s_.cols);
}

void Grid::userClickCell(int row, int col) {
    touch();
    checkRow(row);
    checkCol(col);
    // The move's events run before Click, so a Click handler reads the clicked cell through Row
    // and Col. Clicking the current cell again raises Click alone.
    moveTo(row, col);
    raise(Click);
}

}  // namespace facetrix::forms
