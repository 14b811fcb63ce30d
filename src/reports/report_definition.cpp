// Reading the report file format (data/report/README.md): one statement per line,
// words separated by blanks, texts in double quotes ("" stands for one quote).

#include "reports/report_definition.h"

#include "vb/failure.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace facetrix::reports {
namespace {

// The two vectors run in parallel, one flag per word, so that readStyle can tell the option bold
// from a quoted text that reads "bold". The number is that of the statement's first physical line.
struct Line {
    int number;
    std::vector<std::string> words;
    std::vector<bool> quoted;
};

// Callers rely on this not returning: number() and word() index the words right after their range
// check.
[[noreturn]] void fail(int line, const std::string& what) {
    throw vb::Failure(vb::ErrorNumber::TypeMismatch, "Report file line " + std::to_string(line) + ": " + what);
}

// Cuts a joined statement into words in one pass. For example, text 0 5 80 6 bold "Say ""hi"""
// gives seven words, the last being Say "hi" with its quoted flag set.
Line split(std::string_view text, int number) {
    Line line{number, {}, {}};
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\t' || text[i] == '\r') {
            ++i;
            continue;
        }
        // A # starts a comment only as the first thing of a statement; after a word it is an
        // ordinary character.
        if (text[i] == '#' && line.words.empty()) break;
        std::string word;
        if (text[i] == '"') {
            ++i;
            for (;;) {
                if (i >= text.size()) fail(number, "a text has no closing quote");
                if (text[i] == '"') {
                    // The doubled quote has to be looked for before the closing one, or "" inside
                    // a text would end it early.
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        word += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                word += text[i++];
            }
            // An empty quoted text still counts as a word, so a statement may give "" where a text
            // is required.
            line.words.push_back(word);
            line.quoted.push_back(true);
        } else {
            while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') word += text[i++];
            line.words.push_back(word);
            line.quoted.push_back(false);
        }
    }
    return line;
}

// The whole word must be consumed, so "12mm" and "1,5" fail instead of being read as 12 and 1.
// from_chars ignores the locale: the decimal sign is a point on every machine.
double number(const Line& line, size_t index) {
    if (index >= line.words.size()) fail(line.number, "a number is missing");
    const std::string& w = line.words[index];
    double v = 0;
    const auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
    if (ec != std::errc() || end != w.data() + w.size()) fail(line.number, "\"" + w + "\" is not a number");
    return v;
}

// The reference points into the line's own words and is good only while that line lives.
const std::string& word(const Line& line, size_t index, const char* what) {
    if (index >= line.words.size()) fail(line.number, std::string(what) + " is missing");
    return line.words[index];
}

// The options after the fixed words of a text or table line: size N, bold, left, centre, right.
// Returns the index of the first word that is not an option.
size_t readStyle(const Line& line, size_t i, TextStyle& style) {
    // A quoted word ends the options, which is why the text of a text or footer statement has to
    // be quoted: a bare word there is taken as an option and refused. With size 12 bold "Cut"
    // starting at index 5, the result is 8, the index of Cut.
    while (i < line.words.size() && !line.quoted[i]) {
        const std::string& w = line.words[i];
        if (w == "size") {
            style.size = number(line, i + 1);
            i += 2;
        } else if (w == "bold") {
            style.bold = true;
            ++i;
        } else if (w == "left") {
            style.align = Align::Left;
            ++i;
        } else if (w == "centre") {
            style.align = Align::Centre;
            ++i;
        } else if (w == "right") {
            style.align = Align::Right;
            ++i;
        } else {
            fail(line.number, "unknown option \"" + w + "\"");
        }
    }
    return i;
}

// Takes words 1 to 4 as they stand. For a line statement they are two end points, which the caller
// turns into a width and height.
Box box(const Line& line) { return {number(line, 1), number(line, 2), number(line, 3), number(line, 4)}; }

// Every {query.COLUMN} field of a text names a query of the file.
void checkFields(const Line& line, const std::string& text, const std::set<std::string>& queries,
                 bool pageFields = false) {
    size_t at = 0;
    while ((at = text.find('{', at)) != std::string::npos) {
        const size_t end = text.find('}', at);
        // fill() in the data reader looks for the closing brace without checking that it found
        // one, and relies on this test.
        if (end == std::string::npos) fail(line.number, "a field has no closing brace");
        const std::string field = text.substr(at + 1, end - at - 1);
        const size_t dot = field.find('.');
        // fill() puts the date in for any field without a dot other than page and pages, so a
        // misspelt name has to be stopped here. The column after a dot is not checked: one the
        // query does not return is shown as "-".
        if (dot == std::string::npos) {
            if (field != "date" && !(pageFields && (field == "page" || field == "pages")))
                fail(line.number, "unknown field {" + field + "}");
        } else if (!queries.count(field.substr(0, dot))) {
            fail(line.number, "the field {" + field + "} names no query of the report");
        }
        at = end + 1;
    }
}

