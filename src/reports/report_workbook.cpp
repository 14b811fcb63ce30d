// The report's content as a workbook: one sheet, texts down column A, each table with
// a bold heading row, the diagram's figures as label and value; numbers as numbers.

#include "platform/xlsx_workbook.h"
#include "reports/report_writers.h"
#include "vb/failure.h"

#include <xlsxwriter.h>

namespace facetrix::reports {
namespace {

void cell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const std::string& text, lxw_format* format) {
    double v = 0;
    if (platform::spreadsheetNumber(text, v))
        worksheet_write_number(sheet, row, col, v, format);
    else
        worksheet_write_string(sheet, row, col, text.c_str(), format);
}

}  // namespace

void writeWorkbook(const ReportContent& content, const std::filesystem::path& file) {
    lxw_workbook* book = workbook_new(file.string().c_str());
    if (!book) throw vb::Failure(vb::ErrorNumber::FileNotFound, "The file \"" + file.string() + "\" cannot be written");
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Report");
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    worksheet_set_column(sheet, 0, 0, 28, nullptr);
    worksheet_set_column(sheet, 1, 12, 16, nullptr);
    lxw_row_t row = 0;
    for (const ContentSection& s : content.sections) {
        for (const ContentItem& c : s.items) {
            const ReportItem& item = *c.item;
            switch (item.kind) {
                case ItemKind::Text:
                    if (!c.text.empty()) cell(sheet, row++, 0, c.text, item.style.bold ? bold : nullptr);
                    break;
                case ItemKind::Table: {
                    lxw_col_t col = 0;
                    for (const TableColumn& column : item.columns)
                        worksheet_write_string(sheet, row, col++, column.heading.c_str(), bold);
                    ++row;
                    for (const auto& cells : c.rows) {
                        col = 0;
                        for (const std::string& text : cells) cell(sheet, row, col++, text, nullptr);
                        ++row;
                    }
                    ++row;
                    break;
                }
                case ItemKind::Diagram:
                    for (const auto& [label, value] : proportionLines(c.proportions)) {
                        worksheet_write_string(sheet, row, 0, label.c_str(), nullptr);
                        worksheet_write_string(sheet, row++, 1, value.c_str(), nullptr);
                    }
                    break;
                default:
                    break;
            }
        }
    }
    if (workbook_close(book) != LXW_NO_ERROR)
        throw vb::Failure(vb::ErrorNumber::FileNotFound, "The file \"" + file.string() + "\" cannot be written");
}

}  // namespace facetrix::reports
