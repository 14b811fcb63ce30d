// The tags of a workbook part's XML, found where they stand in its text, so that a part
// can be changed at a few places and keep every other byte.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace facetrix::platform {

struct XmlTag {
    size_t begin = 0, end = 0;  // from its "<" to just after its ">"
    std::string_view text;      // the whole tag
    std::string_view prefix;    // its namespace prefix with the colon ("x:"), or ""
    std::string_view name;      // its name without the prefix
    bool closing = false;       // </name>
    bool empty = false;         // <name ... />

    // The value of an attribute (by its whole name, "r" or "xml:space"), its entities read.
    std::optional<std::string> attribute(std::string_view attributeName) const;
};

// The first element tag (start, end or empty) at or after `from`; comments, processing
// instructions, declarations and character data are passed over. nullopt at the end, and
// vb::Failure on a tag that does not end.
std::optional<XmlTag> nextTag(std::string_view xml, size_t from);

// vb::Failure unless the text is well-formed XML as far as its tags go: one root element,
// every element ended in order, every attribute a name, "=" and a quoted value.
void checkWellFormed(std::string_view xml);

// The end of the element that `start` opens: just after its end tag (after `start` itself
// when it is empty). vb::Failure when it does not end.
size_t elementEnd(std::string_view xml, const XmlTag& start);

// The tag's text with the attribute set to the value (replaced where the tag has it, else
// added at its end).
std::string withAttribute(const XmlTag& tag, std::string_view attributeName, std::string_view value);

// The character data between two places of the text (tags left out, entities and data
// sections read).
std::string xmlText(std::string_view xml, size_t begin, size_t end);

// Text as XML character data or an attribute value: &, <, >, and the quotes as entities.
std::string xmlEscaped(std::string_view text);

}  // namespace facetrix::platform
