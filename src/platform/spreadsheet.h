// Spreadsheet automation as the stone-data export drives it: an application instance
// that opens a workbook by path, the workbook's first sheet with cells read and written
// by row and column (from 1), saving, closing and quitting.
#pragma once

#include "platform/clock.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace facetrix::platform {

class Worksheet {
public:
    virtual ~Worksheet() = default;
    // The cell's value as text; "" for an empty cell.
    virtual std::string cell(int row, int column) const = 0;
    virtual void setText(int row, int column, const std::string& text) = 0;
    virtual void setDate(int row, int column, const DateTime& value) = 0;
};

class Workbook {
public:
    virtual ~Workbook() = default;
    virtual Worksheet& firstSheet() = 0;
    virtual void save() = 0;
    virtual void close(bool saveChanges) = 0;
};

class SpreadsheetApp {
public:
    virtual ~SpreadsheetApp() = default;
    // Opens an existing workbook; a failure when it cannot be opened.
    virtual Workbook& open(const std::filesystem::path& file) = 0;
    virtual void quit() = 0;
};

// Starts an application instance; a vb::Failure when none can be started.
using SpreadsheetStarter = std::function<std::unique_ptr<SpreadsheetApp>()>;

}  // namespace facetrix::platform
