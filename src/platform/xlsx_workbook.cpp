// Workbooks in the xlsx form: read from the package's XML (liborcus's zip and XML readers;
// its spreadsheet model only for formulas shared between cells), written whole with
// libxlsxwriter from the cells read and changed.

#include "platform/xlsx_workbook.h"

#include "platform/plain_file.h"
#include "vb/failure.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ixion/cell.hpp>
#include <ixion/formula.hpp>
#include <ixion/formula_name_resolver.hpp>
#include <ixion/model_context.hpp>
#include <map>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/sax_parser.hpp>
#include <orcus/spreadsheet/document.hpp>
#include <orcus/spreadsheet/factory.hpp>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>
#include <utility>
#include <vector>
#include <xlsxwriter.h>

namespace facetrix::platform {

namespace {

namespace fs = std::filesystem;
namespace ss = orcus::spreadsheet;

// A cell as read, of the kind it had: text, a number (with its number format), a date or
// time, a truth value, or a formula with its stored result (its text and number).
enum class Kind { Text, Number, Date, Boolean, Formula };
struct Cell {
    Kind kind = Kind::Text;
    std::string text;  // what the cell shows: a date's general form, a formula's result
    DateTime moment{};
    double number = 0;
    std::string formula;  // without the leading "="
    std::string format;   // a number or date format of the workbook's own; "" for none
    size_t formatId = 0;  // else a built-in format's identifier; 0 for General
};
using Cells = std::map<std::pair<int, int>, Cell>;
Cell textCell(std::string text) {
    Cell cell;
    cell.text = std::move(text);
    return cell;
}
struct Sheet {
    std::string name;
    Cells cells;
};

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

// A number format by its identifier: one the workbook defines (its text given), or one of
// the spreadsheet's built-in formats, of which 14 to 22 and 45 to 47 show dates and times.
struct NumberFormat {
    size_t id = 0;
    std::string text;  // "" for a built-in format
    bool date() const { return text.empty() ? (id >= 14 && id <= 22) || (id >= 45 && id <= 47) : dateFormat(text); }
};

// A reference such as "AB12" as row and column from 1; {0, 0} when it is none.
std::pair<int, int> cellAt(std::string_view ref) {
    int column = 0, row = 0;
    size_t i = 0;
    for (; i < ref.size() && std::isalpha(static_cast<unsigned char>(ref[i])) && column <= kColumns; ++i)
        column = column * 26 + (std::toupper(static_cast<unsigned char>(ref[i])) - 'A' + 1);
    for (; i < ref.size() && std::isdigit(static_cast<unsigned char>(ref[i])) && row <= kRows; ++i)
        row = row * 10 + (ref[i] - '0');
    if (i != ref.size() || row < 1 || column < 1 || row > kRows || column > kColumns) return {0, 0};
    return {row, column};
}

size_t number(std::string_view text) {
    size_t value = 0;
    for (char c : text)
        if (std::isdigit(static_cast<unsigned char>(c)) && value < 1000000000) value = value * 10 + (c - '0');
    return value;
}

// The attributes of an element come before it: they are kept for the next start.
class Attributes : public orcus::sax_handler {
public:
    void attribute(const orcus::sax::parser_attribute& a) {
        attributes_[a.ns.empty() ? std::string(a.name) : std::string(a.ns) + ":" + std::string(a.name)] =
            std::string(a.value);
    }

protected:
    std::map<std::string, std::string> take() { return std::exchange(attributes_, {}); }

private:
    std::map<std::string, std::string> attributes_;
};

// The attribute values of every element of a name, one map per element.
class Elements : public Attributes {
public:
    explicit Elements(std::string_view name) : name_(name) {}
    std::vector<std::map<std::string, std::string>> found;
    void start_element(const orcus::sax::parser_element& e) {
        auto attributes = take();
        if (e.name == name_) found.push_back(std::move(attributes));
    }
    void end_element(const orcus::sax::parser_element&) {}
    void characters(std::string_view, bool) {}

private:
    std::string name_;
};

// The texts of the shared strings: each <si>, its runs joined, phonetic hints left out.
class SharedStrings : public Attributes {
public:
    std::vector<std::string> texts;
    void start_element(const orcus::sax::parser_element& e) {
        take();
        if (e.name == "si") texts.emplace_back();
        if (e.name == "rPh") ++phonetic_;
        if (e.name == "t") inText_ = phonetic_ == 0 && !texts.empty();
    }
    void end_element(const orcus::sax::parser_element& e) {
        if (e.name == "rPh") --phonetic_;
        if (e.name == "t") inText_ = false;
    }
    void characters(std::string_view text, bool) {
        if (inText_) texts.back() += text;
    }

private:
    int phonetic_ = 0;
    bool inText_ = false;
};

// The number formats of the style sheet: the workbook's own by identifier, and the format
// identifier of each cell style (<cellXfs>), in order.
class Styles : public Attributes {
public:
    std::map<size_t, std::string> formats;
    std::vector<size_t> cellFormats;
    void start_element(const orcus::sax::parser_element& e) {
        auto a = take();
        if (e.name == "numFmt") formats[number(a["numFmtId"])] = a["formatCode"];
        if (e.name == "cellXfs") inCellXfs_ = true;
        if (e.name == "xf" && inCellXfs_) cellFormats.push_back(number(a["numFmtId"]));
    }
    void end_element(const orcus::sax::parser_element& e) {
        if (e.name == "cellXfs") inCellXfs_ = false;
    }
    void characters(std::string_view, bool) {}
    NumberFormat of(std::string_view style) const {
        const size_t index = number(style);
        if (style.empty() || index >= cellFormats.size()) return {};
        const size_t id = cellFormats[index];
        const auto own = formats.find(id);
        return {id, own == formats.end() ? std::string() : own->second};
    }

private:
    bool inCellXfs_ = false;
};

// One sheet's cells as its XML holds them: the cell's kind by its type (shared or inline
// text, a formula's text result, a truth value, an error, else a number), its value, its
// formula and its style's number format.
class SheetCells : public Attributes {
public:
    SheetCells(const std::vector<std::string>& strings, const Styles& styles) : strings_(strings), styles_(styles) {}
    Cells cells;
    std::vector<std::pair<int, int>> sharedFormulas;  // cells that take a formula given elsewhere

