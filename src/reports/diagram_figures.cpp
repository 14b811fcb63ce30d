// The proportion diagram's figures as texts: drawn into the diagram, and listed as a table
// by the exports that cannot draw it.

#include "reports/report_writers.h"
#include "vb/number.h"

#include <cmath>

namespace facetrix::reports {

std::string proportionText(double value, const char* unit) {
    // Angles and percentages in the program's display format.
    return std::isnan(value) ? std::string("-") : vb::Format(value, "0.00") + unit;
}

std::vector<std::pair<std::string, std::string>> proportionLines(const ProportionValues& v) {
    return {{"Table", proportionText(v.tablePc, "%")},
            {"Crown angle", proportionText(v.crownAngle, "\u00b0")},
            {"Crown height", proportionText(v.crownHeightPc, "%")},
            {"Pavilion angle", proportionText(v.pavilionAngle, "\u00b0")},
            {"Pavilion depth", proportionText(v.pavilionDepthPc, "%")},
            {"Girdle", proportionText(v.girdlePc, "%")},
            {"Culet", proportionText(v.culetPc, "%")},
            {"Total depth", proportionText(v.totalDepthPc, "%")}};
}

std::optional<DiagramTable> diagramFigures(const ContentItem& diagram) {
    const ReportItem& item = *diagram.item;
    if (item.onlyDrawn) return std::nullopt;
    DiagramTable figures;
    figures.item.kind = ItemKind::Table;
    figures.item.box = item.box;
    figures.item.style = item.style;
    figures.item.line = item.line;
    const double label = std::round(item.box.w * 0.6);
    figures.item.columns = {{"Proportions", "", label, Align::Left}, {"Value", "", item.box.w - label, Align::Right}};
    for (auto& [name, value] : proportionLines(diagram.proportions)) figures.rows.push_back({name, value});
    return figures;
}

}  // namespace facetrix::reports
