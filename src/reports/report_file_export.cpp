// Exporting the report shown last to a file named by the stone id.

#include "reports/report_file_export.h"

#include "input/shown_stone_identity.h"
#include "platform/dialogs.h"
#include "platform/fs.h"
#include "platform/leftover_files.h"
#include "platform/plain_file.h"
#include "program.h"
#include "reports/operator_message.h"
#include "reports/report_engine_access.h"
#include "reports/report_files.h"
#include "reports/reports_state.h"
#include "reports/show_report.h"
#include "vb/number.h"
#include "vb/step.h"

#include <system_error>

namespace facetrix {

namespace {

// Opens the report at CurrentReportPath as the report object; on failure the old one stays.
void reopenCurrent(Program& program, bool afterOpen) {
    vb::step([&] {
        auto report = reportEngine(program).OpenReport(program.reports.CurrentReportPath, 1);
        program.reports.CurrentReportObject = report;
    });
    if (afterOpen && program.reports.CurrentReportObject)
        vb::step([&] { program.reports.CurrentReportObject->AfterOpen(); });
}

// Each file is named for what it holds: the word processors' format is written as rich
// text (".rtf"), the spreadsheets' as an Office Open XML workbook (".xlsx").
struct Format {
    const char* field;
    const char* extension;
    int code;
};
const Format Formats[] = {{".doc", ".rtf", reports::crEFTWordForWindows},
                          {".rtf", ".rtf", reports::crEFTRichText},
                          {".xls", ".xlsx", reports::crEFTExcel},
                          {".pdf", ".pdf", reports::crEFTPortableDocFormat},
                          {"", ".pdf", reports::crEFTPortableDocFormat}};

// A stone id is used as a file and folder name: it must be a plain name.
bool plainFileName(const std::string& id) {
    if (id.empty() || id == "." || id == "..") return false;
    for (char c : id)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

// export_path.txt beside the program, the folder defaulting to the root of the program's
// drive ("c:\\" of the original).
ExportTarget exportTargetBeside(const platform::ProgramFolder& folder) {
    std::string root = folder.driveRoot().string();
    if (root.empty() || root.back() != '/') root += '/';
    return readExportTarget(folder.find("export_path.txt"), {root, "", ""});
}

// The extensions of the files an export writes.
bool exportFileName(std::string_view name) {
    for (const auto& f : Formats)
        if (name.ends_with(f.extension)) return true;
    return false;
}

}  // namespace

ExportTarget readExportTarget(const std::filesystem::path& file, ExportTarget defaults) {
    std::string text = platform::readPlainFileIfPresent(file, platform::kLargestTextFile).value_or("");
    std::vector<std::string> fields;
    std::size_t i = 0;
    while (i < text.size() && fields.size() < 3) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        std::string field;
        if (i < text.size() && text[i] == '"') {
            const auto close = text.find('"', i + 1);
            field = text.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
            i = close == std::string::npos ? text.size() : close + 1;
            while (i < text.size() && text[i] != ',' && text[i] != '\n') ++i;
        } else {
            while (i < text.size() && text[i] != ',' && text[i] != '\n') field += text[i++];
            while (!field.empty() && (field.back() == '\r' || field.back() == ' ')) field.pop_back();
        }
        if (i < text.size()) {
            // A line end after a comma-less field: CR LF counts as one end.
            ++i;
        }
        fields.push_back(field);
    }
    if (fields.size() > 0) defaults.folder = fields[0];
    if (fields.size() > 1) defaults.extension = fields[1];
    if (fields.size() > 2) defaults.flag = fields[2];
    return defaults;
}

namespace {

// The text every exported file's name starts with: the folder field as it stands, but a
// field naming an existing folder without its closing "/" means that folder, so the files go
// into it, not beside it under a name run together with the folder's.
std::string namesPrefix(const std::string& folderField) {
    std::error_code ec;
    if (!folderField.empty() && folderField.back() != '/' && std::filesystem::is_directory(folderField, ec))
        return folderField + '/';
    return folderField;
}

}  // namespace

std::optional<std::filesystem::path> ExportReportFile(Program& program, Display display) {
    auto& r = program.reports;
    // The report would export what the database holds, another stone than the one shown.
    if (const auto reason = notStoredReason(program); !reason.empty()) {
        tellOperator(program, "The report was not exported: " + reason);
        return std::nullopt;
    }
    if (display == Display::Main) reopenCurrent(program, false);
    if (!program.folder.present("export_path.txt")) {
        tellOperator(program, "Export_path.txt File Not Found", platform::MsgBoxIcon::Information, true);
        return std::nullopt;
    }
    ExportTarget target;
    if (const auto failure = vb::firstFailureEnds([&] { target = exportTargetBeside(program.folder); })) {
        platform::forgetRefusedFile(*failure);  // told here
        tellOperator(program, *failure + " The report was not exported.");
        return std::nullopt;
    }
    reopenCurrent(program, true);

    // The id of the stone shown, never of an export the scanner wrote since.
    const std::string stoneId =
        shownStoneFileId(program, display == Display::Main ? StoneIdReader::MainWindow : StoneIdReader::ReportWindow);
    if (!plainFileName(stoneId) || stoneId.find('\0') != std::string::npos) {
        tellOperator(program, "The stone id \"" + std::string(stoneId.c_str()) +
                                  "\" cannot name a file: the report was not exported.");
        return std::nullopt;
    }
    const Format* format = nullptr;
    for (const auto& f : Formats)
        if (target.extension == f.field) format = &f;
    if (!format) {
        tellOperator(program,
                     "Export format \"" + target.extension +
                         "\" is not known (use .doc, .rtf, .xls, .pdf or nothing): the report was not exported.");
        return std::nullopt;
    }
    if (!r.CurrentReportObject) {
        tellOperator(program, "No report is open: the report was not exported.");
        return std::nullopt;
    }
    std::string folder = namesPrefix(target.folder);
    std::optional<std::filesystem::path> written;
    const auto failure = vb::firstFailureEnds([&] {
        if (vb::Val(target.flag) == 1) {
            folder += stoneId + "/";
            std::filesystem::create_directories(folder);
        }
        // Else the folder field is a plain prefix: "D:/Exports" gives "D:/ExportsA12.pdf" while
        // there is no folder "D:/Exports".
        const std::filesystem::path prefix(folder + stoneId);
        const auto file =
            reports::firstFreeFileName(prefix.parent_path(), prefix.filename().string(), format->extension);
        auto& options = r.CurrentReportObject->exportOptions();
        options = reports::ExportOptions{};
        options.DestinationType = reports::crEDTDiskFile;
        options.FormatType = format->code;
        options.WordFlag = format->code == reports::crEFTWordForWindows;
        options.RichTextFlag = format->code == reports::crEFTRichText;
        options.ExcelFlag = format->code == reports::crEFTExcel;
        options.PdfFlag = format->code == reports::crEFTPortableDocFormat;
        options.DiskFileName = file.string();
        r.CurrentReportObject->Export(false);
        written = file;
    });
    if (failure)
        tellOperator(program, *failure + (failure->ends_with('.') ? "" : ".") + " The report was not exported.");
    return written;
}

void removeKilledExports(const Program& program) {
    if (!program.folder.present("export_path.txt")) return;
    ExportTarget target;
    if (const auto failure = vb::firstFailureEnds([&] { target = exportTargetBeside(program.folder); })) {
        platform::forgetRefusedFile(*failure);  // the export tells it when it is pressed
        return;
    }
    // The folder field is a plain prefix of every name written ("D:/Exports" gives
    // "D:/ExportsA12.pdf", or with the flag "D:/ExportsA12/A12.pdf").
    const std::filesystem::path prefix(namesPrefix(target.folder) + "-");
    const std::filesystem::path folder = prefix.parent_path();
    if (folder.empty()) return;
    const std::string start = prefix.filename().string().substr(0, prefix.filename().string().size() - 1);
    const auto ofExport = [&](std::string_view name) { return name.starts_with(start) && exportFileName(name); };
    platform::removeLeftoverCopiesIf(folder, ofExport);
    if (vb::Val(target.flag) != 1) return;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        const std::string name = it->path().filename().string();
        if (name.starts_with(start) && it->symlink_status(kind).type() == std::filesystem::file_type::directory)
            platform::removeLeftoverCopiesIf(it->path(), [&](std::string_view file) {
                return file.starts_with(name.substr(start.size())) && exportFileName(file);
            });
    }
}

// The report shown stays the current one: the report list names it already.
void Command_exp_Click(Program& program) { ExportReportFile(program, Display::Main); }

}  // namespace facetrix
