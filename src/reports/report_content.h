// A report with its data read: what each item shows, before and after laying it out
// on pages. The content feeds the text and spreadsheet exports; the pages feed the
// drawing (PDF, printer, viewer).
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "reports/report_definition.h"

namespace facetrix::reports {

// The stone's proportions for the diagram, from its own measured values; a missing
// value is not a number.
struct ProportionValues {
    double tablePc, crownAngle, crownHeightPc, pavilionAngle, pavilionDepthPc, girdlePc, totalDepthPc;
};

struct ContentItem {
    const ReportItem* item = nullptr;               // into the definition
    std::string text;                                 // Text: fields filled in
    std::vector<std::vector<std::string>> rows;       // Table: one text per column
    std::string pictureBytes;                         // Picture: the stored picture, "" when none
    ProportionValues proportions{};                   // Diagram
};

struct ContentSection {
    const ReportSection* section = nullptr;
    std::vector<ContentItem> items;
};

struct ReportContent {
    std::string title;
    std::vector<ContentSection> sections;
};

// Drawing operations on a page, in millimetres from the page's top left corner.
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
};

// Lays the content out: sections one below the other, a new page where a section does
// not fit or asks for one; a table is as tall as its rows.
LaidOutReport layOut(const ReportDefinition& definition, const ReportContent& content);

}  // namespace facetrix::reports
