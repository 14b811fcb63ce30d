// Workbooks in the xlsx form, opened from their package and saved into it in place: the
// cells the program writes change in the first sheet's XML, and the rest of the workbook
// stays as it was (texts, numbers, formulas, formats, further sheets) but for the formulas'
// stored results, left for the reader to calculate anew.

#include "platform/xlsx_workbook.h"

#include "platform/fs.h"
#include "platform/plain_file.h"
#include "platform/xlsx_package.h"
#include "platform/xlsx_parts.h"
#include "platform/xlsx_sheet.h"
#include "platform/xlsx_styles.h"
#include "vb/failure.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>
#include <xlsxwriter.h>

namespace facetrix::platform {

namespace {

namespace fs = std::filesystem;

constexpr int kRows = 1048576, kColumns = 16384;

[[noreturn]] void fail(const std::string& message) { throw vb::Failure(vb::ErrorNumber::FileNotFound, message); }

bool oldBinaryWorkbook(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char head[4] = {};
    in.read(head, 4);
    return in && static_cast<unsigned char>(head[0]) == 0xD0 && static_cast<unsigned char>(head[1]) == 0xCF &&
           static_cast<unsigned char>(head[2]) == 0x11 && static_cast<unsigned char>(head[3]) == 0xE0;
}

// A new workbook of one empty sheet, for an empty file.
void writeBlankWorkbook(const fs::path& file) {
    lxw_workbook* book = workbook_new(file.string().c_str());
    if (!book || !workbook_add_worksheet(book, nullptr) || workbook_close(book) != LXW_NO_ERROR)
        fail("Cannot write the workbook '" + file.string() + "'");
}

// The workbook as opened: its package's parts, the first sheet's cells and style sheet.
struct Opened {
    explicit Opened(const fs::path& file)
        : package(file),
          parts(findParts(package)),
          styles(parts.styles.empty() ? std::nullopt : package.part(parts.styles)),
          sheet(*package.part(parts.firstSheet)) {}
    XlsxPackage package;
    XlsxParts parts;
    XlsxStyles styles;
    XlsxSheet sheet;
};

std::unique_ptr<Opened> openWorkbook(const fs::path& file) {
    const std::string leftAlone = ": it was left as it is.";
    // A folder, pipe or device in its place is not opened in a way that waits.
    if (const auto refusal = plainFileRefusal(file)) fail(*refusal + " It was left as it is.");
    if (oldBinaryWorkbook(file))
        fail("The workbook '" + file.string() +
             "' is in the old binary Excel form (97-2003), which the export cannot keep whole" + leftAlone +
             " Save it as an Excel workbook (.xlsx content) and export again.");
    try {
        return std::make_unique<Opened>(file);
    } catch (const std::exception& e) {
        fail("The workbook '" + file.string() + "' cannot be read (" + e.what() + ")" + leftAlone);
    }
}

class XlsxBook final : public Workbook, public Worksheet {
public:
    explicit XlsxBook(fs::path file) : file_(std::move(file)) {
        std::error_code ec;
        if (!fs::is_regular_file(file_, ec)) fail("Cannot open the workbook '" + file_.string() + "'");
        if (fs::file_size(file_, ec) == 0) return;
        opened_ = openWorkbook(file_);
        try {
            const auto strings = opened_->parts.sharedStrings.empty()
                                     ? std::vector<std::string>()
                                     : sharedStrings(opened_->package.part(opened_->parts.sharedStrings).value_or(""));
            values_ = opened_->sheet.values(strings, opened_->styles);
        } catch (const std::exception& e) {
            fail("The workbook '" + file_.string() + "' cannot be read (" + e.what() + "): it was left as it is.");
        }
    }

    Worksheet& firstSheet() override { return *this; }
    void save() override {
        if (writes_.empty()) return;
        // Whole or not at all: a failure, or a run cut short, leaves the workbook as it was.
        writeWhole(file_, [&](const fs::path& to) { write(to); });
        // What is saved is the workbook from now on.
        writes_.clear();
        opened_ = openWorkbook(file_);
    }
    void close(bool saveChanges) override {
        if (saveChanges) save();
    }

    std::string cell(int row, int column) const override {
        const auto it = values_.find({row, column});
        return it == values_.end() ? std::string() : it->second;
    }
    void setText(int row, int column, const std::string& text) override {
        check(row, column);
        writes_[{row, column}] = {false, text, {}};
        if (text.empty())
            values_.erase({row, column});
        else
            values_[{row, column}] = text;
    }
    void setDate(int row, int column, const DateTime& t) override {
        check(row, column);
        writes_[{row, column}] = {true, {}, t};
        values_[{row, column}] = dateText(t);
    }

private:
    void check(int row, int column) const {
        if (row < 1 || column < 1 || row > kRows || column > kColumns)
            throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall, "No such cell");
        if (opened_ && opened_->sheet.sharedFormula({row, column}))
            throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall,
                              "The cell " + cellReference({row, column}) + " of the workbook '" + file_.string() +
                                  "' holds a formula it shares with other cells: it was left as it is");
    }
    // The workbook with the cells written, as a package at `to`.
    void write(const fs::path& to) const {
        if (opened_) return writeInto(*opened_, to);
        // An empty file becomes a workbook of one sheet that holds the cells written.
        const fs::path blank = to.string() + ".blank";
        struct Removed {
            const fs::path& file;
            ~Removed() {
                std::error_code ignored;
                fs::remove(file, ignored);
            }
        } removed{blank};
        writeBlankWorkbook(blank);
        writeInto(*openWorkbook(blank), to);
    }
    void writeInto(const Opened& book, const fs::path& to) const {
        XlsxStyles styles = book.styles;
        bool formulaReplaced = false;
        std::map<std::string, std::string> changed;
        std::vector<std::string> removed;
        changed[book.parts.firstSheet] = book.sheet.written(writes_, styles, formulaReplaced);
        completeChanges(book.package, book.parts, styles.changed().value_or(""), formulaReplaced, changed, removed);
        book.package.writeCopy(to, changed, removed);
    }

    fs::path file_;
    std::unique_ptr<Opened> opened_;
    std::map<CellAddress, std::string> values_;
    CellWrites writes_;
};

class XlsxApp final : public SpreadsheetApp {
public:
    Workbook& open(const fs::path& file) override {
        book_ = std::make_unique<XlsxBook>(file);
        return *book_;
    }
    void quit() override { book_.reset(); }

private:
    std::unique_ptr<XlsxBook> book_;
};

}  // namespace

bool spreadsheetNumber(const std::string& text, double& value) {
    if (text.empty() || text.find_first_of(" \t\r\nxXnN") != std::string::npos) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

}  // namespace facetrix::platform

extern "C" facetrix::platform::SpreadsheetApp* facetrix_new_xlsx_spreadsheet_app() {
    return new facetrix::platform::XlsxApp();
}
