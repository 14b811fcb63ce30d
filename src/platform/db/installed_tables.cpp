// The shipped databases' tables, as the build lists them from the built files.
#include "platform/db/installed_tables.h"

#include "vb/text.h"

#include <initializer_list>
#include <vector>

namespace facetrix::db {

namespace {

// One shipped database: its file name, its table names, and each table's CREATE text, which
// lackedColumns compares with what a file holds.
struct InstalledDatabase {
    std::string_view file;
    std::vector<std::string_view> tables;
    std::vector<InstalledTable> texts;
};

// Built at the first call and kept until the process ends, so the spans handed out below stay
// valid.
const std::vector<InstalledDatabase>& installedDatabases() {
    static const std::vector<InstalledDatabase> all = {
#include "installed_tables.inc"
    };
    return all;
}

}  // namespace

bool installationDatabaseId(std::uint32_t applicationId) { return applicationId == FACETRIX_DATABASE_ID; }

std::span<const std::string_view> installedTables(std::string_view fileName) {
    for (const InstalledDatabase& database : installedDatabases())
        if (vb::equalsNoCase(database.file, fileName)) return database.tables;
    return {};
}

// Empty for a file name not listed, on which addInstalledColumns returns before it looks at the
// file. Letter case in the name does not count.
std::span<const InstalledTable> installedTableTexts(std::string_view fileName) {
    for (const InstalledDatabase& database : installedDatabases())
        if (vb::equalsNoCase(database.file, fileName)) return database.texts;
    return {};
}

namespace {

// The name a declaration begins with, its quotes taken off ("a""b", [a b], `a`, 'a').
std::string leadingName(std::string_view declaration) {
    if (declaration.empty()) return {};
    const char open = declaration.front();
    if (open == '"' || open == '`' || open == '\'' || open == '[') {
        const char close = open == '[' ? ']' : open;
        std::string name;
        for (std::size_t i = 1; i < declaration.size(); ++i) {
            if (declaration[i] != close) {
                name += declaration[i];
            } else if (close != ']' && i + 1 < declaration.size() && declaration[i + 1] == close) {
                name += close;  // a doubled quote stands for one
                ++i;
            } else {
                break;
            }
        }
        return name;
    }
    // A column declared without a type has no space or parenthesis, so the whole text is its name.
    return std::string(declaration.substr(0, declaration.find_first_of(" (")));
}

// Whether a definition of the list is a constraint of the table, which follows its columns.
bool tableConstraint(std::string_view definition) {
    // A quoted column name keeps its quotes here, so a column declared as "check" does not pass
    // for a CHECK constraint.
    const std::string_view word = definition.substr(0, definition.find_first_of(" ("));
    for (const std::string_view keyword : {"CONSTRAINT", "PRIMARY", "UNIQUE", "CHECK", "FOREIGN"})
        if (vb::equalsNoCase(word, keyword)) return true;
    return false;
}

}  // namespace

// Splits a CREATE text at the commas directly inside its outer parentheses: CREATE TABLE t(a
// INTEGER, b DECIMAL(10, 2), PRIMARY KEY(a)) gives a with "a INTEGER" and b with "b DECIMAL(10,
// 2)". The order is the table's own, since lackedColumns matches names by position and puts the
// declaration after ADD COLUMN.
std::vector<ColumnDeclaration> columnDeclarations(std::string_view create) {
    std::vector<ColumnDeclaration> columns;
    std::string current;
    bool constraints = false;
    const auto finish = [&] {
        while (!current.empty() && current.back() == ' ') current.pop_back();
        // The first constraint sets the flag, and every later definition is dropped with it.
        if (!current.empty() && !constraints && !(constraints = tableConstraint(current)))
            columns.push_back({leadingName(current), current});
        current.clear();
    };
    int depth = 0;
    for (std::size_t i = 0; i < create.size(); ++i) {
        const char c = create[i];
        const char next = i + 1 < create.size() ? create[i + 1] : '\0';
        const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
        if ((c == '-' && next == '-') || (c == '/' && next == '*')) {
            const std::string_view end = c == '-' ? "\n" : "*/";
            const std::size_t at = create.find(end, i + 2);
            // Stops on the comment's last character, which the loop's own step then passes; an
            // unclosed comment ends the scan.
            i = at == std::string_view::npos ? create.size() : at + end.size() - 1;
            if (depth > 0 && !current.empty() && current.back() != ' ') current += ' ';
            continue;
        }
        if (c == '"' || c == '`' || c == '\'' || c == '[') {
            const char close = c == '[' ? ']' : c;
            std::size_t end = i + 1;
            // In 'it''s' the inner ++end steps onto the second quote of the pair, so the text ends
            // only at the last one.
            while (end < create.size() && (create[end] != close || (close != ']' && end + 1 < create.size() &&
                                                                    create[end + 1] == close && ++end)))
                ++end;
            // Copied whole, so commas, parentheses and dashes within quotes split nothing.
            if (depth > 0) current.append(create.substr(i, end + 1 - i));
            i = end;
            continue;
        }
        if (c == '(' && ++depth == 1) continue;
        if (c == ')' && --depth == 0) {
            // The last definition has no comma after it; what follows the closing parenthesis is
            // not read.
            finish();
            break;
        }
        if (depth == 1 && c == ',') {
            finish();
            continue;
        }
        if (depth == 0) continue;
        if (!space) {
            current += c;
        } else if (!current.empty() && current.back() != ' ') {
            // Any run of white space becomes one space, which lets the name and keyword searches
            // look for a space alone.
            current += ' ';
        }
    }
    return columns;
}

}  // namespace facetrix::db