    void start_element(const orcus::sax::parser_element& e) {
        auto a = take();
        if (e.name == "c") {
            at_ = cellAt(a["r"]);
            type_ = a["t"];
            style_ = a["s"];
            value_.clear();
            formula_.clear();
            inline_.clear();
            hasFormula_ = false;
            sharedFormula_ = false;
        } else if (e.name == "f") {
            hasFormula_ = true;
            sharedFormula_ = a["t"] == "shared";
            collect_ = &formula_;
        } else if (e.name == "v") {
            collect_ = &value_;
        } else if (e.name == "rPh") {
            ++phonetic_;
        } else if (e.name == "t" && phonetic_ == 0) {
            collect_ = &inline_;
        }
    }
    void end_element(const orcus::sax::parser_element& e) {
        if (e.name == "c") {
            if (at_.first > 0) addCell();
        } else if (e.name == "rPh") {
            --phonetic_;
        } else if (e.name == "f" || e.name == "v" || e.name == "t") {
            collect_ = nullptr;
        }
    }
    void characters(std::string_view text, bool) {
        if (collect_) *collect_ += text;
    }

private:
    void addCell() {
        Cell cell;
        if (type_ == "s") {
            const size_t index = number(value_);
            if (!value_.empty() && index < strings_.size()) cell.text = strings_[index];
        } else if (type_ == "inlineStr") {
            cell.text = inline_;
        } else if (type_ == "str" || type_ == "e") {
            cell.text = value_;
        } else if (type_ == "b") {
            cell.kind = Kind::Boolean;
            cell.text = value_ == "1" ? "TRUE" : "FALSE";
        } else if (!value_.empty()) {
            if (!spreadsheetNumber(value_, cell.number)) fail("the cell's value \"" + value_ + "\" is no number");
            const NumberFormat format = styles_.of(style_);
            cell.format = format.text;
            cell.formatId = format.id;
            cell.kind = format.date() && !hasFormula_ ? Kind::Date : Kind::Number;
            if (cell.kind == Kind::Date) cell.moment = fromSerial(cell.number);
            cell.text = cell.kind == Kind::Date ? dateText(cell.moment) : numberText(cell.number);
        }
        if (hasFormula_) {
            if (formula_.empty() && sharedFormula_) sharedFormulas.push_back(at_);
            cell.kind = Kind::Formula;
            cell.formula = formula_;
        } else if (cell.text.empty() && (type_ != "b" || value_.empty())) {
            return;
        }
        cells[at_] = cell;
    }

