// A worksheet's cells found where they stand in its XML: their values read as the
// spreadsheet shows them, and the sheet's XML again with a few cells written, every other
// byte as it was (the other cells, rows, formulas, formats and whatever else it holds).
#pragma once

#include "platform/clock.h"
#include "platform/xlsx_styles.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace facetrix::platform {

using CellAddress = std::pair<int, int>;  // row and column, from 1

// What the program writes into a cell: a text (the spreadsheet takes one that reads as a
// number as that number, unless the cell's format is text "@"; "" empties the cell), or a
// date and time (a time alone on the day 1899-12-30).
struct CellWrite {
    bool date = false;
    std::string text;
    DateTime moment{};
};
using CellWrites = std::map<CellAddress, CellWrite>;

// A cell's reference such as "AB12".
std::string cellReference(CellAddress at);

// A date cell's value as text: "2025-03-04 10:30:00", or "10:30:00" for a time alone.
std::string dateText(const DateTime& t);

// A sheet's XML with the stored results of its formulas left out, so that every reader
// calculates them from the cells as they are now; nullopt when it holds no such result.
std::optional<std::string> formulaResultsDropped(std::string_view xml);

class XlsxSheet {
public:
    // Finds the rows and cells; vb::Failure when the sheet's XML is damaged or has no cells' part.
    explicit XlsxSheet(std::string xml);
    XlsxSheet(const XlsxSheet&) = delete;
    XlsxSheet& operator=(const XlsxSheet&) = delete;

    // Every cell's value as text: shared or inline text, a number in its shortest form, a
    // date or time ("2025-03-04 10:30:00", "10:30:00"), TRUE or FALSE, a formula's stored
    // result; cells without a value are left out. vb::Failure on a number that is none.
    std::map<CellAddress, std::string> values(const std::vector<std::string>& sharedStrings,
                                              const XlsxStyles& styles) const;

    // Whether the cell is part of a formula of several cells (the first cell of a shared
    // formula, a cell of an array formula or a data table), which a cell alone cannot take.
    bool sharedFormula(CellAddress at) const;

    // The sheet's XML with the cells written; `styles` receives the date styles they need.
    // `formulaReplaced` tells whether a formula cell was written over.
    std::string written(const CellWrites& writes, XlsxStyles& styles, bool& formulaReplaced) const;

private:
    struct Cell {
        int column = 0;
        size_t begin = 0, end = 0;
        long style = -1;  // -1 for none
        bool formula = false;
    };
    struct Row {
        int number = 0;
        size_t begin = 0, startEnd = 0, innerEnd = 0, end = 0;  // innerEnd: at its end tag
        bool empty = false;
        long style = -1;  // the row's own style, where it is marked custom
        std::vector<Cell> cells;
    };
    struct Columns {
        int first = 0, last = 0;
        long style = -1;
    };
    struct Range {
        CellAddress from, to;
    };

    long styleOf(CellAddress at, const Row* row, const Cell* cell) const;
    std::string cellXml(CellAddress at, const CellWrite& write, long style, XlsxStyles& styles) const;
    std::string rowWritten(const Row& row, const std::map<int, const CellWrite*>& writes, XlsxStyles& styles,
                           bool& formulaReplaced) const;
    std::string dimensionWritten(const CellWrites& writes) const;

    std::string xml_;
    std::string prefix_;  // of the sheet's elements ("x:"), or ""
    size_t dataBegin_ = 0, dataInner_ = 0, dataInnerEnd_ = 0, dataEnd_ = 0;
    bool dataEmpty_ = false;
    size_t dimensionBegin_ = 0, dimensionEnd_ = 0;  // 0, 0 without one
    std::vector<Row> rows_;
    std::vector<Columns> columns_;
    std::vector<Range> formulaRanges_;
};

}  // namespace facetrix::platform
