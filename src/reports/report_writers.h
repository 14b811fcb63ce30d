// The report's content as a document of word processors (rich text) and as a workbook
// of spreadsheet programs (Office Open XML content, written with libxlsxwriter).
#pragma once

#include "reports/report_content.h"

#include <filesystem>

namespace facetrix::reports {

// Both fail (vb::Failure) when the file cannot be written.
void writeRtf(const ReportDefinition& definition, const ReportContent& content, const std::filesystem::path& file);
void writeWorkbook(const ReportDefinition& definition, const ReportContent& content, const std::filesystem::path& file);

// A figure of the diagram in the display format of angles and percentages ("0.00")
// with its unit; "-" when missing.
std::string proportionText(double value, const char* unit);

// The diagram's figures as label and value texts.
std::vector<std::pair<std::string, std::string>> proportionLines(const ProportionValues& values);

}  // namespace facetrix::reports
