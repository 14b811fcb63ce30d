// The report's content laid out as one sheet that prints like the report: its cells (each
// figure a number in a cell of its own, its unit in the column's heading or the row's
// label, a mark such as "*" in a column of its own), the columns' widths fitted to their
// contents within the page's width (a longer text wraps, no word is cut), and each row as
// tall as its wrapped lines.
#pragma once

#include "reports/report_content.h"

#include <optional>
#include <string>
#include <vector>

namespace facetrix::reports {

// The figures of a cell's text: one number ("56.30 %", "1.007 ct"), or several of one unit
// ("6.440 - 6.460 mm", "6.460 × 6.440 × 3.966 mm"), then perhaps a mark ("0.734 *",
// "1.007 (e)"). nullopt for any other text: words, "-", a code with a leading zero ("007").
struct Figures {
    std::vector<double> values;
    std::vector<int> decimals;  // as the text shows them
    std::string unit;           // "%", "°", "ct", "mm"; "" for bare numbers
    std::string mark;           // "*", "(e)"; "" for none
    std::string separator;      // between several figures: " - " (a range), " \u00d7 " (a product)
};
std::optional<Figures> figuresOf(const std::string& text);

struct SheetCell {
    int column = 0;  // from 0
    int span = 1;    // the columns it covers, merged when more than one
    std::string text;
    std::optional<double> number;  // a number cell (text then unused)
    int decimals = 0;
    bool bold = false;
    double size = 11;  // points
    Align align = Align::Left;
    bool wrap = false;  // its text is wider than its columns and wraps
};

struct SheetRow {
    std::vector<SheetCell> cells;
    double height = 0;  // points; 0 for the sheet's default height
};

struct SheetLayout {
    std::vector<SheetRow> rows;
    std::vector<double> widths;      // of the columns, in the sheet's character units
    std::vector<size_t> pageBreaks;  // the rows (from 0) before which a page begins
};

inline constexpr double kSheetFontSize = 11;          // the workbook's default font, in points
inline constexpr double kSheetDefaultRowHeight = 15;  // points

SheetLayout layOutSheet(const ReportDefinition& definition, const ReportContent& content);

// The width of a text in the sheet's character units (widths of a column), at a size in
// points, bold or not: by the widths of a common sans-serif face's characters, at least
// as wide as the spreadsheet programs' own default faces set them.
double sheetTextWidth(const std::string& text, double size, bool bold);

}  // namespace facetrix::reports
