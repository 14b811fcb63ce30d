// The report's sheet: texts across the sheet's width, each table with a bold heading row,
// its figures split into numbers and marks, the diagram's figures as a table; then
// the columns' widths from what they hold within the page's width (each at least as wide
// as its longest word, the widest giving way first), and every text that does not fit its
// columns wrapped, its row as tall as its lines.

#include "reports/workbook_layout.h"

#include "platform/xlsx_workbook.h"
#include "reports/report_writers.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace facetrix::reports {

namespace {

// The units the reports write after a figure, with or without a blank before it.
const char* const kUnits[] = {"%", "\u00b0", "ct", "mm"};
// Separators between the figures of one measure: a range, a product of lengths.
const char* const kSeparators[] = {" - ", " \u00d7 "};

// The widths of the printable ASCII characters (32 to 126) of a common sans-serif face, in
// thousandths of its size: regular and bold.
const short kRegular[95] = {278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,
                            556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,
                            1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,
                            667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,
                            333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
                            556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};
const short kBold[95] = {278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278, 556, 556, 556,
                         556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611, 975, 722, 722, 722, 722, 667,
                         611, 778, 722, 278, 556, 722, 611, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667,
                         667, 611, 333, 278, 333, 584, 556, 333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556,
                         278, 889, 611, 611, 611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584};

// One column unit is the width of a digit of the default font (11 points: 7 pixels at 96
// to the inch); the spreadsheet programs leave a few pixels of each column blank, and a
// cell set right keeps a gap to the next column (an indent) that takes two units more.
constexpr double kPixelsPerUnit = 7, kColumnPadding = 0.8, kRightGap = 2;
// The scale below which a page printed to fit its width gets hard to read.
constexpr double kSmallestScale = 0.7;
// A table's last column holding texts longer than this spans to the sheet's last column.
constexpr double kLongText = 30;
// The share of a page's height the page breaks count on, and the rows of a table that
// stay on its heading's page.
constexpr double kPageRoom = 0.95;
constexpr size_t kRowsWithHeading = 2;
// The widest a column may be, as a share of the page's width between its margins: a digit of
// the widest common default face (DejaVu Sans, which stands in where the sheet's own is
// missing) is about a third wider than the sheet's own.
constexpr double kWidestColumn = 0.7;

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A text without the mark after it (stars, or a letter in brackets: "0.734 *", "GIA-E*",
// "1.007 (e)"), trimmed; `mark` receives the mark ("*", "(e)"), "" for none. A text that
// is a mark alone is no text with a mark.
std::string withoutMark(const std::string& whole, std::string& mark) {
    std::string text = trimmed(whole);
    mark.clear();
    if (text.size() > 1 && text.back() == '*' && text.find_first_not_of('*') != std::string::npos) {
        text.erase(text.find_last_not_of('*') + 1);
        mark.push_back('*');
    } else if (text.size() > 4 && text.back() == ')' && text[text.size() - 4] == ' ' && text[text.size() - 3] == '(' &&
               std::isalpha(static_cast<unsigned char>(text[text.size() - 2]))) {
        mark = text.substr(text.size() - 3);
        text.erase(text.size() - 3);
    }
    return trimmed(text);
}

// A number as the reports write one: a decimal number that is no code (no leading zero
// before another digit, as in "007").
std::optional<double> plainNumber(const std::string& text, int& decimals) {
    double value = 0;
    if (!platform::spreadsheetNumber(text, value)) return std::nullopt;
    const size_t digits = text.find_first_not_of("+-");
    if (digits + 1 < text.size() && text[digits] == '0' && std::isdigit(static_cast<unsigned char>(text[digits + 1])))
        return std::nullopt;
    const size_t point = text.find('.');
    decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    return value;
}

// The unit a text starts with (after its blanks), "" for none; `rest` receives what follows it.
std::string leadingUnit(const std::string& text, std::string& rest) {
    const std::string t = text.substr(std::min(text.find_first_not_of(' '), text.size()));
    for (const char* unit : kUnits) {
        const std::string u = unit;
        const bool letters = std::isalpha(static_cast<unsigned char>(u[0]));
        if (t.compare(0, u.size(), u) == 0 &&
            (!letters || t.size() == u.size() || !std::isalpha(static_cast<unsigned char>(t[u.size()])))) {
            rest = t.substr(u.size());
            return u;
        }
    }
    return "";
}

std::string withUnit(const std::string& label, const std::string& unit) {
    if (unit.empty()) return label;
    // "Weight:" becomes "Weight (ct):".
    if (!label.empty() && label.back() == ':') return label.substr(0, label.size() - 1) + " (" + unit + "):";
    return label + " (" + unit + ")";
}

// Greedy wrapping of a text at its blanks within a width; the number of lines.
int wrappedLines(const std::string& text, double width, double size, bool bold) {
    int lines = 1;
    double line = 0;
    const double blank = sheetTextWidth(" ", size, bold);
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find(' ', at), text.size());
        const double word = sheetTextWidth(text.substr(at, end - at), size, bold);
        if (line > 0 && line + blank + word > width) {
            ++lines;
            line = 0;
        }
        if (word > width) {
            lines += static_cast<int>(std::ceil(word / width)) - 1;
            line = std::fmod(word, width);
        } else {
            line += (line > 0 ? blank : 0) + word;
        }
        at = end + 1;
    }
    return lines;
}

