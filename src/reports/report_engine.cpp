// The report engine: opening report files, reading their data, printing and exporting.

#include "reports/report_engine.h"

#include "platform/db/deferred_read.h"
#include "platform/fs.h"
#include "platform/plain_file.h"
#include "reports/report_data.h"
#include "reports/report_writers.h"
#include "vb/failure.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <optional>
#include <unistd.h>

namespace facetrix::reports {
namespace {

// Turns a report file into a Report and carries it to paper or disk. OpenReport only parses the
// definition; the data is read later, by AfterOpen or at the first use of the content. Definition
// and database give the content, the content gives the pages, and the report caches both until the
// next after-open call. Printing and PDF take the pages and need a renderer, while the rich text
// and workbook writers take the content directly and do without one.
std::string systemDate() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%d.%m.%Y", &local);
    return text;
}

}  // namespace

// Asks the callback anew on each call, so a renderer that turns up later is found; an unset
// callback and one giving null fail alike.
ReportRenderer& rendererOf(const ReportEngineContext& context) {
    ReportRenderer* r = context.renderer ? context.renderer() : nullptr;
    if (!r) throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall, "This run of the program cannot draw reports");
    return *r;
}

bool isPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The bytes are compared unsigned: as signed values, those of non-ASCII letters could be
    // negative, fall below 32 and be refused.
    for (const unsigned char c : name)
        if (c < 32 || c == '/' || c == '\\' || c == ':') return false;
    return true;
}

// With A12.pdf and A12(1).pdf present, the loop stops at n = 2 and gives A12(2).pdf. The name is
// only looked up, not reserved, so the caller should write it soon.
std::filesystem::path firstFreeFileName(const std::filesystem::path& folder, const std::string& base,
                                        const std::string& ext) {
    std::filesystem::path candidate = folder / (base + ext);
    for (int n = 1; std::filesystem::exists(candidate); ++n)
        candidate = folder / (base + "(" + std::to_string(n) + ")" + ext);
    return candidate;
}

Report::Report(std::filesystem::path path, ReportDefinition definition,
               std::shared_ptr<const ReportEngineContext> context)
    : path_(std::move(path)),
      definition_(std::make_shared<const ReportDefinition>(std::move(definition))),
      context_(std::move(context)) {}

// Drops a read still put off, then reads at once. When the read fails, content and pages already
// there both stay, so they still match each other.
void Report::AfterOpen() {
    pendingRead_.reset();
    const std::string today = context_->today ? context_->today() : systemDate();
    content_ = std::make_shared<ReportContent>(readContent(*definition_, context_->reportsDatabase, today));
    pages_.reset();
}

void Report::AfterOpenWhenWanted() {
    // The date is fixed now, not at the read: a report opened before midnight and first drawn
    // after it still shows the day it was opened.
    pendingToday_ = context_->today ? context_->today() : systemDate();
    pendingRead_ = std::make_shared<db::DeferredRead>(context_->reportsDatabase);
    // content() looks at content_ first, so old content left here would hide the read put off.
    content_.reset();
    pages_.reset();
}

const ReportContent& Report::content() {
    if (content_) return *content_;
    if (!pendingRead_) {
        AfterOpen();
        return *content_;
    }
    // Taken once: after a read that failed, the next use reads the database anew.
    const auto read = std::move(pendingRead_);
    content_ = std::make_shared<ReportContent>(readContent(*definition_, *read, pendingToday_));
    return *content_;
}

std::shared_ptr<const ReportDefinition> Report::sharedDefinition() const { return definition_; }

// A later after-open call puts a new object in content_ instead of changing this one, so a holder
// on another thread keeps what it was given.
std::shared_ptr<const ReportContent> Report::sharedContent() {
    content();
    return content_;
}

// Without a renderer the text widths are estimated, so the layout itself needs none. The pages are
// kept until an after-open call drops them.
const LaidOutReport& Report::pages() {
    if (!pages_) {
        ReportRenderer* renderer = context_->renderer ? context_->renderer() : nullptr;
        pages_ = std::make_shared<LaidOutReport>(
            layOut(*definition_, content(), renderer ? renderer->measure() : TextMeasure(estimatedTextWidth)));
    }
    return *pages_;
}

std::filesystem::path Report::unprintedPdfTarget() const {
    // Without a callback the id is "-", which passes as a plain name and gives "-.pdf".
    const std::string id = context_->stoneId ? context_->stoneId() : std::string("-");
    if (!isPlainFileName(id)) {
        // The readers give NULs for an empty value: the message shows what the grader typed.
        std::string shown = id;
        std::erase(shown, '\0');
        throw vb::Failure(vb::ErrorNumber::FileNotFound, shown.empty()
                                                             ? "The stone id is empty: it cannot name a file"
                                                             : "The stone id \"" + shown + "\" cannot name a file");
    }
    const std::filesystem::path folder = platform::findIgnoringCase(context_->programFolder, "Printed");
    std::filesystem::create_directories(folder);
    return firstFreeFileName(folder, id, ".pdf");
}

