// Workbooks in the xlsx form: read with liborcus (its spreadsheet model), written whole
// with libxlsxwriter from the cells read and changed.

#include "platform/xlsx_workbook.h"

#include "vb/failure.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ixion/cell_access.hpp>
#include <ixion/model_context.hpp>
#include <map>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/document.hpp>
#include <orcus/spreadsheet/factory.hpp>
#include <orcus/spreadsheet/sheet.hpp>
#include <orcus/spreadsheet/styles.hpp>
#include <utility>
#include <xlsxwriter.h>

namespace facetrix::platform {

namespace {

namespace fs = std::filesystem;
namespace ss = orcus::spreadsheet;

struct Cell {
    bool date = false;
    std::string text;  // a date's text is its general form; its value is `moment`
    DateTime moment{};
};
using Cells = std::map<std::pair<int, int>, Cell>;

constexpr int kRows = 1048576, kColumns = 16384;

[[noreturn]] void fail(const std::string& message) { throw vb::Failure(vb::ErrorNumber::FileNotFound, message); }

// A day count from 1899-12-30 (the spreadsheet's day 0) as a calendar date.
DateTime fromSerial(double serial) {
    auto seconds = static_cast<long long>(std::llround(serial * 86400.0));
    long long days = seconds / 86400;
    seconds -= days * 86400;
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    // Civil date from the days since 1970-01-01 (1899-12-30 lies 25569 days before).
    const long long z = days - 25569 + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    DateTime t;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2 ? 1 : 0));
    t.hour = static_cast<int>(seconds / 3600);
    t.minute = static_cast<int>(seconds / 60 % 60);
    t.second = static_cast<int>(seconds % 60);
    return t;
}

bool timeOfDay(const DateTime& t) { return t.year == 1899 && t.month == 12 && t.day == 30; }

std::string dateText(const DateTime& t) {
    char text[32];
    if (timeOfDay(t))
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    else
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                      t.second);
    return text;
}

// A number cell's value as the shortest text of up to 15 significant digits.
std::string numberText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

// Whether a number format shows a date or a time: it names a year, month, day, hour or
// second outside quoted text, escapes and bracketed sections ("[Red]", "[$-409]").
bool dateFormat(std::string_view format) {
    bool quoted = false;
    int bracket = 0;
    std::string letters;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == '\\')
            ++i;
        else if (c == '[')
            ++bracket;
        else if (c == ']' && bracket > 0)
            --bracket;
        else if (bracket == 0)
            letters += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (letters.find("general") != std::string::npos) return false;
    return letters.find_first_of("ymdhs") != std::string::npos;
}

// A cell's number format is named by its identifier: one the workbook defines, or one of
// the spreadsheet's built-in formats, of which 14 to 22 and 45 to 47 show dates and times.
bool dateCell(const ss::document& doc, const ss::sheet& sheet, int row, int column) {
    const ss::styles& styles = doc.get_styles();
    const ss::cell_format_t* xf = styles.get_cell_format(sheet.get_cell_format(row, column));
    if (!xf) return false;
    const size_t id = xf->number_format;
    for (size_t i = 0; i < styles.get_number_format_count(); ++i) {
        const ss::number_format_t* format = styles.get_number_format(i);
        if (format && format->identifier == id) return dateFormat(format->format_string);
    }
    return (id >= 14 && id <= 22) || (id >= 45 && id <= 47);
}

// The values of the workbook's first sheet; a formula gives its stored result.
Cells readWorkbook(const fs::path& file) {
    ss::document doc{ss::range_size_t{kRows, kColumns}};
    ss::import_factory factory{doc};
    orcus::orcus_xlsx reader{&factory};
    try {
        reader.read_file(file.string());
    } catch (const std::exception& e) {
        fail("The workbook '" + file.string() + "' cannot be read: " + e.what());
    }
    Cells cells;
    if (doc.get_sheet_count() == 0) return cells;
    const ss::sheet& sheet = *doc.get_sheet(ss::sheet_t{0});
    const ixion::abs_range_t range = sheet.get_data_range();
    if (!range.valid()) return cells;
    const ixion::model_context& context = doc.get_model_context();
    for (ixion::row_t row = range.first.row; row <= range.last.row; ++row) {
        for (ixion::col_t column = range.first.column; column <= range.last.column; ++column) {
            Cell cell;
            try {
                const ixion::cell_access access = context.get_cell_access(ixion::abs_address_t{0, row, column});
                switch (access.get_value_type()) {
                    case ixion::cell_value_t::string:
                        cell.text = std::string(access.get_string_value());
                        break;
                    case ixion::cell_value_t::numeric:
                        if (dateCell(doc, sheet, row, column)) {
                            cell.date = true;
                            cell.moment = fromSerial(access.get_numeric_value());
                            cell.text = dateText(cell.moment);
                        } else {
                            cell.text = numberText(access.get_numeric_value());
                        }
                        break;
                    case ixion::cell_value_t::boolean:
                        cell.text = access.get_boolean_value() ? "TRUE" : "FALSE";
                        break;
                    default:
                        continue;
                }
            } catch (const std::exception&) {
                continue;  // a formula without a stored result reads as empty
            }
            if (!cell.text.empty()) cells[{row + 1, column + 1}] = cell;
        }
    }
    return cells;
}

