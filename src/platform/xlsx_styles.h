// The number formats of a workbook's style sheet: which cell style shows a date or time,
// which keeps what is typed as text ("@"), and new styles made from a cell's own style
// with another number format, added at the end so the styles in use keep their numbers.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace facetrix::platform {

// Whether a number format shows a date or a time: a built-in format of dates and times, or
// a format that names a year, month, day, hour or second outside quoted text.
bool dateNumberFormat(size_t id, const std::string& code);

class XlsxStyles {
public:
    // From the style sheet's XML; nullopt for a workbook without one (every cell then has
    // the general format).
    explicit XlsxStyles(std::optional<std::string> xml);

    bool showsDate(size_t style) const;
    bool keepsText(size_t style) const;  // its format is "@"

    // A style like `style` (its font, fill, border and alignment) with the number format
    // `code`; the same one for the same request. Adds to the style sheet.
    size_t withFormat(size_t style, const std::string& code);

    // The style sheet's XML with the styles added; nullopt when none was added.
    std::optional<std::string> changed() const;

private:
    struct Format {
        size_t id = 0;
        std::string code;  // "" for a built-in format
    };
    Format format(size_t style) const;

    std::optional<std::string> xml_;
    std::string prefix_;                     // of the style sheet's elements ("x:"), or ""
    std::map<size_t, std::string> codes_;    // the workbook's own formats by identifier
    std::vector<std::string> cellStyles_;    // each <xf> of <cellXfs>, as its tag's text
    std::vector<size_t> cellFormats_;        // the format identifier of each of them
    std::vector<std::string> addedFormats_;  // <numFmt> tags to add
    std::vector<std::string> addedStyles_;   // <xf> tags to add
    std::map<std::pair<size_t, std::string>, size_t> made_;
    bool plainAdded_ = false;  // the plain style is the first to add: the sheet had none
};

}  // namespace facetrix::platform