double longestWord(const std::string& text, double size, bool bold) {
    double longest = 0;
    for (size_t at = 0; at <= text.size();) {
        const size_t end = std::min(text.find(' ', at), text.size());
        longest = std::max(longest, sheetTextWidth(text.substr(at, end - at), size, bold));
        at = end + 1;
    }
    return longest;
}

// The size of a report's text on the sheet: the report's sizes are set for its 9-point body.
double sheetSize(double reportSize) { return std::max(8.0, std::round(reportSize * kSheetFontSize / 9 * 2) / 2); }

SheetCell textCell(int column, std::string text, const TextStyle& style) {
    SheetCell cell;
    cell.column = column;
    cell.text = std::move(text);
    cell.bold = style.bold;
    cell.size = sheetSize(style.size);
    cell.align = style.align;
    return cell;
}

SheetCell numberCell(int column, double value, int decimals, const TextStyle& style) {
    SheetCell cell = textCell(column, "", style);
    cell.number = value;
    cell.decimals = decimals;
    return cell;
}

// The rows as they are gathered: which cells take the sheet's whole width, which run to its end.
struct Sheet {
    std::vector<SheetRow> rows;
    std::vector<std::pair<size_t, size_t>> wholeWidth, toTheEnd;  // row, cell
    std::vector<size_t> headings;                                 // the tables' heading rows
    std::vector<std::pair<size_t, size_t>> sections;              // each section's first and end row
    int columns = 1;

    SheetRow& add() { return rows.emplace_back(); }
    void used(int column) { columns = std::max(columns, column + 1); }
};

// A text with a figure among its fields whose unit follows it ("Weight: {stone.WEIGHT} ct")
// as cells: the texts between the fields, the fields' values, each such figure a number
// with its unit in the label before it. false for a text without such a figure.
bool addSplitText(Sheet& sheet, const ContentItem& c) {
    const ReportItem& item = *c.item;
    std::vector<std::string> between;  // the texts around the fields: one more than the fields
    for (size_t at = 0;;) {
        const size_t open = item.text.find('{', at);
        between.push_back(item.text.substr(at, open == std::string::npos ? std::string::npos : open - at));
        if (open == std::string::npos) break;
        at = item.text.find('}', open) + 1;
    }
    if (between.size() != c.fields.size() + 1) return false;
    std::vector<std::string> units(c.fields.size());
    bool figure = false;
    for (size_t i = 0; i < c.fields.size(); ++i) {
        int decimals = 0;
        std::string rest;
        const std::string unit = leadingUnit(between[i + 1], rest);
        if (!unit.empty() && plainNumber(c.fields[i], decimals)) {
            units[i] = unit;
            between[i + 1] = rest;
            figure = true;
        }
    }
    if (!figure) return false;
    SheetRow& row = sheet.add();
    TextStyle style = item.style;
    style.align = Align::Left;
    int column = 0;
    for (size_t i = 0; i <= c.fields.size(); ++i) {
        std::string label = trimmed(between[i]);
        if (i < c.fields.size() && !units[i].empty()) {
            label = label.empty() ? "(" + units[i] + ")" : withUnit(label, units[i]);
            int decimals = 0;
            const double value = *plainNumber(c.fields[i], decimals);
            row.cells.push_back(textCell(column++, label, style));
            row.cells.push_back(numberCell(column++, value, decimals, style));
            continue;
        }
        if (!label.empty()) row.cells.push_back(textCell(column++, label, style));
        if (i < c.fields.size() && !c.fields[i].empty()) row.cells.push_back(textCell(column++, c.fields[i], style));
    }
    sheet.used(column - 1);
    return true;
}