void writeAtomically(const fs::path& file, const std::function<void(const fs::path&)>& write) {
    const fs::path temporary = file.string() + ".tmp";
    std::error_code ignored;
    fs::remove(temporary, ignored);
    try {
        write(temporary);
        fs::rename(temporary, file);
    } catch (...) {
        fs::remove(temporary, ignored);
        throw;
    }
}

void writeWorkbook(const fs::path& file, const Cells& cells) {
    lxw_workbook* book = workbook_new(file.string().c_str());
    if (!book) fail("Cannot write the workbook '" + file.string() + "'");
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* dateTime = workbook_add_format(book);
    format_set_num_format(dateTime, "yyyy-mm-dd hh:mm:ss");
    lxw_format* timeOnly = workbook_add_format(book);
    format_set_num_format(timeOnly, "hh:mm:ss");
    for (const auto& [at, cell] : cells) {
        const auto row = static_cast<lxw_row_t>(at.first - 1);
        const auto column = static_cast<lxw_col_t>(at.second - 1);
        if (cell.date) {
            const DateTime& m = cell.moment;
            const bool onlyTime = timeOfDay(m);
            lxw_datetime t{};
            if (!onlyTime) {
                t.year = m.year;
                t.month = m.month;
                t.day = m.day;
            }
            t.hour = m.hour;
            t.min = m.minute;
            t.sec = m.second;
            worksheet_write_datetime(sheet, row, column, &t, onlyTime ? timeOnly : dateTime);
            continue;
        }
        double number = 0;
        if (spreadsheetNumber(cell.text, number))
            worksheet_write_number(sheet, row, column, number, nullptr);
        else
            worksheet_write_string(sheet, row, column, cell.text.c_str(), nullptr);
    }
    const lxw_error result = workbook_close(book);
    if (result != LXW_NO_ERROR) fail("Cannot write the workbook '" + file.string() + "': " + lxw_strerror(result));
}

class XlsxBook final : public Workbook, public Worksheet {
public:
    explicit XlsxBook(fs::path file) : file_(std::move(file)) {
        std::error_code ec;
        if (!fs::is_regular_file(file_, ec)) fail("Cannot open the workbook '" + file_.string() + "'");
        if (fs::file_size(file_, ec) != 0) cells_ = readWorkbook(file_);
    }

    Worksheet& firstSheet() override { return *this; }
    void save() override {
        writeAtomically(file_, [&](const fs::path& to) { writeWorkbook(to, cells_); });
    }
    void close(bool saveChanges) override {
        if (saveChanges) save();
    }

    std::string cell(int row, int column) const override {
        const auto it = cells_.find({row, column});
        return it == cells_.end() ? std::string() : it->second.text;
    }
    void setText(int row, int column, const std::string& text) override {
        check(row, column);
        if (text.empty())
            cells_.erase({row, column});
        else
            cells_[{row, column}] = {false, text, {}};
    }
    void setDate(int row, int column, const DateTime& t) override {
        check(row, column);
        cells_[{row, column}] = {true, dateText(t), t};
    }

private:
    static void check(int row, int column) {
        if (row < 1 || column < 1 || row > kRows || column > kColumns)
            throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall, "No such cell");
    }
    fs::path file_;
    Cells cells_;
};

class XlsxApp final : public SpreadsheetApp {
public:
    Workbook& open(const fs::path& file) override {
        book_ = std::make_unique<XlsxBook>(file);
        return *book_;
    }
    void quit() override { book_.reset(); }

private:
    std::unique_ptr<XlsxBook> book_;
};

}  // namespace

bool spreadsheetNumber(const std::string& text, double& value) {
    if (text.empty() || text.find_first_of(" \t\r\nxXnN") != std::string::npos) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

std::unique_ptr<SpreadsheetApp> xlsxSpreadsheetApp() { return std::make_unique<XlsxApp>(); }

}  // namespace facetrix::platform
