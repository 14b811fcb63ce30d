// Laying a report's content out on pages: texts and table cells wrapped to their width,
// sections grown by what wraps, pages broken between sections.

#include "reports/report_content.h"

#include <algorithm>
#include <cmath>

namespace facetrix::reports {
namespace {

constexpr double mmPerPoint = 25.4 / 72.0;
// Room kept free at a box's right edge, against small differences of font hinting
// between the measuring device and the one drawn on.
constexpr double kRightSlack = 0.3;

// At 10 points a line is 10 x 0.3528 x 1.25, about 4.41 mm high.
double lineHeight(const TextStyle& style) { return style.size * mmPerPoint * 1.25; }
// A table row of n lines: the lines and a little room above and below.
double rowHeight(const TextStyle& style, size_t lines) {
    // A count of zero lines is treated as one. At 10 points one line makes a row of about 5.64 mm,
    // two lines about 10.05 mm.
    return lineHeight(style) * static_cast<double>(std::max<size_t>(lines, 1)) + style.size * mmPerPoint * 0.35;
}

// The length in bytes of the UTF-8 character starting at text[i].
size_t characterLength(const std::string& text, size_t i) {
    // The lead byte tells the length, and a stray continuation byte counts as one. The result
    // stops at the end of the text and is at least 1 for an i inside it, so the loops that step by
    // it move on.
    const auto c = static_cast<unsigned char>(text[i]);
    const size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    return std::min(n, text.size() - i);
}

// The text in lines no wider than width: broken at blanks and line breaks; a word wider
// than the width is cut between characters.
std::vector<std::string> wrap(const std::string& text, double width, const TextStyle& style, const TextMeasure& measure,
                              std::vector<std::string>& cutWords) {
    const double room = std::max(width - kRightSlack, 0.0);
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        const std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string line;
        size_t at = 0;
        while (at <= paragraph.size()) {
            size_t blank = paragraph.find(' ', at);
            if (blank == std::string::npos) blank = paragraph.size();
            const std::string word = paragraph.substr(at, blank - at);
            const std::string joined = line.empty() ? word : line + " " + word;
            // An empty word on an empty line is taken whatever its measure, so leading blanks
            // vanish, while further blanks between words are kept if they fit on the line.
            if (measure(joined, style) <= room || (line.empty() && word.empty())) {
                line = joined;
            } else {
                if (!line.empty()) lines.push_back(line);
                // A word too wide for a line of its own is cut between characters.
                line.clear();
                // A word wider than the whole room is noted in cutWords; one that merely moves to
                // a new line is not.
                if (measure(word, style) > room) cutWords.push_back(word);
                for (size_t i = 0; i < word.size();) {
                    const size_t n = characterLength(word, i);
                    const std::string longer = line + word.substr(i, n);
                    // A line takes at least one character even when the room is smaller, so the
                    // cutting comes to an end. With room for three equal characters "abcdefg"
                    // gives "abc", "def" and "g", and the next word may still join the "g".
                    if (!line.empty() && measure(longer, style) > room) {
                        lines.push_back(line);
                        line = word.substr(i, n);
                    } else {
                        line = longer;
                    }
                    i += n;
                }
            }
            at = blank + 1;
        }
        // Pushed even when empty: a blank paragraph keeps its line, and the result has at least
        // one.
        lines.push_back(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// An item as laid out within its section: its box moved down and grown, and what it draws.
struct Placed {
    const ContentItem* content;
    Box box;  // relative to the section
    double grown = 0;
    std::vector<std::vector<std::string>> cells;  // Table: each cell's lines, heading first
    std::vector<double> rowHeights;               // Table: heading first
    std::vector<std::string> lines;               // Text
};

// The heading is measured in bold because drawTable draws it so. Cells are stored row after row,
// one for each column, and drawTable reads them back in that order with a running counter.
void measureTable(Placed& p, const TextMeasure& measure, std::vector<std::string>& cutWords) {
    const ReportItem& item = *p.content->item;
    TextStyle head = item.style;
    head.bold = true;
    const auto addRow = [&](const std::vector<std::string>& texts, const TextStyle& style) {
        size_t most = 1;
        for (size_t i = 0; i < item.columns.size(); ++i) {
            // A short row is filled up with empty cells and texts beyond the last column are left
            // out, so the number of cells stays rows times columns.
            const std::string& text = i < texts.size() ? texts[i] : std::string();
            // The 2 taken off is the space of 1 that drawTable leaves at each side of a cell.
            p.cells.push_back(wrap(text, item.columns[i].width - 2, style, measure, cutWords));
            most = std::max(most, p.cells.back().size());
        }
        p.rowHeights.push_back(rowHeight(style, most));
    };
    std::vector<std::string> headings;
    for (const TableColumn& column : item.columns) headings.push_back(column.heading);
    addRow(headings, head);
    for (const auto& row : p.content->rows) addRow(row, item.style);
    double height = 0;
    for (double h : p.rowHeights) height += h;
    // measureItem has set box.h to 0, so the growth is the table's full height, and settle moves
    // items designed under the table's top edge down by all of it.
    p.grown = height - p.box.h;
}

Placed measureItem(const ContentItem& c, const TextMeasure& measure, std::vector<std::string>& cutWords) {
    Placed p{&c, c.item->box, 0, {}, {}, {}};
    switch (c.item->kind) {
        case ItemKind::Text:
            p.lines = wrap(c.text, p.box.w, c.item->style, measure, cutWords);
            p.grown = std::max(0.0, lineHeight(c.item->style) * static_cast<double>(p.lines.size()) - p.box.h);
            // A single line never grows its box, even if it is taller. Three lines of 10 points in
            // a box 5 mm high grow it by about 8.23 mm.
            if (p.lines.size() < 2) p.grown = 0;
            break;
        case ItemKind::Table:
            p.box.h = 0;
            measureTable(p, measure, cutWords);
            break;
        case ItemKind::Line:
            // Width and height are made positive for the overlap tests in settle; layOut goes back
            // to the design box for the line's direction.
            p.box = {std::min(p.box.x, p.box.x + p.box.w), std::min(p.box.y, p.box.y + p.box.h), std::abs(p.box.w),
                     std::abs(p.box.h)};
            break;
        default:
            break;
    }
    return p;
}

// Moves every item down by the growth of the items above it that share some of its
// width; returns the section's height.
double settle(std::vector<Placed>& placed, double minimum) {
    std::vector<size_t> order(placed.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Going from the top down makes the shift of an item above final before a lower item reads it.
    // box.y is changed only after the loop, so the comparisons work on the design positions.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return placed[a].box.y < placed[b].box.y; });
    std::vector<double> shift(placed.size(), 0.0);
    double height = minimum;
    for (size_t k = 0; k < order.size(); ++k) {
        Placed& p = placed[order[k]];
        for (size_t j = 0; j < k; ++j) {
            const Placed& above = placed[order[j]];
            const bool below = above.box.y + above.box.h <= p.box.y + 0.01;
            const bool shared = above.box.x < p.box.x + std::max(p.box.w, 0.01) && p.box.x < above.box.x + above.box.w;
            // The largest push counts, not the sum of neighbours: two texts side by side growing
            // by 4 and 6 move an item below both by 6. Down a column growth adds up: 5 and then 3
            // move the third item by 8.
            if (below && shared) shift[order[k]] = std::max(shift[order[k]], shift[order[j]] + above.grown);
        }
        height = std::max(height, shift[order[k]] + p.box.y + p.box.h + p.grown);
    }
    for (size_t i = 0; i < placed.size(); ++i) placed[i].box.y += shift[i];
    return height;
}

void drawText(const Placed& p, const Box& at, LaidOutPage& page) {
    const TextStyle& style = p.content->item->style;
    // A single line gets the whole box; several lines get boxes of one line height each, stacked
    // from the top.
    if (p.lines.size() < 2) {
        page.ops.push_back(DrawText{at, p.lines.empty() ? std::string() : p.lines.front(), style});
        return;
    }
    const double lh = lineHeight(style);
    for (size_t i = 0; i < p.lines.size(); ++i)
        page.ops.push_back(DrawText{{at.x, at.y + lh * static_cast<double>(i), at.w, lh}, p.lines[i], style});
}

void drawTable(const Placed& p, double x, double y, LaidOutPage& page) {
    const ReportItem& item = *p.content->item;
    double width = 0;
    for (const TableColumn& column : item.columns) width += column.width;
    page.ops.push_back(DrawRect{{x, y, width, p.rowHeights.front()}, true});
    TextStyle head = item.style;
    head.bold = true;
    const double lh = lineHeight(item.style);
    double ry = y;
    size_t cell = 0;
    for (size_t r = 0; r < p.rowHeights.size(); ++r) {
        const double rh = p.rowHeights[r];
        double cx = x;
        for (const TableColumn& column : item.columns) {
            const std::vector<std::string>& lines = p.cells[cell++];
            TextStyle style = r == 0 ? head : item.style;
            if (r > 0) style.align = column.align;
            // The lines centred in the row.
            const double top = ry + (rh - lh * static_cast<double>(lines.size())) / 2;
            for (size_t i = 0; i < lines.size(); ++i)
                page.ops.push_back(
                    DrawText{{cx + 1, top + lh * static_cast<double>(i), column.width - 2, lh}, lines[i], style});
            cx += column.width;
        }
        ry += rh;
        if (r + 1 < p.rowHeights.size()) page.ops.push_back(DrawLine{x, ry, x + width, ry});
    }
    // Comes last because the table's height, ry - y, is known only once the rows have been walked.
    page.ops.push_back(DrawRect{{x, y, width, ry - y}, false});
}

void replaceAll(std::string& text, const std::string& field, const std::string& value) {
    // The search goes on behind the inserted value, so a value is not itself searched for the
    // field.
    for (size_t at = text.find(field); at != std::string::npos; at = text.find(field, at + value.size()))
        text.replace(at, field.size(), value);
}

}  // namespace

std::string footerText(const std::string& footer, size_t page, size_t pages) {
    std::string text = footer;
    replaceAll(text, "{page}", std::to_string(page));
    replaceAll(text, "{pages}", std::to_string(pages));
    return text;
}

double estimatedTextWidth(const std::string& text, const TextStyle& style) {
    // Characters are counted, not bytes: five characters of regular type at 10 points give about
    // 10.05 mm.
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); i += characterLength(text, i)) ++characters;
    // An average character of a sans-serif face is a little over half its size wide.
    return static_cast<double>(characters) * style.size * mmPerPoint * (style.bold ? 0.62 : 0.57);
}

// Each section is measured, settled and then drawn at y, the running position on the last page.
// Breaks fall between sections only, so a section's items stay together on one page.
LaidOutReport layOut(const ReportDefinition& definition, const ReportContent& content, const TextMeasure& measure) {
    LaidOutReport out;
    out.title = content.title;
    out.pageWidth = definition.pageWidth;
    out.pageHeight = definition.pageHeight;
    const double top = definition.margin, bottom = definition.pageHeight - definition.margin;
    out.pages.emplace_back();
    double y = top;
    for (const ContentSection& s : content.sections) {
        std::vector<Placed> placed;
        for (const ContentItem& c : s.items) placed.push_back(measureItem(c, measure, out.cutWords));
        const double h = settle(placed, s.section->height);
        // With a page height of 297 and a margin of 10, a section 20 high at y 270 would reach
        // 290, past 287, and starts a new page. The test y > top prevents an empty page before the
        // first section, and lets a section taller than a page be drawn where it is.
        if ((s.section->newPage || y + h > bottom) && y > top) {
            out.pages.emplace_back();
            y = top;
        }
        LaidOutPage& page = out.pages.back();
        const double x0 = definition.margin;
        for (const Placed& p : placed) {
            const ContentItem& c = *p.content;
            const Box at{x0 + p.box.x, y + p.box.y, p.box.w, p.box.h};
            switch (c.item->kind) {
                case ItemKind::Text:
                    drawText(p, at, page);
                    break;
                case ItemKind::Table:
                    drawTable(p, at.x, at.y, page);
                    break;
                case ItemKind::Picture:
                    if (!c.pictureBytes.empty()) page.ops.push_back(DrawPicture{at, c.pictureBytes});
                    break;
                case ItemKind::Line: {
                    const Box& b = c.item->box;
                    // dy is the shift settle gave the line. A line designed at y 20 with height -5
                    // is held at 15; moved to 19 it has dy 4 and is drawn from 24 to 19, its slope
                    // kept.
                    const double dy = p.box.y - std::min(b.y, b.y + b.h);
                    page.ops.push_back(DrawLine{x0 + b.x, y + b.y + dy, x0 + b.x + b.w, y + b.y + b.h + dy});
                    break;
                }
                case ItemKind::Rect:
                    page.ops.push_back(DrawRect{at, c.item->style.bold});
                    break;
                case ItemKind::Diagram:
                    page.ops.push_back(DrawDiagram{at, c.proportions});
                    break;
            }
        }
        y += h;
    }
    if (definition.footer) {
        // In the bottom margin, a little below the last line a section may fill.
        const TextStyle& style = definition.footer->style;
        // The gap is a quarter of the margin but at most 3: a margin of 10 gives 2.5, one of 20
        // gives 3.
        const Box at{definition.margin, bottom + std::min(3.0, definition.margin / 4),
                     definition.pageWidth - 2 * definition.margin, lineHeight(style)};
        // Footers wait until the sections are placed, because "{pages}" needs the final page
        // count.
        for (size_t i = 0; i < out.pages.size(); ++i)
            out.pages[i].ops.push_back(DrawText{at, footerText(content.footer, i + 1, out.pages.size()), style});
    }
    return out;
}

}  // namespace facetrix::reports