void addText(Sheet& sheet, const ContentItem& c) {
    if (c.text.empty() || addSplitText(sheet, c)) return;
    sheet.add().cells.push_back(textCell(0, c.text, c.item->style));
    sheet.wholeWidth.emplace_back(sheet.rows.size() - 1, 0);
}

// The labels of the rows that a row of several figures becomes: the label's own parts where
// it names one per figure ("Length \u00d7 width \u00d7 depth"), a range's ends ("Diameter,
// smallest", "Diameter, largest"), else the label numbered.
std::vector<std::string> partLabels(const std::string& label, const Figures& f) {
    const size_t n = f.values.size();
    std::vector<std::string> parts;
    for (size_t at = 0;;) {
        const size_t next = label.find(f.separator, at);
        parts.push_back(trimmed(label.substr(at, next == std::string::npos ? std::string::npos : next - at)));
        if (next == std::string::npos) break;
        at = next + f.separator.size();
    }
    if (parts.size() == n) {
        for (std::string& part : parts)
            if (!part.empty()) part[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(part[0])));
        return parts;
    }
    if (n == 2 && f.separator == kSeparators[0]) return {label + ", smallest", label + ", largest"};
    parts.clear();
    for (size_t k = 0; k < n; ++k) parts.push_back(label + " " + std::to_string(k + 1));
    return parts;
}

void addTable(Sheet& sheet, const ReportItem& item, const std::vector<std::vector<std::string>>& rows) {
    const size_t n = item.columns.size();
    std::vector<std::vector<std::optional<Figures>>> figures;
    for (const auto& cells : rows) {
        figures.emplace_back(n);
        for (size_t i = 0; i < n && i < cells.size(); ++i) figures.back()[i] = figuresOf(cells[i]);
    }
    // A row whose label (its first cell, a text) goes with one cell of several figures
    // becomes a row per figure, each labelled by what it measures: the cell it splits.
    std::vector<size_t> split(rows.size(), 0);
    for (size_t r = 0; r < rows.size(); ++r) {
        if (n < 2 || rows[r].empty() || rows[r][0].empty() || figures[r][0]) continue;
        int several = 0;
        for (size_t i = 1; i < n; ++i)
            if (figures[r][i] && figures[r][i]->values.size() > 1) {
                split[r] = i;
                ++several;
            }
        if (several != 1) split[r] = 0;
    }
    // Each column's cells: as many as its most figures, one more for marks where it has
    // them; the unit every figure of the column shares goes into its heading.
    std::vector<int> first(n), slots(n, 1);
    std::vector<bool> marks(n), textual(n);
    std::vector<std::string> units(n);
    for (size_t i = 0; i < n; ++i) {
        bool shared = true, any = false;
        for (size_t r = 0; r < rows.size(); ++r) {
            const auto& f = figures[r][i];
            if (!f) {
                std::string mark;
                if (i < rows[r].size()) withoutMark(rows[r][i], mark);
                marks[i] = marks[i] || !mark.empty();
                textual[i] = textual[i] || (i < rows[r].size() && !rows[r][i].empty());
                continue;
            }
            if (split[r] != i) slots[i] = std::max(slots[i], static_cast<int>(f->values.size()));
            marks[i] = marks[i] || !f->mark.empty();
            if (f->unit.empty() || (any && units[i] != f->unit)) shared = false;
            units[i] = f->unit;
            any = true;
        }
        if (!shared || !any) units[i].clear();
        first[i] = i == 0 ? 0 : first[i - 1] + slots[i - 1] + (marks[i - 1] ? 1 : 0);
    }
    const TextStyle body = {item.style.size, false, Align::Left};
    TextStyle head = body;
    head.bold = true;
    SheetRow& heading = sheet.add();
    for (size_t i = 0; i < n; ++i) {
        heading.cells.push_back(textCell(first[i], withUnit(item.columns[i].heading, units[i]), head));
        heading.cells.back().align = item.columns[i].align;
    }
    const size_t headingRow = sheet.rows.size() - 1;
    sheet.headings.push_back(headingRow);
    for (size_t r = 0; r < rows.size(); ++r) {
        const auto& cells = rows[r];
        // A unit of a column that mixes units goes into the row's label.
        std::string rowUnit;
        for (size_t i = 1; i < n; ++i)
            if (const auto& f = figures[r][i]; f && units[i].empty() && !f->unit.empty()) rowUnit = f->unit;
        const std::vector<std::string> labels =
            split[r] ? partLabels(cells[0], *figures[r][split[r]]) : std::vector<std::string>{};
        const size_t parts = split[r] ? labels.size() : 1;
        for (size_t part = 0; part < parts; ++part) {
            SheetRow& row = sheet.add();
            for (size_t i = 0; i < n && i < cells.size(); ++i) {
                // The rows after a split row's first hold its label and the figure of their own.
                if (part > 0 && i != 0 && i != split[r]) continue;
                TextStyle style = body;
                style.align = item.columns[i].align;
                if (const auto& f = figures[r][i]) {
                    const bool own = split[r] == i;
                    for (size_t k = own ? part : 0; k < (own ? part + 1 : f->values.size()); ++k)
                        row.cells.push_back(
                            numberCell(first[i] + static_cast<int>(own ? 0 : k), f->values[k], f->decimals[k], style));
                    if (!f->mark.empty()) row.cells.push_back(textCell(first[i] + slots[i], f->mark, body));
                    continue;
                }
                std::string mark;
                const std::string text = withoutMark(cells[i], mark);
                if (!mark.empty()) {
                    row.cells.push_back(textCell(first[i], text, style));
                    row.cells.push_back(textCell(first[i] + slots[i], mark, body));
                    continue;
                }
                const std::string label = split[r] && i == 0 ? labels[part] : cells[i];
                row.cells.push_back(textCell(first[i], i == 0 ? withUnit(label, rowUnit) : label, style));
            }
        }
    }
    const int last = first[n - 1] + slots[n - 1] + (marks[n - 1] ? 1 : 0) - 1;
    sheet.used(last);
    // A last column of long texts takes the room to the sheet's end.
    double longest = 0;
    for (const auto& cells : rows)
        if (n <= cells.size()) longest = std::max(longest, sheetTextWidth(cells[n - 1], sheetSize(body.size), false));
    if (textual[n - 1] && slots[n - 1] == 1 && !marks[n - 1] && longest > kLongText)
        for (size_t r = headingRow; r < sheet.rows.size(); ++r) {
            auto& cells = sheet.rows[r].cells;
            for (size_t k = 0; k < cells.size(); ++k)
                if (cells[k].column == first[n - 1]) sheet.toTheEnd.emplace_back(r, k);
        }
    sheet.add();  // a blank row after the table
}