std::optional<std::filesystem::path> Report::PrintOut(bool promptUser) {
    // Fetched first, so that a missing renderer fails before any data is read or folder made.
    ReportRenderer& r = rendererOf(*context_);
    // Ties endPrint to leaving the function, so that a cancelled dialog or a failure on the way
    // ends the preparation too.
    struct Preparing {
        ReportRenderer& r;
        explicit Preparing(ReportRenderer& renderer) : r(renderer) { r.beginPrint(); }
        ~Preparing() { r.endPrint(); }
    } preparing(r);
    const auto beforeDialog = [&] {
        if (promptUser && context_->beforeDialog) context_->beforeDialog();
    };
    if (r.printerAvailable()) {
        // Laid out before the dialog callback: a failing read ends the print before the operator
        // is asked anything.
        const auto& laidOut = pages();
        beforeDialog();
        r.print(laidOut, promptUser);
        return std::nullopt;
    }
    const std::filesystem::path file = unprintedPdfTarget();
    if (promptUser) {
        const auto& laidOut = pages();
        beforeDialog();
        // The name was free when chosen, so the file's presence now shows that the dialog wrote to
        // it; a finished dialog without it returns nothing.
        if (r.printWithDialog(laidOut, file) == PrintResult::Cancelled || !std::filesystem::exists(file))
            return std::nullopt;
        return file;
    }
    r.writePdf(pages(), file);
    // The guard calls endPrint once more on return, so a renderer has to accept the second call.
    r.endPrint();  // done: the message is the operator's answer
    if (context_->tell) context_->tell("No printer is installed: the report was written to " + file.string());
    return file;
}

void Report::Export(bool /*promptUser*/) {
    const ExportOptions& o = options_;
    // Destination, name and writability are checked before content or pages are asked for, so a
    // bad target costs no database read.
    if (o.DestinationType != crEDTDiskFile)
        throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall, "The report export has no disk-file destination");
    if (o.DiskFileName.empty()) throw vb::Failure(vb::ErrorNumber::FileNotFound, "The report export has no file name");
    const std::filesystem::path file = o.DiskFileName;
    if (const std::string why = platform::unwritableReason(file); !why.empty())
        throw vb::Failure(vb::ErrorNumber::FileNotFound,
                          "The file \"" + file.string() + "\" cannot be written: " + why + ".");
    // Every format is written whole or not at all (the PDF by its renderer, as every PDF):
    // an export killed part-way leaves a copy under way that the next start removes.
    switch (o.FormatType) {
        // Only FormatType chooses the writer; the flags in the options are not looked at.
        case crEFTPortableDocFormat:
            rendererOf(*context_).writePdf(pages(), file);
            break;
        case crEFTRichText:
        case crEFTWordForWindows:
            platform::writeWhole(file,
                                 [&](const std::filesystem::path& copy) { writeRtf(*definition_, content(), copy); });
            break;
        case crEFTExcel:
            platform::writeWhole(
                file, [&](const std::filesystem::path& copy) { writeWorkbook(*definition_, content(), copy); });
            break;
        default:
            throw vb::Failure(vb::ErrorNumber::InvalidProcedureCall,
                              "The report export format " + std::to_string(o.FormatType) + " is not known");
    }
}

ReportEngine::ReportEngine(ReportEngineContext context)
    : context_(std::make_shared<const ReportEngineContext>(std::move(context))) {}

std::shared_ptr<Report> ReportEngine::OpenReport(const std::string& path, int /*openMode*/) {
    // A pipe or a device in its place is refused, never read.
    const auto text = path.empty() ? std::nullopt : platform::readPlainFileIfPresent(path, platform::kLargestTextFile);
    // Tests for presence, not length: an empty file goes on to the parser, while an empty path
    // counts as not found.
    if (!text) throw vb::Failure(vb::ErrorNumber::FileNotFound, "The report file " + path + " was not found");
    try {
        // The report shares ownership of the context and so can outlive the engine.
        return std::make_shared<Report>(path, parseReportDefinition(*text), context_);
    } catch (const vb::Failure& damaged) {
        // Keeps the parser's error number and adds the path, which the parser is not given.
        throw vb::Failure(damaged.number(), "The report file " + path + " is damaged (" + damaged.description() + ")");
    }
}

}  // namespace facetrix::reports
