// A report file as read: the page, the named read-only queries on the reports database,
// and the sections stacked down the page with their items (texts with fields, tables,
// pictures, lines, boxes and the proportion diagram). The text format is described in
// data/report/README.md. Sizes and positions are in millimetres, items relative to their
// section's top left corner inside the page margin.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace facetrix::reports {

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};

enum class Align { Left, Centre, Right };

struct TextStyle {
    double size = 9;  // points
    bool bold = false;
    Align align = Align::Left;
};

struct TableColumn {
    std::string heading;
    std::string field;  // a column of the table's query
    double width = 0;   // mm
    Align align = Align::Left;
};

enum class ItemKind { Text, Table, Picture, Line, Rect, Diagram };

struct ReportItem {
    ItemKind kind = ItemKind::Text;
    Box box;  // a line runs from (x, y) to (x + w, y + h)
    TextStyle style;
    std::string text;                  // Text: with fields {query.COLUMN} and {date}
    std::string query;                 // Table, Diagram: the query's name
    std::vector<TableColumn> columns;  // Table
    std::string picture;               // Picture: a column of the Images table
    bool onlyDrawn = false;            // Diagram: its figures stand in a table of the report too
    int line = 0;                      // of the report file, for messages
};

struct ReportSection {
    std::string name;
    double height = 0;  // at least this; grows with its tables and wrapped texts
    bool newPage = false;
    std::string when;  // a query: the section is left out when it has no row; "" always shown
    std::vector<ReportItem> items;
};

struct ReportQuery {
    std::string name;
    std::string sql;  // one read-only statement
};

struct ReportDefinition {
    std::string title;
    double pageWidth = 210, pageHeight = 297, margin = 12;
    // A text drawn in the bottom margin of every page; besides the fields of a text it
    // takes {page} and {pages}, the page's number and the number of pages.
    std::optional<ReportItem> footer;
    std::vector<ReportQuery> queries;
    std::vector<ReportSection> sections;
};

// Reads a report file's text; fails (vb::Failure) with the line number on a line it
// does not understand, a field or table naming an unknown query, a query that is not a
// single select statement, or an item or table column reaching past the page's margin.
ReportDefinition parseReportDefinition(std::string_view text);

}  // namespace facetrix::reports