// The diagram's figures as a table of their own, where the report does not list them already.
void addDiagram(Sheet& sheet, const ContentItem& c) {
    if (const auto figures = diagramFigures(c)) addTable(sheet, figures->item, figures->rows);
}

// The text a cell shows, as the layout measures it.
std::string shown(const SheetCell& cell) {
    if (!cell.number) return cell.text;
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", cell.decimals, *cell.number);
    return text;
}

// The columns' widths: each at least as wide as its longest word and at most as wide as its
// longest text, within the page's width at the smallest scale.
std::vector<double> columnWidths(const std::vector<SheetRow>& rows, int columns, double room) {
    std::vector<double> least(static_cast<size_t>(columns), 3), most(static_cast<size_t>(columns), 3);
    const auto needs = [](const SheetCell& cell) {
        const std::string text = shown(cell);
        const double padding = kColumnPadding + (cell.align == Align::Right ? kRightGap : 0);
        const double whole = sheetTextWidth(text, cell.size, cell.bold) + padding;
        return std::make_pair(cell.number ? whole : longestWord(text, cell.size, cell.bold) + padding, whole);
    };
    for (const SheetRow& row : rows)
        for (const SheetCell& cell : row.cells) {
            if (cell.span != 1) continue;
            const auto j = static_cast<size_t>(cell.column);
            const auto [leastNeed, mostNeed] = needs(cell);
            least[j] = std::max(least[j], leastNeed);
            most[j] = std::max(most[j], mostNeed);
        }
    // A table's text that runs to the sheet's end needs its room from the columns it spans,
    // in equal shares (a text across the whole sheet takes what the others leave).
    for (const SheetRow& row : rows)
        for (const SheetCell& cell : row.cells) {
            if (cell.span == 1 || cell.span == columns) continue;
            const auto [leastNeed, mostNeed] = needs(cell);
            const auto first = least.begin() + cell.column;
            const double leastHave = std::accumulate(first, first + cell.span, 0.0);
            const double mostHave =
                std::accumulate(most.begin() + cell.column, most.begin() + cell.column + cell.span, 0.0);
            for (int j = cell.column; j < cell.column + cell.span; ++j) {
                least[static_cast<size_t>(j)] += std::max(0.0, leastNeed - leastHave) / cell.span;
                most[static_cast<size_t>(j)] += std::max(0.0, mostNeed - mostHave) / cell.span;
            }
        }
    // The widest columns give way first: every column as wide as it needs, but none wider
    // than the level that makes the columns fill the room (and none below its longest word).
    const auto widthsAt = [&](double level) {
        std::vector<double> widths(most.size());
        for (size_t j = 0; j < widths.size(); ++j) widths[j] = std::max(least[j], std::min(most[j], level));
        return widths;
    };
    const auto total = [](const std::vector<double>& widths) {
        return std::accumulate(widths.begin(), widths.end(), 0.0);
    };
    double low = 0, high = *std::max_element(most.begin(), most.end());
    if (total(most) <= room) return most;
    for (int step = 0; step < 40; ++step) {
        const double level = (low + high) / 2;
        (total(widthsAt(level)) > room ? high : low) = level;
    }
    return widthsAt(low);
}

