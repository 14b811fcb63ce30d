// A rich text file read back as a word processor reads it, without the program's writer:
// its paragraphs and its tables, each row with its cells' text and whether it is marked as
// its table's heading row (\trhdr, which a word processor repeats at the top of every page
// the table runs onto) and whether it is kept on the page of the next (\keepn in its cells).
// Destinations the text does not show (font table, information,
// pictures, header and footer, "\*" groups) are skipped.
#pragma once

#include <cctype>
#include <string>
#include <vector>

namespace facetrix {

struct RtfRow {
    bool heading = false;
    bool keepWithNext = false;
    std::vector<std::string> cells;
};

struct RtfDocument {
    std::vector<std::string> paragraphs;      // outside tables, in order
    std::vector<std::vector<RtfRow>> tables;  // rows that follow one another form a table
};

namespace rtfread {

inline void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

inline bool skippedDestination(const std::string& word) {
    for (const char* name : {"fonttbl", "colortbl", "stylesheet", "info", "pict", "footer", "header", "footerl",
                             "footerr", "headerl", "headerr"})
        if (word == name) return true;
    return false;
}

}  // namespace rtfread

inline RtfDocument readRtf(const std::string& rtf) {
    RtfDocument doc;
    std::vector<bool> skipping{false};  // per open group
    std::string text;
    RtfRow row;
    bool inTable = false, tableOpen = false, groupStart = false;
    const auto hexValue = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    for (size_t i = 0; i < rtf.size();) {
        const char c = rtf[i];
        if (c == '{') {
            skipping.push_back(skipping.back());
            groupStart = true;
            ++i;
            continue;
        }
        if (c == '}') {
            if (skipping.size() > 1) skipping.pop_back();
            groupStart = false;
            ++i;
            continue;
        }
        const bool first = groupStart;
        groupStart = false;
        if (c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c != '\\') {
            if (!skipping.back()) text += c;
            ++i;
            continue;
        }
        // A control symbol or word.
        ++i;
        if (i >= rtf.size()) break;
        const char s = rtf[i];
        if (s == '\\' || s == '{' || s == '}') {
            if (!skipping.back()) text += s;
            ++i;
            continue;
        }
        if (s == '*') {
            skipping.back() = true;
            ++i;
            continue;
        }
        if (s == '\'') {
            if (!skipping.back() && i + 2 < rtf.size())
                rtfread::appendUtf8(text, static_cast<unsigned>(hexValue(rtf[i + 1]) * 16 + hexValue(rtf[i + 2])));
            i += 3;
            continue;
        }
        std::string word;
        while (i < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[i]))) word += rtf[i++];
        std::string number;
        if (i < rtf.size() && (rtf[i] == '-' || std::isdigit(static_cast<unsigned char>(rtf[i])))) {
            number += rtf[i++];
            while (i < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[i]))) number += rtf[i++];
        }
        if (i < rtf.size() && rtf[i] == ' ') ++i;
        if (word.empty()) {
            ++i;  // another control symbol ("\~", "\-"): not text the tests look for
            continue;
        }
        if (first && rtfread::skippedDestination(word)) skipping.back() = true;
        if (skipping.back()) continue;
        if (word == "u") {
            long code = std::stol(number);
            if (code < 0) code += 65536;
            rtfread::appendUtf8(text, static_cast<unsigned>(code));
            if (i < rtf.size() && rtf[i] != '\\' && rtf[i] != '{' && rtf[i] != '}') ++i;  // the fallback
        } else if (word == "line") {
            text += '\n';
        } else if (word == "tab") {
            text += '\t';
        } else if (word == "trowd") {
            row = RtfRow{};
        } else if (word == "trhdr") {
            row.heading = true;
        } else if (word == "keepn") {
            if (inTable) row.keepWithNext = true;
        } else if (word == "intbl") {
            inTable = true;
        } else if (word == "pard") {
            inTable = false;
        } else if (word == "cell") {
            row.cells.push_back(text);
            text.clear();
        } else if (word == "row") {
            if (!tableOpen) doc.tables.emplace_back();
            tableOpen = true;
            doc.tables.back().push_back(row);
            row = RtfRow{};
            text.clear();
        } else if (word == "par") {
            if (!inTable) {
                doc.paragraphs.push_back(text);
                tableOpen = false;
            }
            text.clear();
        }
    }
    return doc;
}

}  // namespace facetrix