// Compares the leading run of letters, in any case, so "SELECT*" passes and "selects" does not.
// This is an early check on the wording; run() asks SQLite whether the prepared statement only
// reads.
bool startsWithSelect(const std::string& sql) {
    size_t i = sql.find_first_not_of(" \t\r\n");
    if (i == std::string::npos) return false;
    std::string head;
    while (i < sql.size() && std::isalpha(static_cast<unsigned char>(sql[i])))
        head += static_cast<char>(std::tolower(sql[i++]));
    return head == "select" || head == "with";
}

// Every item stays inside the page's margins, and a table's columns inside the table.
void checkWidths(const ReportDefinition& report) {
    // Absorbs rounding in sums of decimal widths, so that columns meant to fill the table exactly
    // are not refused.
    constexpr double slack = 0.01;
    // Item positions count from the left margin, not the paper's edge: A4 upright with a margin of
    // 15 leaves 0 to 180.
    const double room = report.pageWidth - 2 * report.margin;
    for (const ReportSection& section : report.sections)
        for (const ReportItem& item : section.items) {
            // A line drawn from right to left has a negative width, so either end may be the left
            // one.
            const double left = std::min(item.box.x, item.box.x + item.box.w);
            const double right = std::max(item.box.x, item.box.x + item.box.w);
            if (left < -slack || right > room + slack)
                fail(item.line, "the item reaches past the page's margin (" + std::to_string(static_cast<int>(room)) +
                                    " mm wide inside it)");
            if (item.kind != ItemKind::Table) continue;
            double columns = 0;
            for (const TableColumn& column : item.columns) columns += column.width;
            if (columns > item.box.w + slack) fail(item.line, "the table's columns are wider than the table");
        }
}

}  // namespace

