// The worksheet's rows and cells by their place in its XML, their values, and the XML with
// cells written: a written row is put together from its cells' own text and the new cells,
// every row not written is copied as it stands.

#include "platform/xlsx_sheet.h"

#include "platform/xlsx_workbook.h"
#include "platform/xlsx_xml.h"
#include "vb/failure.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace facetrix::platform {

namespace {

// Indexes a worksheet's XML once and then reads or rewrites it by offset. The constructor checks
// the text and records where its rows and cells begin and end; values() and written() both work
// from these offsets, so the stored text must not change afterwards. written() groups the new
// cells by row and merges them with the old rows, rowWritten does the same for the cells of a row,
// and cellXml makes a single cell. On the way the style sheet may be asked for date formats, so
// its XML is to be taken after written(), not before.
constexpr int kRows = 1048576, kColumns = 16384;

[[noreturn]] void fail(const std::string& message) { throw vb::Failure(vb::ErrorNumber::FileNotFound, message); }

// A reference such as "AB12" as row and column from 1; {0, 0} when it is none. A column
// alone ("AB") or a row alone gives 0 for the other.
CellAddress addressOf(std::string_view ref) {
    // Letters count in base 26 without a zero: "AB" is 1 * 26 + 2 = 28, and the last column,
    // "XFD", is 16384. An empty reference gives {0, 0}.
    int column = 0, row = 0;
    size_t i = 0;
    while (i < ref.size() && ref[i] == '$') ++i;
    // The bound on `column` ends the loop before a long run of letters can overflow; what is left
    // unread then fails the check at the end. The digits below are held the same way.
    for (; i < ref.size() && std::isalpha(static_cast<unsigned char>(ref[i])) && column <= kColumns; ++i)
        column = column * 26 + (std::toupper(static_cast<unsigned char>(ref[i])) - 'A' + 1);
    while (i < ref.size() && ref[i] == '$') ++i;
    for (; i < ref.size() && std::isdigit(static_cast<unsigned char>(ref[i])) && row <= kRows; ++i)
        row = row * 10 + (ref[i] - '0');
    if (i != ref.size() || row > kRows || column > kColumns) return {0, 0};
    return {row, column};
}

// -1 stands for no style stated, which is not the same as style 0. Text that is no number reads as
// 0.
long styleNumber(const std::optional<std::string>& text) {
    if (!text || text->empty()) return -1;
    return std::strtol(text->c_str(), nullptr, 10);
}

// A day count from 1899-12-30 (the spreadsheet's day 0) as a calendar date.
DateTime fromSerial(double serial) {
    // Rounding to whole seconds first keeps a fraction that binary cannot hold exactly from
    // showing a second too few.
    auto seconds = static_cast<long long>(std::llround(serial * 86400.0));
    long long days = seconds / 86400;
    seconds -= days * 86400;
    // Division truncates towards zero, so a negative count needs a step back: -0.25 gives day 0
    // and -21600 seconds, turned into day -1 and 64800 seconds, 18:00 on 1899-12-29.
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    // Civil date from the days since 1970-01-01 (1899-12-30 lies 25569 days before).
    const long long z = days - 25569 + 719468;
    // Days now count from 0000-03-01, so that a leap day ends its year. An era is 400 years or
    // 146097 days; the correction for negative values rounds down. Serial 25569 gives z = 719468,
    // era 4 and day 135080 of it.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    // The year within the era, 0 to 399, with the leap days taken out before dividing. Day 135080
    // gives year 369, and the day of that year is 306.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months run from March as 0, and five of them from there have 153 days. Day 306 gives month
    // 10, which is January, and day 1.
    const long long mp = (5 * doy + 2) / 153;
    DateTime t;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February end a year begun in March, so they belong to the next calendar year:
    // 369 + 1600 + 1 = 1970.
    t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2 ? 1 : 0));
    t.hour = static_cast<int>(seconds / 3600);
    t.minute = static_cast<int>(seconds / 60 % 60);
    t.second = static_cast<int>(seconds % 60);
    return t;
}

