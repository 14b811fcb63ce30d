// A small scanner of XML tags by their place in the text; it reads what editing a workbook
// part needs (element names, attributes) and leaves the rest of the text as it stands.

#include "platform/xlsx_xml.h"

#include "vb/failure.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

namespace facetrix::platform {

namespace {

// Finds tags by scanning bytes, without building a tree. nextTag is the core: checkWellFormed,
// elementEnd and xmlText step through a part by calling it, the first two from the end of the tag
// before. An XmlTag holds views into the scanned text, so that text must stay in place and
// unchanged while the tag is used. Reading and setting an attribute both find the value through
// findAttribute; setting returns a new tag text and leaves the part to the caller. Damage that the
// scan notices ends in a vb::Failure raised here.
[[noreturn]] void malformed(const char* what) {
    throw vb::Failure(vb::ErrorNumber::FileNotFound, std::string("a part's XML is damaged: ") + what);
}

// Bytes from 0x80 up count as name characters, so a name with UTF-8 letters is not cut in the
// middle. The cast keeps such bytes from reaching isalnum as negative values, for which it is
// undefined.
bool nameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':' || c == '-' || c == '.' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// A code point as UTF-8.
void appendUtf8(std::string& out, unsigned long c) {
    // The first byte tells the length and each later byte carries six bits. For 0xE9 the second
    // branch gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // For 0x20AC the three bytes are E2, 82 and AC.
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string unescaped(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // An "&" with no ";" after it is kept as an ordinary character.
        const size_t semicolon = text[i] == '&' ? text.find(';', i) : std::string_view::npos;
        if (semicolon == std::string_view::npos) {
            out += text[i];
            continue;
        }
        // In "a &lt; b" the "&" is at 2 and the ";" at 5, so the entity is the two characters from
        // 3, "lt".
        const std::string_view entity = text.substr(i + 1, semicolon - i - 1);
        if (entity == "amp")
            out += '&';
        else if (entity == "lt")
            out += '<';
        else if (entity == "gt")
            out += '>';
        else if (entity == "quot")
            out += '"';
        else if (entity == "apos")
            out += '\'';
        else if (entity.size() > 1 && entity[0] == '#') {
            // "#x41" leaves "41" read in base 16 and "#65" leaves "65" read in base 10; both give
            // 65, "A". The size test above makes entity[1] readable.
            const std::string digits(entity.substr(entity[1] == 'x' ? 2 : 1));
            appendUtf8(out, std::strtoul(digits.c_str(), nullptr, entity[1] == 'x' ? 16 : 10));
        } else {
            // An entity not known here stays as written, with its "&" and ";".
            out += text.substr(i, semicolon - i + 1);
        }
        // The loop's own step then moves past the semicolon.
        i = semicolon;
    }
    return out;
}

// The place of an attribute's value in the tag (after its opening quote) and its length.
struct ValueAt {
    size_t at = 0, size = 0;
};
// For "r" in <c r="A1"> the opening quote is at 5 and the closing one at 8, so the result is place
// 6, size 2. Places count from the tag's "<", not from the start of the part.
std::optional<ValueAt> findAttribute(std::string_view tag, std::string_view attributeName) {
    size_t i = 1;
    while (i < tag.size() && nameChar(tag[i])) ++i;  // the element's name
    while (i < tag.size()) {
        while (i < tag.size() && !nameChar(tag[i])) ++i;
        const size_t nameBegin = i;
        while (i < tag.size() && nameChar(tag[i])) ++i;
        const std::string_view name = tag.substr(nameBegin, i - nameBegin);
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        // A name without "=" is passed over and the search goes on behind it.
        if (i >= tag.size() || tag[i] != '=') continue;
        ++i;
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) return std::nullopt;
        // Only the same kind of quote closes the value, so the other kind may stand inside it.
        const size_t close = tag.find(tag[i], i + 1);
        if (close == std::string_view::npos) return std::nullopt;
        if (name == attributeName) return ValueAt{i + 1, close - i - 1};
        // Going on behind the closing quote keeps text inside a value, such as t='r="B2"', from
        // being taken for an attribute.
        i = close + 1;
    }
    return std::nullopt;
}

}  // namespace