    const std::vector<std::string>& strings_;
    const Styles& styles_;
    std::pair<int, int> at_{0, 0};
    std::string type_, style_, value_, formula_, inline_;
    std::string* collect_ = nullptr;
    bool hasFormula_ = false, sharedFormula_ = false;
    int phonetic_ = 0;
};

template <typename Handler>
void parseXml(const std::vector<unsigned char>& xml, Handler& handler) {
    orcus::sax_parser<Handler> parser(reinterpret_cast<const char*>(xml.data()), xml.size(), handler);
    parser.parse();
}

// The formulas a sheet shares from one cell to others, as the spreadsheet model expands
// them; a cell the model gives none keeps the workbook from being read whole.
void expandSharedFormulas(const fs::path& file, std::vector<Sheet>& sheets,
                          const std::vector<std::vector<std::pair<int, int>>>& shared) {
    ss::document doc{ss::range_size_t{kRows, kColumns}};
    ss::import_factory factory{doc};
    orcus::orcus_xlsx reader{&factory};
    reader.read_file(file.string());
    const ixion::model_context& context = doc.get_model_context();
    const auto names = ixion::formula_name_resolver::get(ixion::formula_name_resolver_t::excel_a1, &context);
    for (size_t s = 0; s < shared.size(); ++s)
        for (const auto& at : shared[s]) {
            const ixion::abs_address_t address{static_cast<ixion::sheet_t>(s), at.first - 1, at.second - 1};
            const ixion::formula_cell* formula = context.get_formula_cell(address);
            if (!formula) fail("a formula shared from another cell cannot be read");
            sheets[s].cells[at].formula =
                ixion::print_formula_tokens(context, address, *names, formula->get_tokens()->get());
        }
}

bool oldBinaryWorkbook(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char head[4] = {};
    in.read(head, 4);
    return in && static_cast<unsigned char>(head[0]) == 0xD0 && static_cast<unsigned char>(head[1]) == 0xCF &&
           static_cast<unsigned char>(head[2]) == 0x11 && static_cast<unsigned char>(head[3]) == 0xE0;
}

// Every sheet of the workbook, in its order, with every cell of it.
std::vector<Sheet> readSheets(const fs::path& file) {
    orcus::zip_archive_stream_fd stream(file.string().c_str());
    orcus::zip_archive zip(&stream);
    zip.load();
    std::vector<unsigned char> xml;
    if (!zip.read_file_entry("xl/workbook.xml", xml)) fail("it holds no workbook part");
    Elements sheetList("sheet");
    parseXml(xml, sheetList);
    Elements relations("Relationship");
    if (zip.read_file_entry("xl/_rels/workbook.xml.rels", xml)) parseXml(xml, relations);
    SharedStrings strings;
    if (zip.read_file_entry("xl/sharedStrings.xml", xml)) parseXml(xml, strings);
    Styles styles;
    if (zip.read_file_entry("xl/styles.xml", xml)) parseXml(xml, styles);
    std::vector<Sheet> sheets;
    std::vector<std::vector<std::pair<int, int>>> shared;
    for (auto& sheet : sheetList.found) {
        std::string target;
        for (auto& relation : relations.found)
            if (relation["Id"] == sheet["r:id"]) target = relation["Target"];
        target = target.rfind('/', 0) == 0 ? target.substr(1) : "xl/" + target;
        if (!zip.read_file_entry(target, xml)) fail("its sheet \"" + sheet["name"] + "\" is missing");
        SheetCells cells(strings.texts, styles);
        parseXml(xml, cells);
        sheets.push_back({sheet["name"], std::move(cells.cells)});
        shared.push_back(std::move(cells.sharedFormulas));
    }
    for (const auto& formulas : shared)
        if (!formulas.empty()) {
            expandSharedFormulas(file, sheets, shared);
            break;
        }
    return sheets;
}

// Every sheet of the workbook with every cell of it: text (shared or inline), numbers and
// dates with their formats, truth values, formulas with their stored results.
std::vector<Sheet> readWorkbook(const fs::path& file) {
    const std::string leftAlone = ": it was left as it is.";
    // A folder, pipe or device in its place is not opened in a way that waits.
    if (const auto refusal = plainFileRefusal(file)) fail(*refusal + " It was left as it is.");
    if (oldBinaryWorkbook(file))
        fail("The workbook '" + file.string() +
             "' is in the old binary Excel form (97-2003), which the export cannot keep whole" + leftAlone +
             " Save it as an Excel workbook (.xlsx content) and export again.");
    try {
        return readSheets(file);
    } catch (const std::exception& e) {
        fail("The workbook '" + file.string() + "' cannot be read (" + e.what() + ")" + leftAlone);
    }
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

// Formats of the written workbook, one per number format used.
class Formats {
public:
    explicit Formats(lxw_workbook* book) : book_(book) {}
    lxw_format* of(const Cell& cell) {
        if (cell.format.empty() && cell.formatId == 0) return nullptr;
        lxw_format*& format = made_[{cell.format, cell.formatId}];
        if (!format) {
            format = workbook_add_format(book_);
            if (!cell.format.empty())
                format_set_num_format(format, cell.format.c_str());
            else
                format_set_num_format_index(format, static_cast<uint8_t>(std::min<size_t>(cell.formatId, 255)));
        }
        return format;
    }

private:
    lxw_workbook* book_;
    std::map<std::pair<std::string, size_t>, lxw_format*> made_;
};

void writeCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const Cell& cell, Formats& formats) {
    double number = 0;
    switch (cell.kind) {
        case Kind::Date: {
            Cell shown = cell;
            if (shown.format.empty() && shown.formatId == 0)
                shown.format = timeOfDay(cell.moment) ? "hh:mm:ss" : "yyyy-mm-dd hh:mm:ss";
            const DateTime& m = cell.moment;
            lxw_datetime t{};
            if (!timeOfDay(m)) {
                t.year = m.year;
                t.month = m.month;
                t.day = m.day;
            }
            t.hour = m.hour;
            t.min = m.minute;
            t.sec = m.second;
            worksheet_write_datetime(sheet, row, column, &t, formats.of(shown));
            break;
        }
        case Kind::Number:
            worksheet_write_number(sheet, row, column, cell.number, formats.of(cell));
            break;
        case Kind::Boolean:
            worksheet_write_boolean(sheet, row, column, cell.text == "TRUE", nullptr);
            break;
        case Kind::Formula: {
            const std::string formula = "=" + cell.formula;
            if (!cell.text.empty() && !spreadsheetNumber(cell.text, number))
                worksheet_write_formula_str(sheet, row, column, formula.c_str(), formats.of(cell), cell.text.c_str());
            else
                worksheet_write_formula_num(sheet, row, column, formula.c_str(), formats.of(cell), cell.number);
            break;
        }
        case Kind::Text:
            if (spreadsheetNumber(cell.text, number))
                worksheet_write_number(sheet, row, column, number, nullptr);
            else
                worksheet_write_string(sheet, row, column, cell.text.c_str(), nullptr);
            break;
    }
}

void writeWorkbook(const fs::path& file, const std::vector<Sheet>& sheets) {
    lxw_workbook* book = workbook_new(file.string().c_str());
    if (!book) fail("Cannot write the workbook '" + file.string() + "'");
    Formats formats(book);
    for (const Sheet& s : sheets) {
        lxw_worksheet* sheet = workbook_add_worksheet(book, s.name.empty() ? nullptr : s.name.c_str());
        if (!sheet) sheet = workbook_add_worksheet(book, nullptr);
        for (const auto& [at, cell] : s.cells)
            writeCell(sheet, static_cast<lxw_row_t>(at.first - 1), static_cast<lxw_col_t>(at.second - 1), cell,
                      formats);
    }
    const lxw_error result = workbook_close(book);
    if (result != LXW_NO_ERROR) fail("Cannot write the workbook '" + file.string() + "': " + lxw_strerror(result));
}

class XlsxBook final : public Workbook, public Worksheet {
public:
    explicit XlsxBook(fs::path file) : file_(std::move(file)) {
        std::error_code ec;
        if (!fs::is_regular_file(file_, ec)) fail("Cannot open the workbook '" + file_.string() + "'");
        if (fs::file_size(file_, ec) != 0) sheets_ = readWorkbook(file_);
        if (sheets_.empty()) sheets_.push_back({});
    }