// Day 0 stands for no date at all: a serial below 1, such as 0.75, is a time alone, here 18:00.
bool timeOfDay(const DateTime& t) { return t.year == 1899 && t.month == 12 && t.day == 30; }

// The date as a day count from 1899-12-30, its time as the day's fraction.
double toSerial(const DateTime& t) {
    // The reverse of fromSerial, with years again begun in March; January and February count to
    // the year before.
    const long long y = t.year - (t.month <= 2 ? 1 : 0);
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (t.month + (t.month > 2 ? -3 : 9)) + 2) / 5 + t.day - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 1900-01-01 has era 4 and day 109513 of it, which makes 2; at noon the result is 2.5.
    const long long days = era * 146097 + doe - 719468 + 25569;
    return static_cast<double>(days) + (t.hour * 3600 + t.minute * 60 + t.second) / 86400.0;
}

// A number cell's value as the shortest text of up to 15 significant digits.
std::string numberText(double value) {
    // Fifteen digits hide the noise of binary fractions: 0.1 + 0.2 is shown as 0.3.
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

// A number as a cell's value: the shortest text that reads back as the same number.
std::string storedNumber(double value) {
    // Unlike numberText this loses nothing: 0.1 + 0.2 is stored as 0.30000000000000004. The
    // shortest form of a double has at most 24 characters, so the buffer is large enough.
    char text[40];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// Text as the character data of an inline string: UTF-8 (a byte that is no part of UTF-8
// taken as Latin-1), control characters and text that looks like such an escape written in
// the spreadsheet's own escapes (_x0001_), the rest as XML.
std::string inlineText(const std::string& text) {
    std::string out;
    const auto escape = [&](unsigned c) {
        char code[16];
        std::snprintf(code, sizeof code, "_x%04X_", c);
        out += code;
    };
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            // XML 1.0 cannot hold these characters, not even as character references.
            const bool control = c < 0x20 && c != '\t' && c != '\n' && c != '\r';
            // Plain text "_x0041_" would be read back as "A". Escaping its first underscore gives
            // "_x005F_x0041_", which reads back as typed. The length is tested first, so the
            // indexes stay inside the text.
            const bool looksEscaped =
                c == '_' && i + 6 < text.size() && text[i + 1] == 'x' &&
                std::all_of(text.begin() + static_cast<long>(i) + 2, text.begin() + static_cast<long>(i) + 6,
                            [](char h) { return std::isxdigit(static_cast<unsigned char>(h)); }) &&
                text[i + 6] == '_';
            if (control || looksEscaped)
                escape(c);
            else
                out += xmlEscaped(std::string_view(&text[i], 1));
            ++i;
            continue;
        }
        const size_t length = c >= 0xF0 && c < 0xF5 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
        // A sequence cut off by the end of the text, or with a byte that does not continue it, is
        // not taken as UTF-8; its first byte alone is then converted and the next one looked at
        // afresh.
        bool sequence = length > 0 && i + length <= text.size();
        for (size_t k = 1; sequence && k < length; ++k)
            sequence = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (sequence) {
            out.append(text, i, length);
            i += length;
        } else {
            // A Latin-1 byte becomes two bytes of UTF-8: E9 gives C3 A9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
            ++i;
        }
    }
    return out;
}

// The smallest and largest column of a row's "spans" ("1:5", "1:3 7:9"), widened to `column`.
std::string widenedSpans(const std::string& spans, int first, int last) {
    // Several spans become one: "1:3 7:9" with columns 5 to 12 written gives "1:12".
    int low = first, high = last;
    for (size_t i = 0; i < spans.size();) {
        char* end = nullptr;
        const long n = std::strtol(spans.c_str() + i, &end, 10);
        // Nothing was read, as at a colon; one character is skipped so that the loop moves on.
        if (end == spans.c_str() + i) {
            ++i;
            continue;
        }
        low = std::min(low, static_cast<int>(n));
        high = std::max(high, static_cast<int>(n));
        i = static_cast<size_t>(end - spans.c_str());
    }
    return std::to_string(low) + ":" + std::to_string(high);
}

}  // namespace

