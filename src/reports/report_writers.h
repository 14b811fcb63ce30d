// The report's content as a document of word processors (rich text) and as a workbook
// of spreadsheet programs (Office Open XML content, written with libxlsxwriter).
#pragma once

#include "reports/report_content.h"

#include <filesystem>
#include <optional>

namespace facetrix::reports {

// Both fail (vb::Failure) when the file cannot be written.
void writeRtf(const ReportDefinition& definition, const ReportContent& content, const std::filesystem::path& file);
void writeWorkbook(const ReportDefinition& definition, const ReportContent& content, const std::filesystem::path& file);

// A figure of the diagram in the display format of angles and percentages ("0.00")
// with its unit; "-" when missing.
std::string proportionText(double value, const char* unit);

// The diagram's figures as label and value texts.
std::vector<std::pair<std::string, std::string>> proportionLines(const ProportionValues& values);

// The diagram's figures as a table: its columns in a table item, and its rows.
struct DiagramTable {
    ReportItem item;
    std::vector<std::vector<std::string>> rows;
};

// The diagram as the rich text and the workbook give it, which cannot draw it: its figures
// as a table under a heading row, where the diagram stood; none for a diagram that is only
// drawn (its report lists the figures in a table of its own).
std::optional<DiagramTable> diagramFigures(const ContentItem& diagram);

}  // namespace facetrix::reports
