// The original language's text functions: positions are 1-based, lengths count
// bytes, and comparing "without regard to case" folds the ASCII letters only.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace facetrix::vb {

inline constexpr std::string_view vbCrLf = "\r\n";
inline constexpr std::string_view vbTab = "\t";

// Each byte with its ASCII letter made small or capital, one look-up per character, as
// names are compared letter case aside all through the program.
namespace detail {
inline constexpr auto kAsciiCase = [](bool upper) {
    std::array<unsigned char, 256> table{};
    for (int c = 0; c < 256; ++c) {
        const bool convert = upper ? (c >= 'a' && c <= 'z') : (c >= 'A' && c <= 'Z');
        table[c] = static_cast<unsigned char>(convert ? c ^ 0x20 : c);
    }
    return table;
};
inline constexpr std::array<unsigned char, 256> kAsciiLower = kAsciiCase(false);
inline constexpr std::array<unsigned char, 256> kAsciiUpper = kAsciiCase(true);
}  // namespace detail
inline unsigned char lowerAsciiByte(char c) { return detail::kAsciiLower[static_cast<unsigned char>(c)]; }
inline char upperAsciiByte(char c) { return static_cast<char>(detail::kAsciiUpper[static_cast<unsigned char>(c)]); }

// How two texts are compared: byte by byte, or without regard to case.
enum class Compare { Binary, Text };

// Removes the blanks (spaces only, as the original) on the left, right or both sides.
std::string LTrim(std::string_view s);
std::string RTrim(std::string_view s);
std::string Trim(std::string_view s);

std::string UCase(std::string_view s);
std::string LCase(std::string_view s);

int Len(std::string_view s);

// Left/Right: the first or last n characters (all of them when n is longer);
// Failure(InvalidProcedureCall) for a negative n.
std::string Left(std::string_view s, int n);
std::string Right(std::string_view s, int n);
// Mid: from the 1-based start, to the end or for length characters; "" when
// start lies beyond the text; Failure(InvalidProcedureCall) for start < 1 or length < 0.
std::string Mid(std::string_view s, int start);
std::string Mid(std::string_view s, int start, int length);

// InStr: the 1-based position of the first find in s at or after start, 0 when
// absent. An empty find is found at start (0 when start lies beyond s); an empty
// s gives 0. Failure(InvalidProcedureCall) for start < 1.
int InStr(std::string_view s, std::string_view find, Compare compare = Compare::Binary);
int InStr(int start, std::string_view s, std::string_view find, Compare compare = Compare::Binary);
// InStrRev: the 1-based position of the last find lying wholly within the first
// start characters (start -1: the whole text); 0 when absent or start lies beyond s.
int InStrRev(std::string_view s, std::string_view find, int start = -1, Compare compare = Compare::Binary);

// Replace: every find (at most count of them; -1 for all) replaced, in the text
// from the 1-based start on: the characters before start are dropped, as the
// original did. An empty find leaves the text as it is.
std::string Replace(std::string_view s, std::string_view find, std::string_view replacement, int start = 1,
                    int count = -1, Compare compare = Compare::Binary);

// Split: the pieces between the delimiters (at most limit pieces, the last one
// holding the rest; -1 for all). An empty text gives no pieces; an empty
// delimiter gives the whole text as one piece.
std::vector<std::string> Split(std::string_view s, std::string_view delimiter = " ", int limit = -1,
                               Compare compare = Compare::Binary);
std::string Join(const std::vector<std::string>& pieces, std::string_view delimiter = " ");

// Space(n): n blanks; String(n, ch): n times the character; negative n fails
// (InvalidProcedureCall).
std::string Space(int n);
std::string String(int n, char ch);

// Chr: the character of a code 0..255; Asc: the code of the first character
// (Failure(InvalidProcedureCall) for an empty text).
std::string Chr(int code);
int Asc(std::string_view s);

// Texts compared without regard to case (ASCII letters folded).
bool equalsNoCase(std::string_view a, std::string_view b);
// <0, 0 or >0 as a sorts before, with or after b without regard to case.
int compareNoCase(std::string_view a, std::string_view b);
// StrComp: -1, 0 or 1.
int StrComp(std::string_view a, std::string_view b, Compare compare = Compare::Binary);

}  // namespace facetrix::vb