std::string dateText(const DateTime& t) {
    // The two forms match the formats cellXml asks for, so a written moment is read back in the
    // form it was given.
    char text[40];
    if (timeOfDay(t))
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
    else
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                      t.second);
    return text;
}

std::optional<std::string> formulaResultsDropped(std::string_view xml) {
    std::string out;
    // The end of the last result cut out. It stays 0 while nothing is cut, which the end of the
    // method uses to answer nullopt.
    size_t copied = 0;
    for (auto tag = nextTag(xml, 0); tag;) {
        if (tag->name != "c" || tag->closing || tag->empty) {
            tag = nextTag(xml, tag->end);
            continue;
        }
        const size_t end = elementEnd(xml, *tag);
        // Results are collected first, because the cell has to be read to its end to know whether
        // it has a formula. Without one, its "v" is the cell's own value and must stay.
        std::vector<std::pair<size_t, size_t>> results;
        bool formula = false;
        for (auto inner = nextTag(xml, tag->end); inner && inner->begin < end;) {
            size_t next = inner->end;
            if (!inner->closing && inner->name == "f") formula = true;
            if (!inner->closing && inner->name == "v") {
                next = elementEnd(xml, *inner);
                // An empty result is none: it stays as it is.
                if (!inner->empty && xml.find_first_not_of(" \t\r\n", inner->end) < xml.rfind('<', next - 1))
                    results.emplace_back(inner->begin, next);
            }
            inner = nextTag(xml, next);
        }
        if (formula)
            for (const auto& [from, to] : results) {
                // Copies what lies between the last cut and this result, then skips the result.
                out.append(xml, copied, from - copied);
                copied = to;
            }
        tag = nextTag(xml, end);
    }
    if (copied == 0) return std::nullopt;
    out.append(xml, copied);
    return out;
}

