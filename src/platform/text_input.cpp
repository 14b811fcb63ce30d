// Line input and list input over the program's text files, read whole into
// memory (the files are small) and cut the way the platform's readers cut them.

#include "platform/text_input.h"

#include "platform/line_ends.h"
#include "platform/plain_file.h"
#include "vb/failure.h"

#include <string_view>

namespace facetrix::platform {
namespace {

// Raised by both next() and nextNumber(), so a caller meets the same error whichever of them runs
// out.
constexpr auto InputPastEndOfFile = static_cast<vb::ErrorNumber>(62);

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::vector<std::string> readLines(const std::filesystem::path& file, LoneLineFeed loneLf) {
    const std::string text = readPlainFile(file, kLargestTextFile);
    const bool lfEnds = loneLf == LoneLineFeed::EndsLine;
    std::vector<std::string> lines;
    const std::string_view all = text;
    LineEnds lineEnds(all);
    std::size_t i = 0;
    while (i < all.size()) {
        const std::size_t end = lineEnds.next(i, lfEnds);
        // A text that ends in a line end never comes here: after "a\n" i equals the size and the
        // loop stops, so no empty line is added.
        if (end == all.size()) {  // the last line, without its end
            lines.emplace_back(all.substr(i));
            break;
        }
        lines.emplace_back(all.substr(i, end - i));
        i = end + 1;
        // The LF is taken with its CR even when lone line feeds stay in the line. For "a\r\nb",
        // end is 1 and i goes to 2, then to 3, where "b" starts.
        if (all[end] == '\r' && i < all.size() && all[i] == '\n') ++i;  // CR LF counts once
    }
    return lines;
}

ListInput::ListInput(const std::filesystem::path& file) : text_(readPlainFile(file, kLargestTextFile)) {}

ListInput ListInput::fromText(std::string text) {
    ListInput input;
    input.text_ = std::move(text);
    return input;
}

std::string ListInput::next() {
    if (atEnd()) throw vb::Failure(InputPastEndOfFile, "Input past end of file");
    const std::size_t size = text_.size();
    while (pos_ < size && isBlank(text_[pos_])) ++pos_;

    std::string item;
    if (pos_ < size && text_[pos_] == '"') {
        const std::size_t close = text_.find('"', pos_ + 1);
        // A quote that is never closed takes the rest of the text as its item.
        const std::size_t end = close == std::string::npos ? size : close;
        item = text_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = end == size ? size : end + 1;
        while (pos_ < size && text_[pos_] != ',' && text_[pos_] != '\r' && text_[pos_] != '\n') ++pos_;
    } else {
        const std::size_t start = pos_;
        while (pos_ < size && text_[pos_] != ',' && text_[pos_] != '\r' && text_[pos_] != '\n') ++pos_;
        // Trimming works on a copy of the position, because pos_ has to stay on the delimiter for
        // the step that consumes it. An item of blanks only becomes "".
        std::size_t end = pos_;
        while (end > start && isBlank(text_[end - 1])) --end;
        item = text_.substr(start, end - start);
    }
    // Consume the delimiter: a comma, or one line end (CR LF counts once).
    if (pos_ < size) {
        if (text_[pos_] == '\r' && pos_ + 1 < size && text_[pos_ + 1] == '\n')
            pos_ += 2;
        else
            ++pos_;
    }
    return item;
}

// Stops on the separator after the number without consuming it: after "1" in "1,2", a call of
// next() would return an empty item for the comma. With only separators left, atEnd() is still
// false but this fails.
std::string ListInput::nextNumber() {
    const auto separator = [](char c) { return c == ',' || c == '\r' || c == '\n' || isBlank(c); };
    while (pos_ < text_.size() && separator(text_[pos_])) ++pos_;
    if (atEnd()) throw vb::Failure(InputPastEndOfFile, "Input past end of file");
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !separator(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
}

std::vector<std::string> readListItems(const std::filesystem::path& file) {
    ListInput input(file);
    // "a,,b\n" gives "a", "" and "b"; an empty file gives no items.
    std::vector<std::string> items;
    while (!input.atEnd()) items.push_back(input.next());
    return items;
}

}  // namespace facetrix::platform