    Worksheet& firstSheet() override { return *this; }
    void save() override {
        writeAtomically(file_, [&](const fs::path& to) { writeWorkbook(to, sheets_); });
    }
    void close(bool saveChanges) override {
        if (saveChanges) save();
    }

    std::string cell(int row, int column) const override {
        const auto it = cells().find({row, column});
        return it == cells().end() ? std::string() : it->second.text;
    }
    void setText(int row, int column, const std::string& text) override {
        check(row, column);
        if (text.empty())
            cells().erase({row, column});
        else
            cells()[{row, column}] = textCell(text);
    }
    void setDate(int row, int column, const DateTime& t) override {
        check(row, column);
        Cell date = textCell(dateText(t));
        date.kind = Kind::Date;
        date.moment = t;
        cells()[{row, column}] = date;
    }

private:
    static void check(int row, int column) {
        if (row < 1 || column < 1 || row > kRows || column > kColumns)
            throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall, "No such cell");
    }
    Cells& cells() { return sheets_.front().cells; }
    const Cells& cells() const { return sheets_.front().cells; }
    fs::path file_;
    std::vector<Sheet> sheets_;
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

}  // namespace facetrix::platform

extern "C" facetrix::platform::SpreadsheetApp* facetrix_new_xlsx_spreadsheet_app() {
    return new facetrix::platform::XlsxApp();
}
