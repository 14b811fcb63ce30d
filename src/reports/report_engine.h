// The report engine: opens a report file of the "Report" folder into a report object,
// reads its data from the reports database on a read-only connection (the after-open
// call), lays it out, prints it and exports it to a disk file as PDF, rich text, Word
// (rich text content) or an Excel workbook (.xlsx content, written with libxlsxwriter).
// Get the program's engine with reportEngine(program) (reports/report_engine_access.h).
#pragma once

#include "reports/report_content.h"
#include "reports/report_definition.h"
#include "reports/report_renderer.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace facetrix::db {
class DeferredRead;
}

namespace facetrix::reports {

// Export destination and format codes.
inline constexpr int crEDTDiskFile = 1;
inline constexpr int crEFTWordForWindows = 14;
inline constexpr int crEFTPortableDocFormat = 31;
inline constexpr int crEFTRichText = 35;
inline constexpr int crEFTExcel = 36;

// The report's export options; each format's own flag is set true with its format.
struct ExportOptions {
    int DestinationType = 0;
    int FormatType = 0;
    bool WordFlag = false;
    bool RichTextFlag = false;
    bool ExcelFlag = false;
    bool PdfFlag = false;
    std::string DiskFileName;
};

// What the engine needs of the program.
struct ReportEngineContext {
    std::filesystem::path programFolder;
    std::filesystem::path reportsDatabase;  // "Reports.mdb" beside the program
    // What draws (asked at each use); none: PDF, pictures and printing fail.
    std::function<ReportRenderer*()> renderer;
    // The stone id that names the PDF written in place of a print when no printer is installed.
    std::function<std::string()> stoneId;
    // Tells the operator where that PDF went.
    std::function<void(const std::string&)> tell;
    // Called before the print dialog waits for the operator.
    std::function<void()> beforeDialog;
    // The date a report's {date} field shows; today's date as dd.mm.yyyy when not set.
    std::function<std::string()> today;
};

class Report {
public:
    Report(std::filesystem::path path, ReportDefinition definition, std::shared_ptr<const ReportEngineContext> context);

    const std::filesystem::path& path() const { return path_; }
    const ReportDefinition& definition() const { return *definition_; }

    // The after-open call: reads the report's data from the reports database (read-only).
    // Fails (vb::Failure) when the database or a query cannot be read.
    void AfterOpen();
    // The after-open call put off: the data is read at its first use (content, pages,
    // print, export), as the reports database stood at this call and with this day's
    // date, however the database changed in between (db::DeferredRead).
    void AfterOpenWhenWanted();
    // The data of the last after-open call (read now when none was made).
    const ReportContent& content();
    // The pages laid out from the content.
    const LaidOutReport& pages();
    // The definition and content for work off the window thread (they never change once made).
    std::shared_ptr<const ReportDefinition> sharedDefinition() const;
    std::shared_ptr<const ReportContent> sharedContent();

    // Prints; promptUser false: on the default printer without a dialog. With no printer
    // installed and no dialog, writes "Printed/<stone id>.pdf" in the program folder (with
    // "(n)" before ".pdf" when that file exists), says where, and returns that file; a stone
    // id that is not a plain file name fails. With the dialog and no printer, the dialog
    // offers that file as its PDF target; the file is returned when it was written.
    // Fails (vb::Failure) when nothing can draw.
    std::optional<std::filesystem::path> PrintOut(bool promptUser);

    ExportOptions& exportOptions() { return options_; }
    // Writes the file the export options name, without asking; only the disk-file
    // destination is known. Fails (vb::Failure) on an unknown destination or format or a
    // file that cannot be written.
    void Export(bool promptUser);

private:
    // "Printed/<stone id>.pdf" or the first free "(n)" name of it, its folder made.
    std::filesystem::path unprintedPdfTarget() const;

    std::filesystem::path path_;
    std::shared_ptr<const ReportDefinition> definition_;
    std::shared_ptr<const ReportEngineContext> context_;
    std::shared_ptr<ReportContent> content_;
    // The read put off by AfterOpenWhenWanted, and the date it shows.
    std::shared_ptr<db::DeferredRead> pendingRead_;
    std::string pendingToday_;
    std::shared_ptr<LaidOutReport> pages_;
    ExportOptions options_;
};

class ReportEngine {
public:
    explicit ReportEngine(ReportEngineContext context);
    // Opens a report file (open mode 1); a missing or unreadable file fails (vb::Failure).
    std::shared_ptr<Report> OpenReport(const std::string& path, int openMode = 1);
    const ReportEngineContext& context() const { return *context_; }

private:
    std::shared_ptr<const ReportEngineContext> context_;
};

// The context's renderer; fails (vb::Failure) when there is none.
ReportRenderer& rendererOf(const ReportEngineContext& context);

// Whether a text can name a file inside a folder: not empty, not "." or "..", and
// without a folder separator, a drive colon or a control character.
bool isPlainFileName(const std::string& name);

// The first of folder/base + ext, folder/base(1) + ext, folder/base(2) + ext, ... that
// does not exist.
std::filesystem::path firstFreeFileName(const std::filesystem::path& folder, const std::string& base,
                                        const std::string& ext);

}  // namespace facetrix::reports
