// The stone-data export window's data export: the grade lines for the scan export, then,
// driven by the template "Template_GIA.xls", the stone as one row of the export workbook
// ("Row") or as further lines for the scan export (any other layout). The lines are
// appended to the scan export only once the workbook is written, so a failed export
// leaves the scan export as it was and a retry does not add a second copy.

#include "common/round_off.h"
#include "export/export_state.h"
#include "export/stone_data_window.h"
#include "input/shown_stone_identity.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/leftover_files.h"
#include "platform/spreadsheet.h"
#include "platform/text_input.h"
#include "platform/workbook_lock.h"
#include "program.h"
#include "vb/failure.h"
#include "vb/number.h"
#include "vb/step.h"
#include "vb/text.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace facetrix {

namespace {

using vb::step;

void information(Program& program, const std::string& text) {
    platform::MessageRequest message;
    message.prompt = text;
    message.icon = platform::MsgBoxIcon::Information;
    program.dialogs().msgBox(message);
}

// An application instance with its open workbook, released without saving when the
// export ends in any way.
struct OpenBook {
    std::unique_ptr<platform::SpreadsheetApp> app;
    platform::Workbook* book = nullptr;
    ~OpenBook() { release(); }
    void release() {
        if (book) {
            step([&] { book->close(false); });
            book = nullptr;
        }
        if (app) {
            step([&] { app->quit(); });
            app.reset();
        }
    }
};

// The scan export as the workbook reads it: "Test.txt" followed by the grade lines not
// yet appended to it, so a template item finds a grade by its key like any scan value.
// A copy in the temporary folder, removed at the end.
constexpr const char* kScanCopyPrefix = "facetrix-export-";
constexpr const char* kScanCopySuffix = ".txt";

class ScanWithGradeLines {
public:
    ScanWithGradeLines(const std::filesystem::path& scan, const std::string& lines) {
        static int count = 0;
        file_ = std::filesystem::temp_directory_path() /
                (kScanCopyPrefix + std::to_string(::getpid()) + "-" + std::to_string(++count) + kScanCopySuffix);
        platform::writeBytes(file_, platform::readBytes(scan) + lines);
    }
    ~ScanWithGradeLines() {
        std::error_code ignored;
        std::filesystem::remove(file_, ignored);
    }
    ScanWithGradeLines(const ScanWithGradeLines&) = delete;
    ScanWithGradeLines& operator=(const ScanWithGradeLines&) = delete;
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

}  // namespace

void removeScanCopiesOfEndedRuns() {
    std::error_code ec;
    const auto folder = std::filesystem::temp_directory_path(ec);
    if (!ec) platform::removeFilesOfEndedProcesses(folder, kScanCopyPrefix, kScanCopySuffix);
}

void removeKilledStoneDataCopies(const Program& program) {
    const auto settings = program.folder.find("QMExportParam.txt");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(settings, ec)) return;
    const std::vector<std::string> lines = platform::readLines(settings);
    if (lines.empty() || vb::Trim(lines.front()).empty()) return;
    platform::removeLeftoverCopiesOf(platform::findIgnoringCase(vb::Trim(lines.front()), "VuvideExport.xls"));
}

