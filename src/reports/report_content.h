// A report with its data read: what each item shows, before and after laying it out
// on pages. The content feeds the text and spreadsheet exports; the pages feed the
// drawing (PDF, printer, viewer).
#pragma once

#include "reports/report_definition.h"

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace facetrix::reports {

// The stone's proportions for the diagram, from its own measured values; a missing
// value is not a number.
struct ProportionValues {
    double tablePc, crownAngle, crownHeightPc, pavilionAngle, pavilionDepthPc, girdlePc, totalDepthPc, culetPc;
};

struct ContentItem {
    const ReportItem* item = nullptr;            // into the definition
    std::string text;                            // Text: fields filled in
    std::vector<std::string> fields;             // Text: the value of each field, in order
    std::vector<std::vector<std::string>> rows;  // Table: one text per column
    std::string pictureBytes;                    // Picture: the stored picture, "" when none
    ProportionValues proportions{};              // Diagram
};

// A section of the report; one whose "when" query has no row is not in the content.
struct ContentSection {
    const ReportSection* section = nullptr;
    std::vector<ContentItem> items;
};

struct ReportContent {
    std::string title;
    std::vector<ContentSection> sections;
    // The footer's text with its fields filled in but {page} and {pages}; "" without a footer.
    std::string footer;
};

// The footer's text of page `page` (from 1) of `pages`.
std::string footerText(const std::string& footer, size_t page, size_t pages);

// Drawing operations on a page, in millimetres from the page's top left corner. A text
// is one line that fits its box's width: the layout wraps longer texts into lines.
struct DrawText {
    Box box;
    std::string text;
    TextStyle style;
};
struct DrawLine {
    double x1, y1, x2, y2;
};
struct DrawRect {
    Box box;
    bool shaded = false;
};
struct DrawPicture {
    Box box;
    std::string bytes;
};
struct DrawDiagram {
    Box box;
    ProportionValues values;
};
using DrawOp = std::variant<DrawText, DrawLine, DrawRect, DrawPicture, DrawDiagram>;

struct LaidOutPage {
    std::vector<DrawOp> ops;
};

struct LaidOutReport {
    std::string title;
    double pageWidth = 210, pageHeight = 297;  // mm
    std::vector<LaidOutPage> pages;
    std::vector<std::string> cutWords;  // words wider than their box, cut between characters
};

// The width of a line of text in millimetres, as the drawing will set it.
using TextMeasure = std::function<double(const std::string& text, const TextStyle& style)>;

// An estimate of a text's width from its length, for layouts made without a renderer.
double estimatedTextWidth(const std::string& text, const TextStyle& style);

// Lays the content out: sections one below the other, a new page where a section does
// not fit or asks for one; the footer, when the report has one, in every page's bottom margin. A text or table cell wider than its box wraps at blanks (a
// word wider than the box is cut between characters) and grows the box downwards; the
// items below it in its section move down with it. A table is as tall as its rows.
LaidOutReport layOut(const ReportDefinition& definition, const ReportContent& content,
                     const TextMeasure& measure = estimatedTextWidth);

}  // namespace facetrix::reports
