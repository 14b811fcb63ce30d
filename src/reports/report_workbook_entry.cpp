// The report as a workbook, written by the workbook module (reports/report_workbook.cpp).

#include "platform/workbook_module.h"
#include "reports/report_writers.h"

// The module's entry: present here only in a program linked with the module's code.
extern "C" void facetrix_write_report_workbook(const facetrix::reports::ReportDefinition& definition,
                                               const facetrix::reports::ReportContent& content,
                                               const std::filesystem::path& file) __attribute__((weak));

namespace facetrix::reports {

void writeWorkbook(const ReportDefinition& definition, const ReportContent& content,
                   const std::filesystem::path& file) {
    using Entry = void (*)(const ReportDefinition&, const ReportContent&, const std::filesystem::path&);
    Entry entry = facetrix_write_report_workbook;
    if (!entry) entry = reinterpret_cast<Entry>(platform::workbookModuleEntry("facetrix_write_report_workbook"));
    entry(definition, content, file);
}

}  // namespace facetrix::reports
