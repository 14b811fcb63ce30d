// Text functions of the original language over byte texts: trimming, case,
// cutting, searching, replacing and splitting.

#include "vb/text.h"

#include "vb/failure.h"

#include <algorithm>

namespace facetrix::vb {

namespace {

// Cuts, searches, compares and rebuilds byte texts, with 1-based positions at the interface and
// 0-based offsets inside. Each search runs through one comparison at a fixed offset: InStr,
// Replace and Split reach it by a forward scan, InStrRev by its own backward one. Arguments out of
// range are refused before they are cast to an unsigned size, where a negative number would turn
// into a huge one. Results are fresh strings, so no caller depends on the lifetime of the view
// passed in.
[[noreturn]] void invalidCall() {
    throw Failure(ErrorNumber::InvalidProcedureCall, "Invalid procedure call or argument");
}

char fold(char c) { return static_cast<char>(lowerAsciiByte(c)); }

// The caller must ensure at + find.size() <= s.size(): the folding loop indexes s without a bounds
// check.
bool sameAt(std::string_view s, std::size_t at, std::string_view find, Compare compare) {
    if (compare == Compare::Binary) return s.compare(at, find.size(), find) == 0;
    for (std::size_t i = 0; i < find.size(); ++i)
        if (fold(s[at + i]) != fold(find[i])) return false;
    return true;
}

// 0-based position of the first find at or after from, npos when absent.
std::size_t findFrom(std::string_view s, std::string_view find, std::size_t from, Compare compare) {
    if (find.size() > s.size()) return std::string_view::npos;
    // The bound is tested before each comparison, so a from near or past the end simply gives
    // npos.
    for (std::size_t at = from; at + find.size() <= s.size(); ++at)
        if (sameAt(s, at, find, compare)) return at;
    return std::string_view::npos;
}

}  // namespace

std::string LTrim(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    // An all-blank text has no first character to keep, and substr(npos) would throw, hence the
    // separate empty result.
    return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

std::string RTrim(std::string_view s) {
    const auto last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(s.substr(0, last + 1));
}

std::string Trim(std::string_view s) { return LTrim(RTrim(s)); }

std::string UCase(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string LCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = fold(c);
    return out;
}

int Len(std::string_view s) { return static_cast<int>(s.size()); }

std::string Left(std::string_view s, int n) {
    if (n < 0) invalidCall();
    return std::string(s.substr(0, static_cast<std::size_t>(n)));
}

std::string Right(std::string_view s, int n) {
    if (n < 0) invalidCall();
    // Capping at the size keeps the subtraction below from wrapping when n is longer than the
    // text.
    const std::size_t count = std::min(s.size(), static_cast<std::size_t>(n));
    return std::string(s.substr(s.size() - count));
}

std::string Mid(std::string_view s, int start) {
    if (start < 1) invalidCall();
    if (static_cast<std::size_t>(start) > s.size()) return {};
    return std::string(s.substr(static_cast<std::size_t>(start) - 1));
}

std::string Mid(std::string_view s, int start, int length) {
    if (length < 0) invalidCall();
    // Left copies out of the temporary that Mid returns before that temporary dies. A start below
    // 1 is refused inside that inner Mid.
    return Left(Mid(s, start), length);
}

int InStr(std::string_view s, std::string_view find, Compare compare) { return InStr(1, s, find, compare); }

int InStr(int start, std::string_view s, std::string_view find, Compare compare) {
    if (start < 1) invalidCall();
    // Tested before the empty find, so an empty find in an empty text gives 0, not start.
    if (s.empty() || static_cast<std::size_t>(start) > s.size()) return 0;
    if (find.empty()) return start;
    // The scan starts at an offset but reports positions in the whole text: InStr(3, "abcabc",
    // "b") scans from offset 2, hits offset 4 and returns 5.
    const auto at = findFrom(s, find, static_cast<std::size_t>(start) - 1, compare);
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

int InStrRev(std::string_view s, std::string_view find, int start, Compare compare) {
    if (start == 0 || start < -1) invalidCall();
    if (s.empty()) return 0;
    if (start == -1) start = Len(s);
    if (static_cast<std::size_t>(start) > s.size()) return 0;
    if (find.empty()) return start;
    if (find.size() > static_cast<std::size_t>(start)) return 0;
    // The decrement happens in the test, so offset 0 is still tried and the unsigned counter is
    // not used after it wraps. For "abcabc", "bc" and start 5, the offsets tried are 3, 2 and 1,
    // giving 2.
    for (std::size_t at = static_cast<std::size_t>(start) - find.size() + 1; at-- > 0;)
        if (sameAt(s, at, find, compare)) return static_cast<int>(at) + 1;
    return 0;
}

std::string Replace(std::string_view s, std::string_view find, std::string_view replacement, int start, int count,
                    Compare compare) {
    if (start < 1 || count < -1) invalidCall();
    if (static_cast<std::size_t>(start) > s.size()) return {};
    const std::string_view rest = s.substr(static_cast<std::size_t>(start) - 1);
    if (find.empty()) return std::string(rest);
    std::string out;
    std::size_t from = 0;
    for (int done = 0; count == -1 || done < count; ++done) {
        const auto at = findFrom(rest, find, from, compare);
        if (at == std::string_view::npos) break;
        out.append(rest, from, at - from);
        out += replacement;
        // Scanning resumes behind the match in the source, so matches don't overlap and inserted
        // text is not searched again: "aaa" with "aa" replaced by "b" gives "ba".
        from = at + find.size();
    }
    out.append(rest.substr(from));
    return out;
}

std::vector<std::string> Split(std::string_view s, std::string_view delimiter, int limit, Compare compare) {
    if (limit < -1) invalidCall();
    std::vector<std::string> pieces;
    if (s.empty() || limit == 0) return pieces;
    if (delimiter.empty()) {
        pieces.emplace_back(s);
        return pieces;
    }
    std::size_t from = 0;
    // Stops one piece short of the limit, because the remainder is added after the loop: "a,b,c"
    // with limit 2 gives "a" and "b,c".
    while (limit == -1 || static_cast<int>(pieces.size()) < limit - 1) {
        const auto at = findFrom(s, delimiter, from, compare);
        if (at == std::string_view::npos) break;
        pieces.emplace_back(s.substr(from, at - from));
        from = at + delimiter.size();
    }
    // Added even when nothing is left, so "a," yields "a" and an empty piece.
    pieces.emplace_back(s.substr(from));
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view delimiter) {
    std::string out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) out += delimiter;
        out += pieces[i];
    }
    return out;
}

std::string Space(int n) { return String(n, ' '); }

std::string String(int n, char ch) {
    if (n < 0) invalidCall();
    return std::string(static_cast<std::size_t>(n), ch);
}

std::string Chr(int code) {
    if (code < 0 || code > 255) invalidCall();
    return std::string(1, static_cast<char>(code));
}

int Asc(std::string_view s) {
    if (s.empty()) invalidCall();
    // Through unsigned char, so bytes above 127 give 128 to 255 even where char is signed.
    return static_cast<unsigned char>(s.front());
}

bool equalsNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && compareNoCase(a, b) == 0; }

int compareNoCase(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char x = lowerAsciiByte(a[i]);
        const unsigned char y = lowerAsciiByte(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    // Equal up to the shorter length, so the shorter text sorts first: "ab" before "ABC".
    return a.size() < b.size() ? -1 : 1;
}

int StrComp(std::string_view a, std::string_view b, Compare compare) {
    if (compare == Compare::Text) return compareNoCase(a, b);
    // compare promises only a sign, which the next line narrows to -1, 0 or 1.
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace facetrix::vb
