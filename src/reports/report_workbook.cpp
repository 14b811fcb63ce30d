// The report's content as a workbook: one sheet laid out as the report prints
// (reports/workbook_layout.h), on the report's paper and orientation, printed to the
// page's width, the footer in the page footer.

#include "reports/report_writers.h"
#include "reports/workbook_layout.h"
#include "vb/failure.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <xlsxwriter.h>

namespace facetrix::reports {
namespace {

// The cells' formats, one per look: bold, size, alignment, wrapping and decimals.
class Formats {
public:
    explicit Formats(lxw_workbook* book) : book_(book) {}
    lxw_format* of(const SheetCell& cell) {
        const auto key = std::make_tuple(cell.bold, cell.size, static_cast<int>(cell.align), cell.wrap,
                                         cell.number ? cell.decimals : -1);
        lxw_format*& format = made_[key];
        if (format) return format;
        format = workbook_add_format(book_);
        if (cell.bold) format_set_bold(format);
        if (cell.size != kSheetFontSize) format_set_font_size(format, cell.size);
        format_set_align(format, cell.align == Align::Centre  ? LXW_ALIGN_CENTER
                                 : cell.align == Align::Right ? LXW_ALIGN_RIGHT
                                                              : LXW_ALIGN_LEFT);
        format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
        if (cell.align == Align::Right) format_set_indent(format, 1);  // a gap to the next column
        if (cell.wrap) format_set_text_wrap(format);
        if (cell.number && cell.decimals > 0)
            format_set_num_format(format, ("0." + std::string(static_cast<size_t>(cell.decimals), '0')).c_str());
        return format;
    }

private:
    lxw_workbook* book_;
    std::map<std::tuple<bool, double, int, bool, int>, lxw_format*> made_;
};

void writeCell(lxw_worksheet* sheet, lxw_row_t row, const SheetCell& cell, Formats& formats) {
    lxw_format* format = formats.of(cell);
    const auto column = static_cast<lxw_col_t>(cell.column);
    if (cell.span > 1)
        worksheet_merge_range(sheet, row, column, row, static_cast<lxw_col_t>(cell.column + cell.span - 1),
                              cell.number ? "" : cell.text.c_str(), format);
    if (cell.number)
        worksheet_write_number(sheet, row, column, *cell.number, format);
    else if (cell.span == 1)
        worksheet_write_string(sheet, row, column, cell.text.c_str(), format);
}

// The page: paper, orientation, margins (inches), printed to the page's width, and the
// footer with the sheet's page fields.
void pageSetup(lxw_worksheet* sheet, const ReportDefinition& d, const std::string& footerText) {
    if (d.pageWidth > d.pageHeight) worksheet_set_landscape(sheet);
    worksheet_set_paper(sheet, std::min(d.pageWidth, d.pageHeight) < 212 ? 9 : 1);  // A4, Letter
    const double inches = d.margin / 25.4;
    worksheet_set_margins(sheet, inches, inches, inches, inches);
    worksheet_fit_to_pages(sheet, 1, 0);
    if (!d.footer) return;
    // "&" starts a field of a sheet's footer: "&&" is one, "&P" the page, "&N" the pages.
    std::string footer = "&C";
    for (size_t i = 0; i < footerText.size(); ++i) {
        if (footerText.compare(i, 7, "{pages}") == 0) {
            footer += "&N";
            i += 6;
        } else if (footerText.compare(i, 6, "{page}") == 0) {
            footer += "&P";
            i += 5;
        } else {
            footer += footerText[i] == '&' ? std::string("&&") : std::string(1, footerText[i]);
        }
    }
    if (footer.size() <= 255) worksheet_set_footer(sheet, footer.c_str());
}

void writeReportWorkbook(const ReportDefinition& definition, const ReportContent& content,
                         const std::filesystem::path& file) {
    lxw_workbook* book = workbook_new(file.string().c_str());
    if (!book) throw vb::Failure(vb::ErrorNumber::FileNotFound, "The file \"" + file.string() + "\" cannot be written");
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Report");
    pageSetup(sheet, definition, content.footer);
    const SheetLayout layout = layOutSheet(definition, content);
    for (size_t j = 0; j < layout.widths.size(); ++j)
        worksheet_set_column(sheet, static_cast<lxw_col_t>(j), static_cast<lxw_col_t>(j), layout.widths[j], nullptr);
    // A page break before a section that would run past a page's end.
    std::vector<lxw_row_t> breaks(layout.pageBreaks.begin(), layout.pageBreaks.end());
    breaks.push_back(0);  // the list's end
    if (breaks.size() > 1) worksheet_set_h_pagebreaks(sheet, breaks.data());
    Formats formats(book);
    for (size_t r = 0; r < layout.rows.size(); ++r) {
        const auto row = static_cast<lxw_row_t>(r);
        if (layout.rows[r].height > 0) worksheet_set_row(sheet, row, layout.rows[r].height, nullptr);
        for (const SheetCell& cell : layout.rows[r].cells) writeCell(sheet, row, cell, formats);
    }
    if (workbook_close(book) != LXW_NO_ERROR)
        throw vb::Failure(vb::ErrorNumber::FileNotFound, "The file \"" + file.string() + "\" cannot be written");
}

}  // namespace

}  // namespace facetrix::reports

// The module's entry of the report's workbook (reports/report_workbook_entry.cpp).
extern "C" void facetrix_write_report_workbook(const facetrix::reports::ReportDefinition& definition,
                                               const facetrix::reports::ReportContent& content,
                                               const std::filesystem::path& file);
extern "C" void facetrix_write_report_workbook(const facetrix::reports::ReportDefinition& definition,
                                               const facetrix::reports::ReportContent& content,
                                               const std::filesystem::path& file) {
    facetrix::reports::writeReportWorkbook(definition, content, file);
}
