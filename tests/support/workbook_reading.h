// A workbook as another reader sees it: openpyxl (Debian's python3-openpyxl, through
// tests/support/workbook_cells.py) lists its sheets' page set-up, widths, merges, row
// heights and cells, which the tests compare with what the program meant to write. A
// machine without that reader fails the tests that need it, naming it.
#pragma once

#include "support/command_output.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace facetrix::testing {

struct ReadCell {
    std::string kind;    // "s" text, "n" number, "f" formula, "d" date, "b" truth value
    std::string format;  // its number format
    bool wrap = false;
    double size = 11;  // its font's, in points
    bool bold = false;
    std::string value;
    std::string result;  // a formula's stored result, "None" for none
};

// A cell's reference as row and column from 1.
inline std::pair<int, int> referenceAt(const std::string& ref) {
    int column = 0;
    size_t i = 0;
    for (; i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z'; ++i) column = column * 26 + (ref[i] - 'A' + 1);
    return {std::atoi(ref.c_str() + i), column};
}

struct ReadSheet {
    std::string name;
    std::string orientation, paper;
    bool fitToPage = false;
    std::string fitWidth, fitHeight;
    double margins[4] = {0.7, 0.7, 0.75, 0.75};                               // left, right, top, bottom, in inches
    std::map<int, double> widths;                                             // by column from 1
    std::vector<std::pair<std::pair<int, int>, std::pair<int, int>>> merges;  // first and last cell
    std::map<int, double> heights;                                            // by row from 1
    std::vector<int> breaks;                                                  // a page ends after each row
    std::map<std::pair<int, int>, ReadCell> cells;                            // by row and column from 1

    const ReadCell* at(int row, int column) const {
        const auto it = cells.find({row, column});
        return it == cells.end() ? nullptr : &it->second;
    }
    // The columns a cell covers: its merged range's, else its own.
    std::pair<int, int> columnsOf(int row, int column) const {
        for (const auto& [from, to] : merges)
            if (row >= from.first && row <= to.first && column >= from.second && column <= to.second)
                return {from.second, to.second};
        return {column, column};
    }
};

struct ReadWorkbook {
    std::vector<ReadSheet> sheets;
    std::string failure;  // the reader's complaint, "" when it read the file
};

inline std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) out.push_back(field);
    return out;
}

inline ReadWorkbook readWorkbook(const std::filesystem::path& file) {
    const std::string script = std::string(FACETRIX_SOURCE_DIR) + "/tests/support/workbook_cells.py";
    const std::string out = commandOutput("/usr/bin/python3 '" + script + "' '" + file.string() + "' 2>&1");
    ReadWorkbook book;
    std::istringstream lines(out);
    ReadCell* last = nullptr;
    for (std::string line; std::getline(lines, line);) {
        const auto f = fields(line);
        if (f.empty()) continue;
        if (f[0] == "sheet" && f.size() == 2) {
            book.sheets.push_back({});
            book.sheets.back().name = f[1];
        } else if (book.sheets.empty()) {
            book.failure += line + "\n";
        } else {
            ReadSheet& s = book.sheets.back();
            if (f[0] == "page" && f.size() == 6) {
                s.orientation = f[1];
                s.paper = f[2];
                s.fitToPage = f[3] == "1";
                s.fitWidth = f[4];
                s.fitHeight = f[5];
            } else if (f[0] == "margins" && f.size() == 5) {
                for (int i = 0; i < 4; ++i) s.margins[i] = std::atof(f[static_cast<size_t>(i) + 1].c_str());
            } else if (f[0] == "width" && f.size() == 3) {
                s.widths[referenceAt(f[1] + "1").second] = std::atof(f[2].c_str());
            } else if (f[0] == "merge" && f.size() == 2) {
                const size_t colon = f[1].find(':');
                s.merges.push_back({referenceAt(f[1].substr(0, colon)), referenceAt(f[1].substr(colon + 1))});
            } else if (f[0] == "height" && f.size() == 3) {
                s.heights[std::atoi(f[1].c_str())] = std::atof(f[2].c_str());
            } else if (f[0] == "break" && f.size() == 2) {
                s.breaks.push_back(std::atoi(f[1].c_str()));
            } else if (f[0] == "cell" && f.size() >= 7) {
                last = &s.cells[referenceAt(f[1])];
                *last = {f[2], f[3], f[4] == "1", std::atof(f[5].c_str()), f[6] == "1", f.size() > 7 ? f[7] : "", ""};
            } else if (f[0] == "result" && f.size() == 3 && last) {
                last->result = f[2];
            } else {
                book.failure += line + "\n";
            }
        }
    }
    if (book.sheets.empty() && book.failure.empty()) book.failure = "openpyxl read nothing";
    return book;
}

}  // namespace facetrix::testing