// Reads the statements in one pass: items join the latest section, and a query must stand above
// whatever names it. The first error throws, so no partly filled report is returned.
ReportDefinition parseReportDefinition(std::string_view text) {
    ReportDefinition report;
    std::set<std::string> queries;
    ReportItem* lastTable = nullptr;
    // Counts physical lines. The name hides the function number() here, hence the calls to
    // reports::number below.
    int number = 0;
    size_t start = 0;
    // At the last line start becomes size + 1, which ends the loop; an empty text still passes
    // through once.
    while (start <= text.size()) {
        // A statement goes on over the next line while its line ends with a backslash.
        std::string statement;
        const int first = number + 1;
        for (;;) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            std::string_view physical = text.substr(start, end - start);
            ++number;
            start = end + 1;
            while (!physical.empty() && (physical.back() == '\r' || physical.back() == ' ')) physical.remove_suffix(1);
            // A backslash on the very last line has nothing to join and stays in the statement.
            // Without the test on start, the next substr would begin past the end and throw.
            if (physical.empty() || physical.back() != '\\' || start > text.size()) {
                statement += physical;
                break;
            }
            physical.remove_suffix(1);
            statement += physical;
            // The blank keeps the words on both sides of the break apart, also inside a quoted
            // query.
            statement += ' ';
        }
        const Line line = split(statement, first);
        if (line.words.empty()) continue;
        const std::string& key = line.words[0];
        auto section = [&]() -> ReportSection& {
            if (report.sections.empty()) fail(line.number, "\"" + key + "\" stands before the first section");
            return report.sections.back();
        };
        // lastTable points into a section's vector of items, which may move when an item is added.
        // Dropping it at every statement but column keeps it from dangling, and makes columns
        // follow their table directly.
        if (key != "column") lastTable = nullptr;
        if (key == "report") {
            report.title = word(line, 1, "the title");
        } else if (key == "page") {
            const std::string& size = word(line, 1, "the page size");
            if (size != "A4" && size != "Letter") fail(line.number, "unknown page size \"" + size + "\"");
            report.pageWidth = size == "A4" ? 210 : 215.9;
            report.pageHeight = size == "A4" ? 297 : 279.4;
            for (size_t i = 2; i < line.words.size(); ++i) {
                if (line.words[i] == "landscape")
                    std::swap(report.pageWidth, report.pageHeight);
                else if (line.words[i] == "portrait")
                    continue;
                else if (line.words[i] == "margin")
                    report.margin = reports::number(line, ++i);
                else
                    fail(line.number, "unknown page option \"" + line.words[i] + "\"");
            }
        } else if (key == "query") {
            const std::string& name = word(line, 1, "the query's name");
            const std::string& sql = word(line, 2, "the query");
            if (!startsWithSelect(sql)) fail(line.number, "a query must be a select statement");
            // The rows are later kept in a map by query name, where a second query of the same
            // name would replace the first.
            if (!queries.insert(name).second) fail(line.number, "the query \"" + name + "\" is named twice");
            report.queries.push_back({name, sql});
        } else if (key == "section") {
            ReportSection s;
            s.name = word(line, 1, "the section's name");
            for (size_t i = 2; i < line.words.size(); ++i) {
                if (line.words[i] == "height") {
                    s.height = reports::number(line, ++i);
                } else if (line.words[i] == "newpage") {
                    s.newPage = true;
                } else if (line.words[i] == "when") {
                    // An empty name means no condition; otherwise the section is left out when the
                    // query returns no row.
                    s.when = word(line, ++i, "the query of \"when\"");
                    if (!queries.count(s.when)) fail(line.number, "\"when\" names no query of the report");
                } else {
                    fail(line.number, "unknown section option \"" + line.words[i] + "\"");
                }
            }
            report.sections.push_back(std::move(s));
        } else if (key == "text") {
            ReportItem item;
            item.line = line.number;
            item.kind = ItemKind::Text;
            item.box = box(line);
            const size_t i = readStyle(line, 5, item.style);
            item.text = word(line, i, "the text");
            if (i + 1 != line.words.size()) fail(line.number, "words after the text");
            checkFields(line, item.text, queries);
            section().items.push_back(std::move(item));
        } else if (key == "footer") {
            if (report.footer) fail(line.number, "the report has a footer already");
            ReportItem item;
            item.line = line.number;
            item.kind = ItemKind::Text;
            // A footer has no box numbers, so its options begin at word 1 rather than 5.
            const size_t i = readStyle(line, 1, item.style);
            item.text = word(line, i, "the footer's text");
            if (i + 1 != line.words.size()) fail(line.number, "words after the text");
            // Only here are {page} and {pages} accepted: fill() leaves them standing, to be filled
            // in page by page.
            checkFields(line, item.text, queries, true);
            report.footer = std::move(item);
        } else if (key == "table") {
            ReportItem item;
            item.line = line.number;
            item.kind = ItemKind::Table;
            // A table gives only x, y and width; its height comes from its rows at layout.
            item.box = {reports::number(line, 1), reports::number(line, 2), reports::number(line, 3), 0};
            item.query = word(line, 4, "the table's query");
            if (!queries.count(item.query)) fail(line.number, "the table names no query of the report");
            if (readStyle(line, 5, item.style) != line.words.size())
                fail(line.number, "words after the table's options");
            section().items.push_back(std::move(item));
            lastTable = &section().items.back();
        } else if (key == "column") {
            if (!lastTable) fail(line.number, "a column stands outside a table");
            TableColumn column{word(line, 1, "the heading"), word(line, 2, "the field"), reports::number(line, 3)};
            TextStyle alignment;
            // The options go into a scratch style from which only the alignment is kept.
            if (readStyle(line, 4, alignment) != line.words.size() || alignment.bold ||
                alignment.size != TextStyle{}.size)
                fail(line.number, "a column takes only left, centre or right after its width");
            column.align = alignment.align;
            lastTable->columns.push_back(std::move(column));
        } else if (key == "picture" || key == "diagram") {
            ReportItem item;
            item.line = line.number;
            item.kind = key == "picture" ? ItemKind::Picture : ItemKind::Diagram;
            item.box = box(line);
            // A diagram's query is checked now, but a picture's name can only be looked up in the
            // database, where an unknown one yields an empty picture.
            const std::string& name = word(line, 5, key == "picture" ? "the picture's name" : "the diagram's query");
            if (key == "picture")
                item.picture = name;
            else if (!queries.count(name))
                fail(line.number, "the diagram names no query of the report");
            else
                item.query = name;
            if (key == "diagram" && line.words.size() > 6 && line.words[6] == "drawn") item.onlyDrawn = true;
            if (line.words.size() > (item.onlyDrawn ? 7u : 6u))
                fail(line.number, "words after the " + key + "'s " + (key == "picture" ? "name" : "query"));
            section().items.push_back(std::move(item));
        } else if (key == "line" || key == "box") {
            ReportItem item;
            item.line = line.number;
            item.kind = key == "line" ? ItemKind::Line : ItemKind::Rect;
            item.box = box(line);
            if (key == "line") item.box = {item.box.x, item.box.y, item.box.w - item.box.x, item.box.h - item.box.y};
            // For a box the bold flag stands for shading.
            if (line.words.size() > 5 && key == "box" && line.words[5] == "shaded") item.style.bold = true;
            section().items.push_back(std::move(item));
        } else {
            fail(line.number, "unknown statement \"" + key + "\"");
        }
    }
    if (report.sections.empty()) fail(number, "the report has no section");
    // Has to wait for the end of the text, since a page statement may follow the items and change
    // the width or margin.
    checkWidths(report);
    return report;
}

}  // namespace facetrix::reports
