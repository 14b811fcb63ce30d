// The style sheet's number formats, read from its XML and added to it in place.

#include "platform/xlsx_styles.h"

#include "platform/xlsx_xml.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

namespace facetrix::platform {

namespace {

size_t numberOf(const std::optional<std::string>& text) {
    return text ? static_cast<size_t>(std::strtoul(text->c_str(), nullptr, 10)) : 0;
}

const char* const kPlainStyle = "<xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>";

// A style sheet for a workbook that has none: one font, the two fills every sheet needs,
// one border, and the formats and cell styles given (the plain style first).
std::string newStyleSheet(const std::string& formats, size_t formatCount, const std::string& styles,
                          size_t styleCount) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    if (formatCount) xml += "<numFmts count=\"" + std::to_string(formatCount) + "\">" + formats + "</numFmts>";
    xml +=
        "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
        "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
        "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
        "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>";
    xml += "<cellXfs count=\"" + std::to_string(styleCount) + "\">" + styles + "</cellXfs>";
    return xml +
           "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles></styleSheet>";
}

// The place of a child element of the style sheet: its start tag and its end.
struct Child {
    XmlTag start;
    size_t end = 0;
};
std::optional<Child> child(std::string_view xml, std::string_view name) {
    for (auto tag = nextTag(xml, 0); tag; tag = nextTag(xml, tag->end))
        if (tag->name == name && !tag->closing) return Child{*tag, elementEnd(xml, *tag)};
    return std::nullopt;
}

// The list element `name` with `items` added at its end and its count raised by `added`;
// a list the style sheet lacks is made before the first of `before` (else at its end).
void addToList(std::string& xml, std::string_view name, const std::string& items, size_t added,
               std::initializer_list<std::string_view> before) {
    if (!added) return;
    const auto list = child(xml, name);
    if (list && !list->start.empty) {
        // The start tag with its new count is made before the text it reads changes.
        const std::string start =
            withAttribute(list->start, "count", std::to_string(numberOf(list->start.attribute("count")) + added));
        xml.insert(xml.rfind('<', list->end - 1), items);
        xml.replace(list->start.begin, list->start.end - list->start.begin, start);
        return;
    }
    const auto sheet = child(xml, "styleSheet");
    const std::string prefix(sheet ? sheet->start.prefix : std::string_view());
    const std::string made = "<" + prefix + std::string(name) + " count=\"" + std::to_string(added) + "\">" + items +
                             "</" + prefix + std::string(name) + ">";
    if (list) {  // an empty element: <cellXfs count="0"/>
        xml.replace(list->start.begin, list->start.end - list->start.begin, made);
        return;
    }
    size_t at = sheet ? xml.rfind('<', sheet->end - 1) : xml.size();
    for (std::string_view next : before)
        if (const auto found = child(xml, next)) at = std::min(at, found->start.begin);
    if (sheet && at < sheet->start.end) at = sheet->start.end;
    xml.insert(at, made);
}

}  // namespace

bool dateNumberFormat(size_t id, const std::string& code) {
    if (code.empty())
        return (id >= 14 && id <= 22) || (id >= 27 && id <= 36) || (id >= 45 && id <= 47) || (id >= 50 && id <= 58);
    // Letters outside quoted text, escapes and bracketed sections ("[Red]", "[$-409]").
    bool quoted = false;
    int bracket = 0;
    std::string letters;
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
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

XlsxStyles::XlsxStyles(std::optional<std::string> xml) : xml_(std::move(xml)) {
    if (!xml_) {
        cellStyles_.push_back(kPlainStyle);
        cellFormats_.push_back(0);
        plainAdded_ = true;
        return;
    }
    checkWellFormed(*xml_);
    bool inCellStyles = false;
    for (auto tag = nextTag(*xml_, 0); tag; tag = nextTag(*xml_, tag->end)) {
        if (tag->name == "styleSheet") prefix_ = tag->prefix;
        if (tag->name == "cellXfs") inCellStyles = !tag->closing && !tag->empty;
        if (tag->closing) continue;
        if (tag->name == "numFmt")
            codes_[numberOf(tag->attribute("numFmtId"))] = tag->attribute("formatCode").value_or("");
        if (tag->name == "xf" && inCellStyles) {
            const size_t end = elementEnd(*xml_, *tag);
            cellStyles_.push_back(xml_->substr(tag->begin, end - tag->begin));
            cellFormats_.push_back(numberOf(tag->attribute("numFmtId")));
        }
    }
    // A style sheet without cell styles: its cells have the plain one, which a style added
    // to it follows.
    if (cellStyles_.empty()) {
        cellStyles_.push_back(kPlainStyle);
        cellFormats_.push_back(0);
        plainAdded_ = true;
    }
}

XlsxStyles::Format XlsxStyles::format(size_t style) const {
    if (style >= cellFormats_.size()) return {};
    const size_t id = cellFormats_[style];
    const auto own = codes_.find(id);
    return {id, own == codes_.end() ? std::string() : own->second};
}

bool XlsxStyles::showsDate(size_t style) const {
    const Format f = format(style);
    return dateNumberFormat(f.id, f.code);
}

bool XlsxStyles::keepsText(size_t style) const {
    const Format f = format(style);
    return f.code.empty() ? f.id == 49 : f.code == "@";
}

size_t XlsxStyles::withFormat(size_t style, const std::string& code) {
    if (style >= cellStyles_.size()) style = 0;
    const auto known = made_.find({style, code});
    if (known != made_.end()) return known->second;
    size_t id = 0;
    for (const auto& [own, text] : codes_)
        if (text == code) id = own;
    if (!id) {
        id = std::max<size_t>(163, codes_.empty() ? 0 : codes_.rbegin()->first) + 1;
        codes_[id] = code;
        addedFormats_.push_back("<" + prefix_ + "numFmt numFmtId=\"" + std::to_string(id) + "\" formatCode=\"" +
                                xmlEscaped(code) + "\"/>");
    }
    // The base style's element with the new format: its start tag changed, its children kept.
    const std::string& base = cellStyles_[style];
    const auto start = nextTag(base, 0);
    std::string made = base;
    XmlTag tag = *start;
    std::string tagText = withAttribute(tag, "numFmtId", std::to_string(id));
    tag.text = tagText;
    tagText = withAttribute(tag, "applyNumberFormat", "1");
    made.replace(start->begin, start->end - start->begin, tagText);
    const size_t index = cellStyles_.size();
    cellStyles_.push_back(made);
    cellFormats_.push_back(id);
    addedStyles_.push_back(made);
    made_[{style, code}] = index;
    return index;
}

std::optional<std::string> XlsxStyles::changed() const {
    if (addedStyles_.empty()) return std::nullopt;
    std::string formats, styles = plainAdded_ ? kPlainStyle : "";
    for (const auto& f : addedFormats_) formats += f;
    for (const auto& s : addedStyles_) styles += s;
    if (!xml_) return newStyleSheet(formats, addedFormats_.size(), styles, cellStyles_.size());
    std::string xml = *xml_;
    addToList(xml, "cellXfs", styles, addedStyles_.size() + (plainAdded_ ? 1 : 0),
              {"cellStyles", "dxfs", "tableStyles", "colors", "extLst"});
    addToList(xml, "numFmts", formats, addedFormats_.size(),
              {"fonts", "fills", "borders", "cellStyleXfs", "cellXfs", "cellStyles", "dxfs", "tableStyles", "colors",
               "extLst"});
    return xml;
}

}  // namespace facetrix::platform
