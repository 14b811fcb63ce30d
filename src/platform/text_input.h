// Sequential reading of the program's plain text files: whole lines, and the
// comma-delimited items of the platform's list input.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace facetrix::platform {

// Whether a line feed that does not follow a carriage return ends a line.
// The platform's own line input ends lines at CR LF and at a lone CR only;
// files written on Linux end them with LF alone.
enum class LoneLineFeed { EndsLine, StaysInLine };

// The lines of a text file without their line ends. A final line end does not
// start another line; an empty line in between gives an empty text.
// vb::Failure(FileNotFound) when the file cannot be opened.
std::vector<std::string> readLines(const std::filesystem::path& file, LoneLineFeed loneLf = LoneLineFeed::EndsLine);

// The platform's list input over one file: an item ends at a comma or a line end
// (CR LF, LF or a lone CR); blanks at its start are skipped and blanks at its end
// do not count; an item that starts with a double quote runs to the next double
// quote, may hold commas and line ends, and loses its quotes (anything after the
// closing quote up to the delimiter is dropped). An empty line gives an empty
// item. Numbers come back as their text.
class ListInput {
public:
    // vb::Failure(FileNotFound) when the file cannot be opened.
    explicit ListInput(const std::filesystem::path& file);
    static ListInput fromText(std::string text);

    // End of file: no character left to read.
    bool atEnd() const { return pos_ >= text_.size(); }
    // The next item; reading past the end fails (vb::Failure, "Input past end of file").
    std::string next();
    // The next number in the free format of numeric input: the commas, blanks and line
    // ends before it are skipped and it ends at the next of them. Past the last number
    // it fails as next() does.
    std::string nextNumber();

private:
    ListInput() = default;
    std::string text_;
    std::size_t pos_ = 0;
};

// Every item of a file, read as ListInput reads them.
std::vector<std::string> readListItems(const std::filesystem::path& file);

}  // namespace facetrix::platform