double spanned(const std::vector<double>& widths, const SheetCell& cell) {
    double width = 0;
    for (int j = cell.column; j < cell.column + cell.span; ++j) width += widths[static_cast<size_t>(j)];
    return width;
}

// The rows before which a page begins. The sheet prints fitted to the page's width, so a
// page holds the page's height between its margins at the scale that fits the columns
// (a column of width w is 7 w + 5 pixels wide, as the spreadsheet programs draw it), less a
// little for the programs' own rounding. A section that would run past a page's end begins
// a page of its own when it fits on one; a longer one does when its rows up to its first
// table's heading and first rows would not fit: a title or a heading never ends a page
// apart from its table's rows.
std::vector<size_t> pageBreaks(const ReportDefinition& d, const Sheet& sheet, const std::vector<double>& widths) {
    double columnsPx = 0;
    for (double w : widths) columnsPx += kPixelsPerUnit * w + 5;
    const double printablePx = (d.pageWidth - 2 * d.margin) / 25.4 * 96;
    const double scale = std::min(1.0, printablePx / columnsPx);
    const double page = (d.pageHeight - 2 * d.margin) / 25.4 * 72 / scale * kPageRoom;
    const auto height = [&](size_t from, size_t to) {
        double h = 0;
        for (size_t r = from; r < to; ++r)
            h += sheet.rows[r].height > 0 ? sheet.rows[r].height : kSheetDefaultRowHeight;
        return h;
    };
    std::vector<size_t> breaks;
    double used = 0;
    for (const auto& [from, to] : sheet.sections) {
        if (from == to) continue;
        const double whole = height(from, to);
        // The section's start that stays together: all of it, or up to its first table's
        // heading and the rows that follow it.
        size_t keep = to;
        if (whole > page) {
            const auto heading = std::lower_bound(sheet.headings.begin(), sheet.headings.end(), from);
            keep = heading != sheet.headings.end() && *heading < to ? std::min(to, *heading + 1 + kRowsWithHeading)
                                                                    : std::min(to, from + 1);
        }
        if (used > 0 && used + height(from, keep) > page) {
            breaks.push_back(from);
            used = 0;
        }
        // The rows of the section as the pages take them.
        for (size_t r = from; r < to; ++r) {
            const double h = height(r, r + 1);
            if (used > 0 && used + h > page) used = 0;
            used += h;
        }
    }
    return breaks;
}

}  // namespace

std::optional<Figures> figuresOf(const std::string& whole) {
    Figures f;
    std::string text = withoutMark(whole, f.mark);
    for (const char* unit : kUnits)
        if (text.size() > std::string(unit).size() && text.ends_with(unit)) {
            f.unit = unit;
            text = trimmed(text.substr(0, text.size() - f.unit.size()));
            break;
        }
    std::vector<std::string> parts{text};
    for (const char* separator : kSeparators)
        if (text.find(separator) != std::string::npos) {
            f.separator = separator;
            parts.clear();
            for (size_t at = 0;;) {
                const size_t next = text.find(separator, at);
                parts.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
                if (next == std::string::npos) break;
                at = next + std::string(separator).size();
            }
            break;
        }
    for (const std::string& part : parts) {
        int decimals = 0;
        const auto value = plainNumber(part, decimals);
        if (!value) return std::nullopt;
        f.values.push_back(*value);
        f.decimals.push_back(decimals);
    }
    return f;
}

