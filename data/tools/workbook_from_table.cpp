// workbook_from_table TABLE TEMPLATE STARTER: builds the stone-data export's workbooks
// from the plain-text table TABLE, written through the program's own workbook layer:
//  - TEMPLATE, the export template: every table line is one sheet row from row 1, its
//    cells separated by "|" and trimmed of blanks; "#" starts a comment line;
//  - STARTER, an export workbook to copy into the export folder: one head row naming
//    the columns the "Row" layout fills (stone id, real weight, date and time, time,
//    then the name in column 2 of each template item from row 3 on).
#include "platform/xlsx_workbook.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::vector<std::string>>;

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

Rows readTable(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    Rows rows;
    std::string line;
    while (std::getline(in, line)) {
        if (trimmed(line).rfind('#', 0) == 0) continue;
        std::vector<std::string> cells;
        for (size_t start = 0;;) {
            const size_t bar = line.find('|', start);
            cells.push_back(trimmed(line.substr(start, bar - start)));
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        rows.push_back(cells);
    }
    return rows;
}

// A fresh workbook holding the rows given.
void writeWorkbook(const fs::path& file, const Rows& rows) {
    std::ofstream(file, std::ios::binary | std::ios::trunc).flush();
    const std::unique_ptr<facetrix::platform::SpreadsheetApp> app(facetrix_new_xlsx_spreadsheet_app());
    auto& book = app->open(file);
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            if (!rows[r][c].empty())
                book.firstSheet().setText(static_cast<int>(r + 1), static_cast<int>(c + 1), rows[r][c]);
    book.close(true);
    app->quit();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: workbook_from_table TABLE TEMPLATE STARTER\n";
        return 2;
    }
    try {
        const Rows rows = readTable(argv[1]);
        writeWorkbook(argv[2], rows);
        std::vector<std::string> head{"STONE ID", "REAL WEIGHT", "DATE AND TIME", "TIME"};
        for (size_t r = 2; r < rows.size() && !rows[r].empty() && !rows[r][0].empty(); ++r)
            head.push_back(rows[r].size() > 1 && !rows[r][1].empty() ? rows[r][1] : rows[r][0]);
        writeWorkbook(argv[3], {head});
    } catch (const std::exception& e) {
        std::cerr << "workbook_from_table: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