std::string cellReference(CellAddress at) {
    // Column 28 gives "B" first and then, with (28 - 1) / 26 = 1, "A" before it: "AB". Taking 1
    // off each time is what makes 26 "Z", as there is no digit for zero.
    std::string letters;
    for (int c = at.second; c > 0; c = (c - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
    return letters + std::to_string(at.first);
}

XlsxSheet::XlsxSheet(std::string xml) : xml_(std::move(xml)) {
    // Comes first, as the scans below rely on start and end tags that match.
    checkWellFormed(xml_);
    std::optional<XmlTag> tag;
    // Stops at the rows' element; the prefix, the dimension and the column styles are taken from
    // what stands before it.
    for (tag = nextTag(xml_, 0); tag && !(tag->name == "sheetData" && !tag->closing); tag = nextTag(xml_, tag->end)) {
        if (tag->name == "worksheet") prefix_ = tag->prefix;
        if (tag->name == "dimension" && !tag->closing) {
            dimensionBegin_ = tag->begin;
            dimensionEnd_ = elementEnd(xml_, *tag);
        }
        if (tag->name == "col" && !tag->closing) {
            const int first = std::atoi(tag->attribute("min").value_or("0").c_str());
            const int last = std::atoi(tag->attribute("max").value_or("0").c_str());
            columns_.push_back({first, last, styleNumber(tag->attribute("style"))});
        }
    }
    if (!tag) fail("its first sheet has no cells' part");
    dataBegin_ = tag->begin;
    dataInner_ = tag->end;
    dataEmpty_ = tag->empty;
    dataEnd_ = elementEnd(xml_, *tag);
    // The start of the end tag, so the inner range holds the rows alone. A self-closed element has
    // an empty inner range.
    dataInnerEnd_ = dataEmpty_ ? dataInner_ : xml_.rfind('<', dataEnd_ - 1);
    int lastRow = 0;
    for (auto t = nextTag(xml_, dataInner_); t && t->begin < dataInnerEnd_;) {
        if (t->name != "row") fail("its first sheet holds something else among its rows");
        Row row;
        const auto number = t->attribute("r");
        // A row without a number follows the one before it.
        row.number = number ? std::atoi(number->c_str()) : lastRow + 1;
        // Numbers must rise strictly, as written() merges the rows in a single pass; a row given
        // twice fails here too.
        if (row.number <= lastRow || row.number > kRows) fail("a row of its first sheet is out of order");
        lastRow = row.number;
        row.begin = t->begin;
        row.startEnd = t->end;
        row.empty = t->empty;
        row.end = elementEnd(xml_, *t);
        row.innerEnd = row.empty ? row.startEnd : xml_.rfind('<', row.end - 1);
        // A row's style counts for new cells when the row is marked as having a format of its own.
        const std::string custom = t->attribute("customFormat").value_or("0");
        if (custom == "1" || custom == "true") row.style = styleNumber(t->attribute("s"));
        int lastColumn = 0;
        for (auto c = nextTag(xml_, row.startEnd); c && c->begin < row.innerEnd;) {
            if (c->name == "extLst") {  // a row's extensions, after its cells
                c = nextTag(xml_, elementEnd(xml_, *c));
                continue;
            }
            if (c->name != "c") fail("a row of its first sheet holds something else among its cells");
            Cell cell;
            const auto ref = c->attribute("r");
            // A cell without a reference stands right of the one before it.
            const CellAddress at = ref ? addressOf(*ref) : CellAddress{row.number, lastColumn + 1};
            cell.column = at.second;
            // An unreadable reference fails here as well, since addressOf gives row 0 for it.
            // rowWritten needs the rising columns for its merge.
            if (at.first != row.number || cell.column <= lastColumn) fail("a cell of its first sheet is out of place");
            lastColumn = cell.column;
            cell.begin = c->begin;
            cell.end = elementEnd(xml_, *c);
            cell.style = styleNumber(c->attribute("s"));
            for (auto f = nextTag(xml_, c->end); f && f->begin < cell.end; f = nextTag(xml_, f->end)) {
                if (f->name != "f" || f->closing) continue;
                cell.formula = true;
                const std::string kind = f->attribute("t").value_or("normal");
                const auto range = f->attribute("ref");
                // A plain formula binds no cell but its own, which cell.formula already tells.
                if (kind == "normal" || !range) continue;
                // A shared formula's other cells each carry it: only its first cell is bound.
                const size_t colon = range->find(':');
                const CellAddress from = addressOf(range->substr(0, colon));
                const CellAddress to = colon == std::string::npos ? from : addressOf(range->substr(colon + 1));
                // An array formula over "B2:B5" binds the whole range.
                formulaRanges_.push_back(kind == "shared" ? Range{at, at} : Range{from, to});
            }
            row.cells.push_back(cell);
            c = nextTag(xml_, cell.end);
        }
        t = nextTag(xml_, row.end);
        rows_.push_back(std::move(row));
    }
}

std::map<CellAddress, std::string> XlsxSheet::values(const std::vector<std::string>& sharedStrings,
                                                     const XlsxStyles& styles) const {
    std::map<CellAddress, std::string> values;
    for (const Row& row : rows_)
        for (const Cell& cell : row.cells) {
            const XmlTag start = *nextTag(xml_, cell.begin);
            const std::string type = start.attribute("t").value_or("n");
            std::string value, inlineString;
            bool hasValue = false;
            int phonetic = 0;
            for (auto t = nextTag(xml_, start.end); t && t->begin < cell.end; t = nextTag(xml_, t->end)) {
                // Text inside a phonetic hint is left out by counting the depth; a self-closed
                // hint has no end tag and counts nothing.
                if (t->name == "rPh") phonetic += t->closing ? -1 : t->empty ? 0 : 1;
                if (t->closing || t->empty || (t->name != "v" && t->name != "t")) continue;
                const size_t close = elementEnd(xml_, *t);
                const std::string text = xmlText(xml_, t->end, xml_.rfind('<', close - 1));
                if (t->name == "v") {
                    value = text;
                    hasValue = true;
                } else if (phonetic == 0) {
                    inlineString += text;
                }
                // Goes on from the end tag of the element just read.
                t = nextTag(xml_, xml_.rfind('<', close - 1));
            }
            std::string shown;
            if (type == "s") {
                const size_t index = static_cast<size_t>(std::strtoul(value.c_str(), nullptr, 10));
                // An index past the shared texts leaves the cell out of the result.
                if (hasValue && index < sharedStrings.size()) shown = sharedStrings[index];
            } else if (type == "inlineStr") {
                shown = inlineString;
            } else if (type == "str" || type == "e") {
                // A formula's text result and an error such as "#N/A" are held as plain text.
                shown = value;
            } else if (type == "b") {
                if (hasValue) shown = value == "1" ? "TRUE" : "FALSE";
            } else if (!value.empty()) {
                double number = 0;
                if (!spreadsheetNumber(value, number)) fail("the cell's value \"" + value + "\" is no number");
                const bool formula = cell.formula;
                // A cell without a style (-1) is looked up as style 0. A formula's result is shown
                // as a number even in a date format.
                shown = styles.showsDate(static_cast<size_t>(std::max(0L, cell.style))) && !formula
                            ? dateText(fromSerial(number))
                            : numberText(number);
            }
            // Blank cells have no entry, so a caller must take a missing address as empty.
            if (!shown.empty()) values[{row.number, cell.column}] = shown;
        }
    return values;
}

bool XlsxSheet::sharedFormula(CellAddress at) const {
    // True inside an array formula's range and at the first cell of a shared formula, whose text
    // the formula's other cells refer to; for those other cells it is false.
    return std::any_of(formulaRanges_.begin(), formulaRanges_.end(), [&](const Range& r) {
        return at.first >= r.from.first && at.first <= r.to.first && at.second >= r.from.second &&
               at.second <= r.to.second;
    });
}

// A new cell takes the style the spreadsheet gives a cell typed there: the cell's own, else
// its row's, else its column's.
long XlsxSheet::styleOf(CellAddress at, const Row* row, const Cell* cell) const {
    // An existing cell without a style answers -1 and does not fall back to its row or column, as
    // it is shown in the default style.
    if (cell) return cell->style;
    if (row && row->style >= 0) return row->style;
    for (const Columns& c : columns_)
        if (at.second >= c.first && at.second <= c.last) return c.style;
    return -1;
}

std::string XlsxSheet::cellXml(CellAddress at, const CellWrite& write, long style, XlsxStyles& styles) const {
    const std::string p = prefix_;
    const size_t base = static_cast<size_t>(std::max(0L, style));
    std::string attributes = " r=\"" + cellReference(at) + "\"";
    const auto styled = [&](long s) { return s >= 0 ? " s=\"" + std::to_string(s) + "\"" : std::string(); };
    if (write.date) {
        long dateStyle = style;
        // A style that already shows a date is kept; otherwise one with a date format is asked
        // for, based on the cell's own. A time alone gets a format without the date.
        if (!styles.showsDate(base))
            dateStyle = static_cast<long>(
                styles.withFormat(base, timeOfDay(write.moment) ? "hh:mm:ss" : "yyyy-mm-dd hh:mm:ss"));
        // Dates are stored as plain numbers and the style makes them dates: 18:00 without a date
        // is stored as 0.75.
        return "<" + p + "c" + attributes + styled(dateStyle) + "><" + p + "v>" + storedNumber(toSerial(write.moment)) +
               "</" + p + "v></" + p + "c>";
    }
    // Without a style nothing is left to keep, and the empty string takes the cell out of its row.
    if (write.text.empty())  // an emptied cell keeps its format, as the spreadsheet's does
        return style >= 0 ? "<" + p + "c" + attributes + styled(style) + "/>" : std::string();
    double number = 0;
    // A style that keeps text is asked first, so that digits written into such a cell stay text.
    if (!styles.keepsText(base) && spreadsheetNumber(write.text, number))
        return "<" + p + "c" + attributes + styled(style) + "><" + p + "v>" + storedNumber(number) + "</" + p + "v></" +
               p + "c>";
    // The text is not empty here, so front() and back() are valid. Without the mark a reader may
    // drop blanks at the ends.
    const bool blanksKept = std::isspace(static_cast<unsigned char>(write.text.front())) ||
                            std::isspace(static_cast<unsigned char>(write.text.back()));
    // Text goes into the cell itself, so the shared texts' part needs no change.
    return "<" + p + "c" + attributes + styled(style) + " t=\"inlineStr\"><" + p + "is><" + p + "t" +
           (blanksKept ? " xml:space=\"preserve\"" : "") + ">" + inlineText(write.text) + "</" + p + "t></" + p +
           "is></" + p + "c>";
}

std::string XlsxSheet::rowWritten(const Row& row, const std::map<int, const CellWrite*>& writes, XlsxStyles& styles,
                                  bool& formulaReplaced) const {
    // `writes` must hold at least one cell, as its first and last columns are read; written()
    // makes a row's entry together with its first cell.
    const CellAddress first{row.number, writes.begin()->first};
    std::string out;
    size_t at = row.startEnd;
    auto next = writes.begin();
    // Puts in the new cells left of `before` that the row does not have yet, styled by row or
    // column. With B and D present and C and D written, B is copied, C is added ahead of D, and D
    // is replaced.
    const auto addNew = [&](int before) {
        for (; next != writes.end() && next->first < before; ++next)
            out += cellXml({row.number, next->first}, *next->second, styleOf({row.number, next->first}, &row, nullptr),
                           styles);
    };
    for (const Cell& cell : row.cells) {
        addNew(cell.column);
        out.append(xml_, at, cell.begin - at);  // the text between cells
        if (next != writes.end() && next->first == cell.column) {
            // Set but never cleared, so one flag gathers the answer over many rows.
            formulaReplaced = formulaReplaced || cell.formula;
            out += cellXml({row.number, cell.column}, *next->second, styleOf({row.number, cell.column}, &row, &cell),
                           styles);
            ++next;
        } else {
            out.append(xml_, cell.begin, cell.end - cell.begin);
        }
        at = cell.end;
    }
    // Past the last possible column, so the writes still waiting are added. They come before the
    // remaining text, which may be the row's extensions, and these must follow its cells.
    addNew(kColumns + 1);
    out.append(xml_, at, row.innerEnd - at);

    XmlTag start = *nextTag(xml_, row.begin);
    std::string startText(start.text);
    // The attribute is optional: a row without it does not get one.
    if (const auto spans = start.attribute("spans"))
        startText = withAttribute(start, "spans", widenedSpans(*spans, first.second, writes.rbegin()->first));
    if (row.empty) {
        // Opens a self-closed row: "<row r=\"3\"/>" becomes "<row r=\"3\">", with an end tag after
        // the cells.
        startText.erase(startText.find_last_not_of(" \t\r\n", startText.size() - 3) + 1);
        startText += ">";
        return startText + out + "</" + std::string(start.prefix) + "row>";
    }
    return startText + out + xml_.substr(row.innerEnd, row.end - row.innerEnd);
}

std::string XlsxSheet::dimensionWritten(const CellWrites& writes) const {
    const XmlTag tag = *nextTag(xml_, dimensionBegin_);
    const std::string ref = tag.attribute("ref").value_or("");
    const size_t colon = ref.find(':');
    CellAddress from = addressOf(ref.substr(0, colon));
    CellAddress to = colon == std::string::npos ? from : addressOf(ref.substr(colon + 1));
    // A range without both row and column at each end, such as "A:C", cannot be widened and is
    // left as stated.
    if (from.first < 1 || from.second < 1 || to.first < 1 || to.second < 1) return std::string(tag.text);
    // An empty sheet's "A1" names no cell: the range is the written cells' alone.
    bool blank = rows_.empty() && ref == "A1";
    for (const auto& [at, write] : writes) {
        // An emptied cell does not widen the range, and the range is not narrowed for it either.
        if (!write.date && write.text.empty()) continue;
        if (blank) {
            from = to = at;
            blank = false;
            continue;
        }
        // "B2:C4" with A3 and E1 written becomes "A1:E4".
        from = {std::min(from.first, at.first), std::min(from.second, at.second)};
        to = {std::max(to.first, at.first), std::max(to.second, at.second)};
    }
    const std::string widened = from == to ? cellReference(from) : cellReference(from) + ":" + cellReference(to);
    return withAttribute(tag, "ref", widened) + xml_.substr(tag.end, dimensionEnd_ - tag.end);
}

std::string XlsxSheet::written(const CellWrites& writes, XlsxStyles& styles, bool& formulaReplaced) const {
    // Sorted by row and then by column, the order both merges need. The pointers lead into
    // `writes`, which the caller holds for the whole call.
    std::map<int, std::map<int, const CellWrite*>> byRow;
    for (const auto& [at, write] : writes) byRow[at.first][at.second] = &write;

    std::string rows;
    size_t at = dataInner_;
    auto next = byRow.begin();
    const auto addNew = [&](int before) {
        for (; next != byRow.end() && next->first < before; ++next) {
            std::string cells;
            // The sheet has no such row, so a column's style is the one a new cell can take.
            for (const auto& [column, write] : next->second)
                cells +=
                    cellXml({next->first, column}, *write, styleOf({next->first, column}, nullptr, nullptr), styles);
            // A row whose writes all came out empty is not made.
            if (!cells.empty())
                rows +=
                    "<" + prefix_ + "row r=\"" + std::to_string(next->first) + "\">" + cells + "</" + prefix_ + "row>";
        }
    };
    for (const Row& row : rows_) {
        addNew(row.number);
        // Keeps the text between rows, such as line breaks.
        rows.append(xml_, at, row.begin - at);
        if (next != byRow.end() && next->first == row.number) {
            rows += rowWritten(row, next->second, styles, formulaReplaced);
            ++next;
        } else {
            rows.append(xml_, row.begin, row.end - row.begin);
        }
        at = row.end;
    }
    // Past the last possible row, so new rows below the old ones are added too.
    addNew(kRows + 1);
    rows.append(xml_, at, dataInnerEnd_ - at);

    std::string out;
    // The dimension is rewritten when one was found; an end of 0 means there was none, and none is
    // added.
    if (dimensionEnd_ > 0 && dimensionEnd_ <= dataBegin_)
        out = xml_.substr(0, dimensionBegin_) + dimensionWritten(writes) +
              xml_.substr(dimensionEnd_, dataBegin_ - dimensionEnd_);
    else
        out = xml_.substr(0, dataBegin_);
    // A self-closed element has to be opened to take rows; otherwise its own start and end tags
    // are copied.
    if (dataEmpty_) {
        out += "<" + prefix_ + "sheetData>" + rows + "</" + prefix_ + "sheetData>";
    } else {
        out.append(xml_, dataBegin_, dataInner_ - dataBegin_);
        out += rows;
        out.append(xml_, dataInnerEnd_, dataEnd_ - dataInnerEnd_);
    }
    // What follows the rows, such as merged cells and page setup, is copied unread.
    return out + xml_.substr(dataEnd_);
}

}  // namespace facetrix::platform
