// Reads just enough of a query's text to tell whether it reads one table, so that
// its rows can be written back by row id, and keeps such rows in row-id order.
#include "platform/db/query_shape.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace facetrix::db::detail {
namespace {

struct Token {
    enum Kind { Word, Name, Text, Symbol } kind;
    std::string_view text;
    std::size_t offset;
    int depth;  // parentheses around the token
};

bool isWordChar(unsigned char c) { return std::isalnum(c) || c == '_' || c == '$' || c >= 0x80; }

// Splits the text into words, quoted names, text literals and symbols; comments and
// blanks are dropped. An unterminated quote runs to the end of the text. At most `most`
// tokens are read: the first ones do not depend on what follows them.
std::vector<Token> tokens(std::string_view sql, std::size_t most = std::string_view::npos) {
    std::vector<Token> out;
    int depth = 0;
    std::size_t i = 0;
    const std::size_t n = sql.size();
    auto quoted = [&](char close) {
        std::size_t j = i + 1;
        while (j < n) {
            if (sql[j] == close) {
                if (close != ']' && j + 1 < n && sql[j + 1] == close) {
                    j += 2;
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return n;
    };
    while (i < n && out.size() < most) {
        const unsigned char c = static_cast<unsigned char>(sql[i]);
        if (std::isspace(c)) {
            ++i;
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            while (i < n && sql[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            const auto end = sql.find("*/", i + 2);
            i = end == std::string_view::npos ? n : end + 2;
        } else if (c == '\'' || c == '"' || c == '`' || c == '[') {
            const std::size_t end = quoted(c == '[' ? ']' : static_cast<char>(c));
            out.push_back({c == '\'' ? Token::Text : Token::Name, sql.substr(i, end - i), i, depth});
            i = end;
        } else if (isWordChar(c)) {
            std::size_t j = i;
            while (j < n && (isWordChar(static_cast<unsigned char>(sql[j])) || sql[j] == '.')) {
                // A dot belongs to a number ("1.5"), not to a qualified name ("t.a").
                if (sql[j] == '.' && !std::isdigit(static_cast<unsigned char>(sql[i]))) break;
                ++j;
            }
            out.push_back({Token::Word, sql.substr(i, j - i), i, depth});
            i = j;
        } else {
            if (c == ')') --depth;
            out.push_back({Token::Symbol, sql.substr(i, 1), i, depth});
            if (c == '(') ++depth;
            ++i;
        }
    }
    return out;
}

bool is(const Token& t, std::string_view word) {
    return t.kind == Token::Word && t.text.size() == word.size() &&
           std::equal(word.begin(), word.end(), t.text.begin(), [](char a, char b) {
               return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
           });
}

bool isAnyOf(const Token& t, std::initializer_list<std::string_view> words) {
    return std::any_of(words.begin(), words.end(), [&](std::string_view w) { return is(t, w); });
}

// A name without its quotes: "a""b" -> a"b, [a b] -> a b.
std::string unquoted(std::string_view name) {
    if (name.empty()) return {};
    const char open = name.front();
    if (open == '[') return std::string(name.substr(1, name.size() - 2));
    if (open != '"' && open != '`') return std::string(name);
    std::string out;
    for (std::size_t i = 1; i + 1 < name.size(); ++i) {
        out += name[i];
        if (name[i] == open) ++i;
    }
    return out;
}

}  // namespace

std::optional<RowidQuery> withRowid(std::string_view sql) {
    const auto ts = tokens(sql);
    if (ts.size() < 4 || !is(ts[0], "SELECT") || isAnyOf(ts[1], {"DISTINCT", "ALL"})) {
        return std::nullopt;
    }
    // The FROM of the outer query; sub-queries in the select list sit deeper.
    std::size_t from = 0;
    for (std::size_t k = 1; k < ts.size() && from == 0; ++k) {
        if (ts[k].depth == 0 && is(ts[k], "FROM")) from = k;
    }
    if (from == 0 || from + 1 >= ts.size()) return std::nullopt;
    const Token& table = ts[from + 1];
    if (table.kind != Token::Word && table.kind != Token::Name) return std::nullopt;

    static const std::initializer_list<std::string_view> clauseWords = {
        "WHERE", "ORDER", "LIMIT", "GROUP", "HAVING",  "WINDOW", "UNION", "EXCEPT", "INTERSECT", "JOIN", "INNER",
        "LEFT",  "RIGHT", "FULL",  "CROSS", "NATURAL", "OUTER",  "ON",    "USING",  "INDEXED",   "NOT"};
    std::size_t k = from + 2;
    std::string_view qualifier = table.text;
    if (k < ts.size() && is(ts[k], "AS")) ++k;
    if (k < ts.size() && (ts[k].kind == Token::Word || ts[k].kind == Token::Name) && !isAnyOf(ts[k], clauseWords)) {
        qualifier = ts[k].text;
        ++k;
    } else if (k > from + 2) {
        return std::nullopt;  // AS without a name
    }
    if (k < ts.size() && !isAnyOf(ts[k], {"WHERE", "ORDER", "LIMIT"}) && ts[k].text != ";") {
        return std::nullopt;
    }

    // The added terms go before a closing ";" or a trailing comment.
    std::size_t orderAt = 0, limitAt = 0, endAt = ts.back().offset + ts.back().text.size();
    for (; k < ts.size(); ++k) {
        const Token& t = ts[k];
        if (t.depth != 0) continue;
        if (t.text == "," && orderAt == 0 && limitAt == 0) return std::nullopt;  // a second table
        if (isAnyOf(t, {"GROUP", "HAVING", "WINDOW", "UNION", "EXCEPT", "INTERSECT", "JOIN"})) {
            return std::nullopt;
        }
        if (is(t, "ORDER") && orderAt == 0) orderAt = t.offset;
        if (is(t, "LIMIT") && limitAt == 0) limitAt = t.offset;
        if (t.text == ";") {
            endAt = t.offset;
            break;
        }
    }

    const std::string rowid = std::string(qualifier) + "._rowid_";
    const std::size_t tailAt = limitAt != 0 ? limitAt : endAt;
    std::string out;
    out.reserve(sql.size() + 2 * rowid.size() + 16);
    out.append(sql.substr(0, ts[from].offset));
    out.append(", ").append(rowid).append(" ");
    out.append(sql.substr(ts[from].offset, tailAt - ts[from].offset));
    out.append(orderAt != 0 ? ", " : " ORDER BY ").append(rowid).append(" ");
    out.append(sql.substr(tailAt));
    return RowidQuery{std::move(out), unquoted(table.text), from == 2 && ts[1].text == "*"};
}

std::optional<std::string> bareName(std::string_view sql) {
    const auto ts = tokens(sql, 2);  // a second token is enough to tell a query
    if (ts.size() != 1 || (ts[0].kind != Token::Word && ts[0].kind != Token::Name)) return std::nullopt;
    return unquoted(ts[0].text);
}

std::string firstKeyword(std::string_view sql) {
    const auto ts = tokens(sql, 1);
    if (ts.empty() || ts[0].kind != Token::Word) return {};
    std::string word(ts[0].text);
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return word;
}

std::shared_ptr<const QueryPlan> queryPlan(std::string_view sql) {
    static std::mutex mutex;
    static std::unordered_map<std::string, std::shared_ptr<const QueryPlan>> plans;
    constexpr std::size_t kPlansKept = 2000;  // texts made from data may be many: a full table starts again
    const std::string text(sql);
    {
        std::lock_guard lock(mutex);
        if (const auto it = plans.find(text); it != plans.end()) return it->second;
    }
    auto plan = std::make_shared<QueryPlan>();
    plan->bare = bareName(sql);
    if (!plan->bare) plan->rowid = withRowid(sql);
    std::lock_guard lock(mutex);
    if (plans.size() >= kPlansKept) plans.clear();
    plans.emplace(text, plan);
    return plan;
}

}  // namespace facetrix::db::detail
