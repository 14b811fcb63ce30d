// Finding the line ends of a text from left to right: CR and LF are each searched with
// memchr once per stretch, so the text is scanned about once whatever its line ends.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace facetrix::platform {

class LineEnds {
public:
    explicit LineEnds(std::string_view text) : text_(text) {}

    // The place of the first CR, or with lineFeedsToo of the first CR or LF, at or after
    // from (never before the place asked last); the text's size for none.
    std::size_t next(std::size_t from, bool lineFeedsToo = true) {
        const std::size_t cr = nextOf(cr_, '\r', from);
        return lineFeedsToo ? std::min(cr, nextOf(lf_, '\n', from)) : cr;
    }

private:
    static constexpr std::size_t kUnsearched = static_cast<std::size_t>(-1);

    std::size_t nextOf(std::size_t& at, char c, std::size_t from) {
        if (at == kUnsearched || at < from) {
            const void* found =
                from < text_.size() ? std::memchr(text_.data() + from, c, text_.size() - from) : nullptr;
            at = found ? static_cast<std::size_t>(static_cast<const char*>(found) - text_.data()) : text_.size();
        }
        return at;
    }

    std::string_view text_;
    std::size_t cr_ = kUnsearched;
    std::size_t lf_ = kUnsearched;
};

}  // namespace facetrix::platform