void FrmStoneID::ExportData() {
    exportProgress.setValue(1);
    if (!program_.folder.present("Class.mdb")) {
        information(program_, "Class.mdb file not exist");
        return;
    }
    OpenBook templateBook, exportBook;
    // Steps up to the check of the export folder have no handling of their own: the
    // first failure ends the export with its description, and what was opened is released.
    const auto failure = vb::firstFailureEnds([&] {
        GetPolishData();
        const auto testFile = scanExport();
        if (!std::filesystem::exists(testFile))
            throw vb::Failure(vb::ErrorNumber::FileNotFound, "File not found: Test.txt");
        textStream_.str("");
        textStream_.clear();
        // A scan export whose last line has no line break would take the first appended
        // line into its last value: the lines begin on a line of their own.
        if (const std::string scanned = platform::readBytes(testFile);
            !scanned.empty() && scanned.back() != '\n' && scanned.back() != '\r')
            textStream_ << "\r\n";
        SetCutSymData();
        const ScanWithGradeLines withGradeLines(testFile, textStream_.str());
        exportProgress.setValue(2);
        exportProgress.setValue(3);

        // A workbook open in an office suite is left as it is: saving over it would lose
        // what the suite saves next. Nothing of the stone is written then.
        const auto exportFile = platform::findIgnoringCase(vb::Trim(TxtExport.Text()), "VuvideExport.xls");
        if (const auto holder = platform::workbookHolder(exportFile)) {
            information(program_, platform::workbookHeldText(exportFile, *holder));
            return;
        }
        templateBook.app = program_.exports.startSpreadsheet();
        templateBook.book = &templateBook.app->open(program_.folder.find("Template_GIA.xls"));
        exportBook.app = program_.exports.startSpreadsheet();
        exportBook.book = &exportBook.app->open(exportFile);
        platform::Worksheet& layout = templateBook.book->firstSheet();
        platform::Worksheet& sheet = exportBook.book->firstSheet();

        int k = 0;
        while (!layout.cell(2, k + 1).empty()) ++k;
        int j = 1;
        while (!sheet.cell(j, 1).empty()) ++j;

        if (!std::filesystem::is_directory(TxtExport.Text())) {
            information(program_, "Export path is not proper....");
            return;
        }

        const std::string stoneId = txtStoneID.Text(), weight = txtRealWgt.Text();
        const std::string symbol = TXTSYMBOL.Text();
        const bool bookmark = chkbookmark.Value() == 1;
        const auto value = [&](const std::string& key) {
            return GetString("NumericalParameters", key, withGradeLines.file());
        };
        if (CBOFORMAT.Text() == "Row") {
            const auto now = program_.clock().now();
            step([&] { sheet.setText(j, 1, stoneId); });
            step([&] { sheet.setText(j, 2, weight); });
            step([&] { sheet.setDate(j, 3, now); });
            step([&] { sheet.setDate(j, 4, platform::DateTime{1899, 12, 30, now.hour, now.minute, now.second}); });
            if (!bookmark) {
                for (int i = 3; !layout.cell(i, 1).empty(); ++i)
                    step([&] { sheet.setText(j, i + 2, value(layout.cell(i, 1))); });
            }
        } else {
            exportProgress.setValue(4);
            for (int i = 3; !layout.cell(i, 1).empty(); ++i) {
                step([&] {
                    const std::string name = layout.cell(i, 2);
                    const auto field = [&](const std::string& text) {
                        return bookmark ? name + "=" + text + symbol : text + symbol;
                    };
                    std::string text = layout.cell(i, 1);
                    for (int c = 2; c <= k - 1; ++c) {
                        if (text == "***")
                            text = symbol;
                        else if (text == "GIA_STONE_ID")
                            text = field(stoneId);
                        else if (text == "GIA_LENS_NUMBER")
                            continue;  // the window holds no lens number
                        else if (text == "GIS_SYS_NUMBER")
                            text = field(txtSysnumber.Text());
                        else if (text == "GIA_WGT_MESSAGE")
                            text = field("");
                        else if (text == "GIA_REAL_WGT")
                            text = field(weight);
                        else if (text == "GIA_FACETIDENTY" || text == "GIA_SHAPE_NAME" || text == "GIA_SHAPE_NAME1")
                            text = bookmark ? text + "=" + symbol : symbol;
                        else
                            text = field(value(layout.cell(i, c)));
                    }
                    if (!bookmark) {
                        const std::string d = layout.cell(i, 3);
                        if (!(d.empty() || d == "0")) {
                            if (!vb::IsNumeric(d)) return;
                            const double code = vb::Val(d);
                            if (vb::IsNumeric(text) && code > 0) {
                                if (code > 6) return;
                                const auto& pattern = DecimalFormats.at(static_cast<size_t>(vb::CInt(code) - 1));
                                const double rounded =
                                    xPublicVar::RoundOff(vb::Variant(vb::Val(text)), static_cast<int16_t>(code));
                                text = vb::Format(rounded, pattern) + symbol;
                            }
                        }
                    }
                    textStream_ << text << "\r\n";
                });
            }
        }

        // The common end of both layouts: the workbook written (a failure ends the export
        // with its message), then the lines appended to the scan export.
        textStream_ << "\r\n";
        exportBook.book->save();
        exportBook.release();
        templateBook.release();
        std::ofstream scan(testFile, std::ios::binary | std::ios::app);
        scan << textStream_.str();
        if (!scan.flush()) throw vb::Failure(vb::ErrorNumber::FileNotFound, "Cannot write Test.txt");
        scan.close();
        // The grade lines are the stone's own: the export still holds the stone shown.
        exportWrittenForShownStone(program_);
        step([&] { saveSettings(); });
        exportProgress.setValue(5);
        Unload();
    });
    textStream_.str("");
    if (failure) information(program_, *failure);
}

}  // namespace facetrix
