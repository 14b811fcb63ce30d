// Laying a report's content out on pages.

#include <algorithm>

#include "reports/report_content.h"

namespace facetrix::reports {
namespace {

constexpr double mmPerPoint = 25.4 / 72.0;

double rowHeight(const TextStyle& style) { return style.size * mmPerPoint * 1.6; }

double tableHeight(const ContentItem& c) {
    return rowHeight(c.item->style) * static_cast<double>(c.rows.size() + 1);
}

// How far the section reaches below its top.
double sectionHeight(const ContentSection& s) {
    double h = s.section->height;
    for (const ContentItem& c : s.items) {
        const Box& b = c.item->box;
        const double bottom = c.item->kind == ItemKind::Table ? b.y + tableHeight(c)
                              : c.item->kind == ItemKind::Line ? std::max(b.y, b.y + b.h)
                                                               : b.y + b.h;
        h = std::max(h, bottom);
    }
    return h;
}

void placeTable(const ContentItem& c, double x, double y, LaidOutPage& page) {
    const ReportItem& item = *c.item;
    const double rh = rowHeight(item.style);
    double width = 0;
    for (const TableColumn& column : item.columns) width += column.width;
    page.ops.push_back(DrawRect{{x, y, width, rh}, true});
    TextStyle head = item.style;
    head.bold = true;
    double cx = x;
    for (const TableColumn& column : item.columns) {
        page.ops.push_back(DrawText{{cx + 1, y, column.width - 2, rh}, column.heading, head});
        cx += column.width;
    }
    double ry = y + rh;
    for (const auto& row : c.rows) {
        cx = x;
        for (size_t i = 0; i < item.columns.size(); ++i) {
            page.ops.push_back(DrawText{{cx + 1, ry, item.columns[i].width - 2, rh}, row[i], item.style});
            cx += item.columns[i].width;
        }
        page.ops.push_back(DrawLine{x, ry + rh, x + width, ry + rh});
        ry += rh;
    }
    page.ops.push_back(DrawRect{{x, y, width, ry - y}, false});
}

}  // namespace

LaidOutReport layOut(const ReportDefinition& definition, const ReportContent& content) {
    LaidOutReport out;
    out.title = content.title;
    out.pageWidth = definition.pageWidth;
    out.pageHeight = definition.pageHeight;
    const double top = definition.margin, bottom = definition.pageHeight - definition.margin;
    out.pages.emplace_back();
    double y = top;
    for (const ContentSection& s : content.sections) {
        const double h = sectionHeight(s);
        if ((s.section->newPage || y + h > bottom) && y > top) {
            out.pages.emplace_back();
            y = top;
        }
        LaidOutPage& page = out.pages.back();
        const double x0 = definition.margin;
        for (const ContentItem& c : s.items) {
            const Box& b = c.item->box;
            const Box at{x0 + b.x, y + b.y, b.w, b.h};
            switch (c.item->kind) {
            case ItemKind::Text:
                page.ops.push_back(DrawText{at, c.text, c.item->style});
                break;
            case ItemKind::Table:
                placeTable(c, at.x, at.y, page);
                break;
            case ItemKind::Picture:
                if (!c.pictureBytes.empty()) page.ops.push_back(DrawPicture{at, c.pictureBytes});
                break;
            case ItemKind::Line:
                page.ops.push_back(DrawLine{at.x, at.y, at.x + b.w, at.y + b.h});
                break;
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
    return out;
}

}  // namespace facetrix::reports
