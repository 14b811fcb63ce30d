// Workbooks written with libxlsxwriter from the cells kept beside them.

#include "platform/xlsx_workbook.h"

#include <xlsxwriter.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

#include "vb/failure.h"

namespace facetrix::platform {

namespace {

namespace fs = std::filesystem;

struct Cell {
    bool date = false;
    std::string text;  // a date as "Y M D h m s"
};
using Cells = std::map<std::pair<int, int>, Cell>;

[[noreturn]] void fail(const std::string& message) {
    throw vb::Failure(vb::ErrorNumber::FileNotFound, message);
}

fs::path cellsFile(const fs::path& book) { return fs::path(book.string() + ".cells"); }

// One cell a line: row, column, "s" or "d", the value; tab, line breaks and the
// backslash in a value are escaped.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else if (c == '\r') out += "\\r";
        else out += c;
    }
    return out;
}

std::string unescaped(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
    }
    return out;
}

Cells readCells(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) fail("Cannot read the cells of the workbook '" + file.string() + "'");
    Cells cells;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string row, column, kind, value;
        if (!std::getline(fields, row, '\t') || !std::getline(fields, column, '\t') ||
            !std::getline(fields, kind, '\t'))
            fail("The cells of the workbook '" + file.string() + "' are damaged");
        std::getline(fields, value);
        cells[{std::stoi(row), std::stoi(column)}] = {kind == "d", unescaped(value)};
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
            lxw_datetime t{};
            std::istringstream parts(cell.text);
            parts >> t.year >> t.month >> t.day >> t.hour >> t.min >> t.sec;
            const bool timeOfDay = t.year == 1899 && t.month == 12 && t.day == 30;
            if (timeOfDay) t.year = t.month = t.day = 0;
            worksheet_write_datetime(sheet, row, column, &t, timeOfDay ? timeOnly : dateTime);
            continue;
        }
        double number = 0;
        if (spreadsheetNumber(cell.text, number)) worksheet_write_number(sheet, row, column, number, nullptr);
        else worksheet_write_string(sheet, row, column, cell.text.c_str(), nullptr);
    }
    const lxw_error result = workbook_close(book);
    if (result != LXW_NO_ERROR)
        fail("Cannot write the workbook '" + file.string() + "': " + lxw_strerror(result));
}

class XlsxBook final : public Workbook, public Worksheet {
public:
    explicit XlsxBook(fs::path file) : file_(std::move(file)) {
        std::error_code ec;
        if (!fs::is_regular_file(file_, ec)) fail("Cannot open the workbook '" + file_.string() + "'");
        if (fs::exists(cellsFile(file_), ec)) cells_ = readCells(cellsFile(file_));
        else if (fs::file_size(file_, ec) != 0)
            fail("The workbook '" + file_.string() + "' was not written by this program and cannot be read");
    }

    Worksheet& firstSheet() override { return *this; }
    void save() override {
        writeAtomically(file_, [&](const fs::path& to) { writeWorkbook(to, cells_); });
        writeAtomically(cellsFile(file_), [&](const fs::path& to) {
            std::ofstream out(to, std::ios::binary | std::ios::trunc);
            for (const auto& [at, cell] : cells_)
                out << at.first << '\t' << at.second << '\t' << (cell.date ? 'd' : 's') << '\t' << escaped(cell.text)
                    << '\n';
            if (!out.flush()) fail("Cannot write the cells of the workbook '" + file_.string() + "'");
        });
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
        if (text.empty()) cells_.erase({row, column});
        else cells_[{row, column}] = {false, text};
    }
    void setDate(int row, int column, const DateTime& t) override {
        check(row, column);
        cells_[{row, column}] = {true, std::to_string(t.year) + " " + std::to_string(t.month) + " " +
                                           std::to_string(t.day) + " " + std::to_string(t.hour) + " " +
                                           std::to_string(t.minute) + " " + std::to_string(t.second)};
    }

private:
    static void check(int row, int column) {
        if (row < 1 || column < 1 || row > 1048576 || column > 16384)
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
