// The report's content as a workbook: one sheet on the report's paper and orientation,
// texts down column A, each table with a bold heading row, the diagram's figures as a table
// of its own (none where the report lists them already), the footer in the page footer. A figure with its unit ("56.30 %", "1.007 ct")
// goes in as a number shown with its decimals; the unit moves into the column's heading
// when the whole column shares it, else into the row's label.

#include "platform/xlsx_workbook.h"
#include "reports/report_writers.h"
#include "vb/failure.h"

#include <algorithm>
#include <map>
#include <optional>
#include <xlsxwriter.h>

namespace facetrix::reports {
namespace {

struct Figure {
    double value = 0;
    std::string unit;  // "" for a bare number
    int decimals = 0;
};

// A figure's text as its number, unit and decimals: a decimal number, then nothing or one
// of the units the reports write, with or without a blank before it.
std::optional<Figure> figureOf(const std::string& text) {
    static const char* const units[] = {"%", "\u00b0", "ct", "mm"};
    Figure f;
    std::string number = text;
    for (const char* unit : units) {
        const std::string u = unit;
        if (text.size() > u.size() && text.compare(text.size() - u.size(), u.size(), u) == 0) {
            number = text.substr(0, text.size() - u.size());
            if (!number.empty() && number.back() == ' ') number.pop_back();
            f.unit = u;
            break;
        }
    }
    if (!platform::spreadsheetNumber(number, f.value)) return std::nullopt;
    const size_t point = number.find('.');
    if (point != std::string::npos) f.decimals = static_cast<int>(number.size() - point - 1);
    return f;
}

class Sheet {
public:
    Sheet(lxw_workbook* book, lxw_worksheet* sheet) : book_(book), sheet_(sheet) {
        bold_ = workbook_add_format(book_);
        format_set_bold(bold_);
    }
    lxw_format* bold() const { return bold_; }

    void text(lxw_row_t row, lxw_col_t col, const std::string& text, lxw_format* format = nullptr) {
        worksheet_write_string(sheet_, row, col, text.c_str(), format);
    }
    // A figure as a number with as many decimals as its text shows; other text as text.
    void cell(lxw_row_t row, lxw_col_t col, const std::string& text) {
        const auto f = figureOf(text);
        if (f)
            worksheet_write_number(sheet_, row, col, f->value, decimals(f->decimals));
        else
            worksheet_write_string(sheet_, row, col, text.c_str(), nullptr);
    }

private:
    lxw_format* decimals(int n) {
        if (n <= 0) return nullptr;
        auto& format = formats_[n];
        if (!format) {
            format = workbook_add_format(book_);
            format_set_num_format(format, ("0." + std::string(static_cast<size_t>(n), '0')).c_str());
        }
        return format;
    }
    lxw_workbook* book_;
    lxw_worksheet* sheet_;
    lxw_format* bold_;
    std::map<int, lxw_format*> formats_;
};

// The unit every figure of the column shares; "" when the column has none or several.
std::string columnUnit(const std::vector<std::vector<std::string>>& rows, size_t column) {
    std::string unit;
    for (const auto& row : rows) {
        if (column >= row.size()) continue;
        const auto f = figureOf(row[column]);
        if (!f) continue;
        if (f->unit.empty() || (!unit.empty() && unit != f->unit)) return "";
        unit = f->unit;
    }
    return unit;
}

std::string withUnit(const std::string& label, const std::string& unit) {
    return unit.empty() ? label : label + " (" + unit + ")";
}

void writeTable(Sheet& sheet, lxw_row_t& row, const ReportItem& item,
                const std::vector<std::vector<std::string>>& rows) {
    std::vector<std::string> units;
    lxw_col_t col = 0;
    for (size_t i = 0; i < item.columns.size(); ++i) {
        units.push_back(columnUnit(rows, i));
        sheet.text(row, col++, withUnit(item.columns[i].heading, units.back()), sheet.bold());
    }
    ++row;
    for (const auto& cells : rows) {
        // A unit of its own in a column of several goes to the row's label.
        std::string rowUnit;
        for (size_t i = 1; i < cells.size(); ++i)
            if (const auto f = figureOf(cells[i]); f && i < units.size() && units[i].empty() && !f->unit.empty())
                rowUnit = f->unit;
        for (size_t i = 0; i < cells.size(); ++i) {
            const bool label = i == 0 && !rowUnit.empty() && !figureOf(cells[0]);
            if (label)
                sheet.text(row, static_cast<lxw_col_t>(i), withUnit(cells[0], rowUnit));
            else
                sheet.cell(row, static_cast<lxw_col_t>(i), cells[i]);
        }
        ++row;
    }
    ++row;
}

// The page: paper, orientation, margins (inches) and the footer with the sheet's page fields.
void pageSetup(lxw_worksheet* sheet, const ReportDefinition& d, const std::string& footerText) {
    if (d.pageWidth > d.pageHeight) worksheet_set_landscape(sheet);
    worksheet_set_paper(sheet, std::min(d.pageWidth, d.pageHeight) < 212 ? 9 : 1);  // A4, Letter
    const double inches = d.margin / 25.4;
    worksheet_set_margins(sheet, inches, inches, inches, inches);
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
    lxw_worksheet* worksheet = workbook_add_worksheet(book, "Report");
    Sheet sheet(book, worksheet);
    pageSetup(worksheet, definition, content.footer);
    worksheet_set_column(worksheet, 0, 0, 28, nullptr);
    worksheet_set_column(worksheet, 1, 12, 16, nullptr);
    lxw_row_t row = 0;
    for (const ContentSection& s : content.sections) {
        for (const ContentItem& c : s.items) {
            const ReportItem& item = *c.item;
            switch (item.kind) {
                case ItemKind::Text:
                    if (!c.text.empty()) sheet.text(row++, 0, c.text, item.style.bold ? sheet.bold() : nullptr);
                    break;
                case ItemKind::Table:
                    writeTable(sheet, row, item, c.rows);
                    break;
                case ItemKind::Diagram:
                    if (const auto figures = diagramFigures(c)) writeTable(sheet, row, figures->item, figures->rows);
                    break;
                default:
                    break;
            }
        }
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