double sheetTextWidth(const std::string& text, double size, bool bold) {
    double thousandths = 0;
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 32 && c < 127) {
            thousandths += (bold ? kBold : kRegular)[c - 32];
            ++i;
            continue;
        }
        // Past ASCII: a code point of UTF-8, as wide as an average letter.
        size_t length = 1;
        if (c >= 0xF0)
            length = 4;
        else if (c >= 0xE0)
            length = 3;
        else if (c >= 0xC0)
            length = 2;
        thousandths += c < 32 ? 0 : 600;
        i += length;
    }
    // Points to pixels at 96 to the inch, pixels to column units.
    return thousandths / 1000 * size * 96 / 72 / kPixelsPerUnit;
}

SheetLayout layOutSheet(const ReportDefinition& definition, const ReportContent& content) {
    Sheet sheet;
    for (const ContentSection& s : content.sections) {
        const size_t start = sheet.rows.size();
        for (const ContentItem& c : s.items) {
            switch (c.item->kind) {
                case ItemKind::Text:
                    addText(sheet, c);
                    break;
                case ItemKind::Table:
                    addTable(sheet, *c.item, c.rows);
                    break;
                case ItemKind::Diagram:
                    addDiagram(sheet, c);
                    break;
                default:
                    break;
            }
        }
        sheet.sections.emplace_back(start, sheet.rows.size());
    }
    for (const auto& [r, k] : sheet.wholeWidth) sheet.rows[r].cells[k].span = sheet.columns;
    for (const auto& [r, k] : sheet.toTheEnd) {
        SheetCell& cell = sheet.rows[r].cells[k];
        cell.span = sheet.columns - cell.column;
    }

    // The page's width between its margins in column units, at the smallest scale.
    const double printable = (definition.pageWidth - 2 * definition.margin) / 25.4 * 96 / kPixelsPerUnit;
    SheetLayout layout;
    layout.widths = columnWidths(sheet.rows, sheet.columns, printable / kSmallestScale);
    // Texts across several columns: their longest word within them, and the sheet at least
    // as wide as the page where such a text would wrap.
    double total = std::accumulate(layout.widths.begin(), layout.widths.end(), 0.0);
    for (const SheetRow& row : sheet.rows)
        for (const SheetCell& cell : row.cells) {
            if (cell.span == 1) continue;
            const double text = sheetTextWidth(cell.text, cell.size, cell.bold) + kColumnPadding;
            if (cell.span == sheet.columns && text > total && total < printable) {
                layout.widths.back() += std::min(text, printable) - total;
                total = std::min(text, printable);
            }
            const double word = longestWord(cell.text, cell.size, cell.bold) + kColumnPadding;
            const double have = spanned(layout.widths, cell);
            if (word > have) {
                layout.widths[static_cast<size_t>(cell.column + cell.span - 1)] += word - have;
                total += word - have;
            }
        }
    // No column wider than a page holds it unscaled: a reader that fits the page's width by
    // whole columns (LibreOffice) prints such a column cut, and one whose default face is
    // wider than the sheet's sets every column wider. Its texts wrap instead.
    for (double& width : layout.widths) width = std::min(width, printable * kWidestColumn);
    // Texts wider than their columns wrap; each row as tall as its most lines.
    for (SheetRow& row : sheet.rows) {
        int lines = 1;
        double size = kSheetFontSize;
        for (SheetCell& cell : row.cells) {
            size = std::max(size, cell.size);
            if (cell.number) continue;
            const double room =
                spanned(layout.widths, cell) - kColumnPadding - (cell.align == Align::Right ? kRightGap : 0);
            if (sheetTextWidth(cell.text, cell.size, cell.bold) <= room) continue;
            cell.wrap = true;
            lines = std::max(lines, wrappedLines(cell.text, room, cell.size, cell.bold));
        }
        const double lineHeight = kSheetDefaultRowHeight * size / kSheetFontSize;
        if (lines > 1 || size != kSheetFontSize) row.height = lines * lineHeight;
    }
    layout.pageBreaks = pageBreaks(definition, sheet, layout.widths);
    layout.rows = std::move(sheet.rows);
    return layout;
}

}  // namespace facetrix::reports