// A missing attribute gives nullopt, one with an empty value gives an empty string.
std::optional<std::string> XmlTag::attribute(std::string_view attributeName) const {
    const auto value = findAttribute(text, attributeName);
    if (!value) return std::nullopt;
    return unescaped(text.substr(value->at, value->size));
}

// `from` must lie outside any tag, comment or data section, because a "<" found inside one would
// be read as a new tag. Callers pass 0, the end of an earlier tag or the place of a "<".
std::optional<XmlTag> nextTag(std::string_view xml, size_t from) {
    for (size_t at = xml.find('<', from); at != std::string_view::npos; at = xml.find('<', at + 1)) {
        const std::string_view rest = xml.substr(at);
        // Returns the last character of the end mark, since the loop searches on from at + 1. For
        // "<!--a-->" at 0 that is 7, the ">".
        const auto skipTo = [&](std::string_view end) {
            const size_t found = xml.find(end, at);
            if (found == std::string_view::npos) malformed("a comment, declaration or data section does not end");
            return found + end.size() - 1;
        };
        // Comments and data sections must be tested before the plain "<!", which they also begin
        // with; otherwise the first ">" inside them would end them.
        if (rest.starts_with("<!--")) {
            at = skipTo("-->");
        } else if (rest.starts_with("<![CDATA[")) {
            at = skipTo("]]>");
        } else if (rest.starts_with("<?")) {
            at = skipTo("?>");
        } else if (rest.starts_with("<!")) {
            at = skipTo(">");
        } else {
            XmlTag tag;
            tag.begin = at;
            size_t i = at + 1;
            tag.closing = i < xml.size() && xml[i] == '/';
            if (tag.closing) ++i;
            const size_t nameBegin = i;
            while (i < xml.size() && nameChar(xml[i])) ++i;
            const std::string_view whole = xml.substr(nameBegin, i - nameBegin);
            const size_t colon = whole.find(':');
            // The prefix keeps its colon: "x:row" splits into "x:" and "row", and the two lengths
            // add up to the whole name.
            tag.prefix = colon == std::string_view::npos ? std::string_view() : whole.substr(0, colon + 1);
            tag.name = whole.substr(tag.prefix.size());
            // A ">" inside a quoted value does not end the tag, so the open quote is remembered
            // until its match.
            char quote = 0;
            for (; i < xml.size(); ++i) {
                if (quote) {
                    if (xml[i] == quote) quote = 0;
                } else if (xml[i] == '"' || xml[i] == '\'') {
                    quote = xml[i];
                } else if (xml[i] == '>') {
                    break;
                }
            }
            if (i >= xml.size() || whole.empty()) malformed("a tag does not end");
            tag.end = i + 1;
            tag.empty = !tag.closing && xml[i - 1] == '/';
            tag.text = xml.substr(tag.begin, tag.end - tag.begin);
            return tag;
        }
    }
    return std::nullopt;
}

namespace {

// Whether a tag's text is a name and, for a start tag, attributes of a name, "=" and a
// quoted value without "<", each after a blank.
bool tagWellFormed(const XmlTag& tag) {
    const std::string_view t = tag.text;
    // Checking starts just after the name and stops before ">" or "/>". In <c r="A1"/>, 11
    // characters long, i starts at 2 and end is 9.
    size_t i = 1 + (tag.closing ? 1 : 0) + tag.prefix.size() + tag.name.size();
    const size_t end = t.size() - (tag.empty ? 2 : 1);
    const auto blank = [&](size_t at) { return at < end && std::isspace(static_cast<unsigned char>(t[at])); };
    while (i < end) {
        // A blank must come before each attribute, so a="1"b="2" is refused.
        if (!blank(i)) return false;
        while (blank(i)) ++i;
        if (i == end) break;
        // An end tag may have blanks after its name but nothing else.
        if (tag.closing) return false;
        const size_t name = i;
        while (i < end && nameChar(t[i])) ++i;
        if (i == name) return false;
        while (blank(i)) ++i;
        if (i >= end || t[i] != '=') return false;
        ++i;
        while (blank(i)) ++i;
        if (i >= end || (t[i] != '"' && t[i] != '\'')) return false;
        const size_t close = t.find(t[i], i + 1);
        if (close == std::string_view::npos || close >= end ||
            t.substr(i, close - i).find('<') != std::string_view::npos)
            return false;
        i = close + 1;
    }
    return true;
}

}  // namespace

void checkWellFormed(std::string_view xml) {
    // Names of the elements still open, innermost last, as views into xml. They are compared with
    // their prefixes, so "x:row" does not close "row".
    std::vector<std::string_view> open;
    bool root = false;
    for (auto tag = nextTag(xml, 0); tag; tag = nextTag(xml, tag->end)) {
        if (!tagWellFormed(*tag)) malformed("a tag is damaged");
        const std::string_view name = tag->text.substr(tag->closing ? 2 : 1, tag->prefix.size() + tag->name.size());
        if (tag->closing) {
            if (open.empty() || open.back() != name) malformed("an element ends that did not start");
            open.pop_back();
            continue;
        }
        if (open.empty() && root) malformed("it has more than one root element");
        root = true;
        if (!tag->empty) open.push_back(name);
    }
    // Text without any tag fails here too, since root was never set.
    if (!root || !open.empty()) malformed("an element does not end");
}

// Only tags of the same prefix and name are counted, so equal elements may nest: in
// <a><a/><a></a></a> the depth goes 1, 2, 1, 0, and the empty one is ignored.
size_t elementEnd(std::string_view xml, const XmlTag& start) {
    if (start.empty) return start.end;
    int depth = 1;
    for (auto tag = nextTag(xml, start.end); tag; tag = nextTag(xml, tag->end)) {
        if (tag->name != start.name || tag->prefix != start.prefix || tag->empty) continue;
        depth += tag->closing ? -1 : 1;
        if (depth == 0) return tag->end;
    }
    malformed("an element does not end");
}

std::string xmlText(std::string_view xml, size_t begin, size_t end) {
    std::string out;
    size_t i = begin;
    while (i < end) {
        // The next "<" may lie beyond `end` or be missing; the minimum keeps the text within the
        // range.
        const size_t stop = std::min(xml.find('<', i), end);
        out += unescaped(xml.substr(i, stop - i));
        if (stop == end) break;
        const std::string_view rest = xml.substr(stop);
        const auto past = [&](std::string_view close) {
            const size_t found = xml.find(close, stop);
            if (found == std::string_view::npos) malformed("a comment or data section does not end");
            return found + close.size();
        };
        if (rest.starts_with("<![CDATA[")) {
            i = past("]]>");
            // The opening mark has 9 characters and the closing one 3, hence 12. The content is
            // added without reading entities, because "&" is plain text in a data section.
            out += xml.substr(stop + 9, i - stop - 12);
        } else if (rest.starts_with("<!--")) {
            i = past("-->");
        } else if (rest.starts_with("<?")) {
            i = past("?>");
        } else {
            i = nextTag(xml, stop)->end;
        }
    }
    return out;
}

std::string withAttribute(const XmlTag& tag, std::string_view attributeName, std::string_view value) {
    std::string text(tag.text);
    if (const auto at = findAttribute(tag.text, attributeName))
        return text.replace(at->at, at->size, xmlEscaped(value));
    // The leading blank parts the new attribute from what stands before it, as tagWellFormed
    // demands.
    std::string attribute = " ";
    attribute.append(attributeName).append("=\"").append(xmlEscaped(value)).append("\"");
    // Goes in before "/>" or ">": <c r="A1"/> with s set to 3 becomes <c r="A1" s="3"/>.
    return text.insert(text.size() - (tag.empty ? 2 : 1), attribute);
}

std::string xmlEscaped(std::string_view text) {
    std::string out;
    // Takes plain text: one pass never escapes its own output again, but text already escaped
    // would change, "&lt;" becoming "&amp;lt;".
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace facetrix::platform
